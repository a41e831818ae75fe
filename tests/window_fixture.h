// SPDX-License-Identifier: MIT
// The real main window on Qt's offscreen platform, started as the game
// starts, with helpers to read its state.
#pragma once

#include "board_view.h"
#include "frm_forma.h"
#include "startup.h"

#include <QImage>
#include <QListWidget>
#include <QStringList>

#include <memory>

namespace tarlina::test {

inline std::unique_ptr<frmForma> StartGame()
{
    auto form = std::make_unique<frmForma>();
    Main(*form);
    return form;
}

inline QStringList ListLines(const frmForma& form)
{
    QStringList out;
    for (int k = 0; k < form.List1->count(); ++k)
        out << form.List1->item(k)->text();
    return out;
}

} // namespace tarlina::test
