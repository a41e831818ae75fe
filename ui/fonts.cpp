// SPDX-License-Identifier: MIT
#include "fonts.h"

#include <QStringList>

namespace tarlina {

// Builds the font from families that Qt tries in order, with the style hint guiding the substitute
// when none of them is installed.
QFont SansSerif(int pixels, bool bold)
{
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
        QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace tarlina
