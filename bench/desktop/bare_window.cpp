// SPDX-License-Identifier: MIT
// The floor for start-up: a bare Qt Widgets main window with a menu bar, a
// list and a button, and nothing of the game.
#include "first_frame_probe.h"

#include <QApplication>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("Меню"))->addAction(QStringLiteral("Выход"), &window, &QWidget::close);
    auto* client = new QWidget(&window);
    client->setFixedSize(628, 336);
    auto* list = new QListWidget(client);
    list->setGeometry(412, 24, 213, 264);
    auto* button = new QPushButton(QStringLiteral("Дальше"), client);
    button->setGeometry(416, 296, 89, 33);
    window.setCentralWidget(client);
    tarlina::InstallFirstFrameProbe(list);
    window.show();
    return app.exec();
}
