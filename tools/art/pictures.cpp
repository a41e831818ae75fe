// SPDX-License-Identifier: MIT
#include "pictures.h"

#include <cmath>

namespace art {
namespace {

// Draws the icons, the About picture and the hand by painting masks from a Shapes canvas onto a
// Sprite of the same size. Order is depth: a later paint covers earlier ones. The icons and the
// hand start on a clear sprite and call outline() once the figure is complete; the icons are then
// copied onto a blue sprite. The About picture starts on solid navy, so it has no clear pixels,
// and gets no outline.
Sprite Icon32()
{
    const Shapes S(32, 32);
    Sprite s(32, 32);
    s.paint(S.line(2, 27, 27, 8, 1.6), kYellow);
    s.paint(S.poly({{25, 4}, {30.5, 3.5}, {29, 9.5}}), kSilver);
    s.paint(S.poly({{1, 25}, {4, 26}, {3, 30}, {0, 29}}) | S.poly({{4, 23}, {6, 26.5}, {4, 28}, {2, 26}}), kRed);
    const Mask heart = S.disc(11, 12, 6) | S.disc(21, 12, 6) | S.poly({{5.2, 13.5}, {26.8, 13.5}, {16, 27}});
    s.shaded(heart, kRed, kClear, kMaroon);
    s.paint(S.ellipse(9.5, 10, 2, 1.3, -30), kWhite);
    // The red tail pieces have covered the lower end of the shaft, so this stretch is painted
    // again on top of them.
    s.paint(S.line(2, 27, 7, 23, 1.6), kYellow);
    s.outline();
    Sprite out(32, 32, kBlue);
    s.drawOnto(out, 0, 0);
    return out;
}

Sprite Icon16()
{
    const Shapes S(16, 16);
    Sprite s(16, 16);
    s.paint(S.line(1.5, 13.5, 13.5, 3.5, 1.1), kYellow);
    s.paint(S.poly({{12, 1.5}, {15.5, 1}, {14.5, 4.5}}), kSilver);
    s.dot(1, 14, kRed);
    s.dot(2, 14, kRed);
    s.dot(1, 13, kRed);
    const Mask heart = S.disc(5.5, 6, 3.1) | S.disc(10.5, 6, 3.1) | S.poly({{2.4, 7}, {13.6, 7}, {8, 14}});
    s.shaded(heart, kRed, kClear, kMaroon);
    s.dot(4, 5, kWhite);
    s.dot(3, 12, kYellow);
    s.outline();
    Sprite out(16, 16, kBlue);
    s.drawOnto(out, 0, 0);
    return out;
}

// One small card of the fan: a white-edged blue face with a tiny sign,
// turned by the given angle around its bottom centre.
void FanCard(Sprite& s, const Shapes& S, double px, double py, double degrees, int sign)
{
    // The origin is the bottom centre of the card and negative v goes up it. The nested rectangles
    // are 24, 22 and 18 wide, which leaves a black edge of one pixel and a white border of two.
    const Frame card = Frame::Turned({px, py}, degrees);
    s.paint(S.poly({card.at(-12, -40), card.at(12, -40), card.at(12, 0), card.at(-12, 0)}), kBlack);
    s.paint(S.poly({card.at(-11, -39), card.at(11, -39), card.at(11, -1), card.at(-11, -1)}), kWhite);
    s.paint(S.poly({card.at(-9, -37), card.at(9, -37), card.at(9, -3), card.at(-9, -3)}), kBlue);
    // Only the centre of the sign turns with the card; its shapes use plain x and y offsets and
    // stay upright. For (36, 118) at 28 degrees it is about (45.4, 100.3).
    const Pt m = card.at(0, -20);
    if (sign == 0) {
        s.paint(S.disc(m.x - 2.2, m.y - 1.5, 2.6) | S.disc(m.x + 2.2, m.y - 1.5, 2.6)
                | S.poly({{m.x - 4.7, m.y - 1}, {m.x + 4.7, m.y - 1}, {m.x, m.y + 5}}),
            kRed);
    } else if (sign == 1) {
        s.paint(S.disc(m.x, m.y, 4), kYellow);
        s.paint(S.disc(m.x - 1, m.y - 1, 1.2), kWhite);
    } else {
        s.paint(S.disc(m.x, m.y, 4.5) - S.disc(m.x + 2.5, m.y - 1.5, 3.8), kWhite);
    }
}

} // namespace

Sprite DrawIcon(int size)
{
    // Nothing is scaled: a size of 48 still gives the 32 x 32 picture.
    return size <= 16 ? Icon16() : Icon32();
}

Sprite DrawAboutPicture()
{
    const int w = 71, h = 126;
    const Shapes S(w, h);
    Sprite s(w, h, kNavy);
    // A night sky with a few stars behind the candle.
    for (Pt p : {Pt{8, 10}, Pt{60, 7}, Pt{52, 22}, Pt{12, 34}, Pt{64, 40}, Pt{6, 56}})
        s.dot(static_cast<int>(p.x), static_cast<int>(p.y), kWhite);
    s.dot(31, 5, kSilver);
    s.dot(44, 14, kSilver);
    // The candle's glow, in dithered rings.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Half the pixels turn blue inside radius 15 and a quarter from there to 21. Odd
            // pixels inside 15 reach the second test too, but an odd sum is never a multiple of 4.
            const double d = std::hypot(x + 0.5 - 46, y + 0.5 - 26);
            if (d < 15 && (x + y) % 2 == 0)
                s.dot(x, y, kBlue);
            else if (d < 21 && (x + y) % 4 == 0)
                s.dot(x, y, kBlue);
        }
    s.paint(S.ellipse(46, 23, 4.5, 9) & S.box(0, 0, w, 32), kRed);
    s.paint(S.ellipse(46, 25, 3, 6) & S.box(0, 0, w, 32), kYellow);
    s.paint(S.ellipse(46, 28, 1.4, 3), kWhite);
    // Pixel centres lie at halves and a box excludes its right edge, so this covers column 45
    // alone.
    s.paint(S.box(45.5, 30, 46.5, 33), kBlack);
    s.shaded(S.box(40, 33, 52, 66) | S.disc(42, 36, 2.2), kWhite, kClear, kSilver);
    s.paint(S.line(49, 34, 49, 42, 1.2), kSilver);
    s.shaded(S.ellipse(46, 67, 15, 4), kYellow, kWhite, kOlive);
    s.paint(S.ring(62, 65, 4, 2), kOlive);
    // A fan of three cards on the table.
    s.paint(S.box(0, 96, w, h), kMaroon);
    s.paint(S.box(0, 96, w, 97), kOlive);
    FanCard(s, S, 34, 118, -28, 2);
    FanCard(s, S, 35, 117, 0, 1);
    FanCard(s, S, 36, 118, 28, 0);
    // A thin gold frame.
    s.paint(S.box(0, 0, w, 1) | S.box(0, h - 1, w, h) | S.box(0, 0, 1, h) | S.box(w - 1, 0, w, h), kOlive);
    return s;
}

Sprite DrawHand()
{
    const Shapes S(32, 32);
    Sprite s(32, 32);
    const Mask hand = S.box(10, 3, 15, 18) | S.disc(12.5, 3.5, 2.5) | // the pointing finger
        S.box(15, 11, 19, 19) | S.disc(17, 11.5, 2) | // three curled fingers
        S.box(19, 12, 23, 20) | S.disc(21, 12.5, 2) | S.box(23, 13, 27, 21) | S.disc(25, 13.5, 2)
        | S.poly({{7, 17}, {27, 17}, {27, 25}, {24, 30}, {12, 30}, {8, 25}}) | S.line(11, 22, 5, 15, 4.2); // the thumb
    s.paint(hand, kWhite);
    s.paint(S.box(15, 14, 15.8, 19) | S.box(19, 15, 19.8, 20) | S.box(23, 16, 23.8, 21), kBlack);
    s.outline();
    return s;
}

} // namespace art
