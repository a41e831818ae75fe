#include "symbols.h"

#include <cmath>
#include <vector>

namespace art {
namespace {

constexpr double kPi = 3.14159265358979323846;
const Shapes S(kSymbolSize, kSymbolSize);

Sprite Blank()
{
    return Sprite(kSymbolSize, kSymbolSize);
}

// ВЕСЫ: a balance with two hanging pans.
Sprite Scales()
{
    Sprite s = Blank();
    s.paint(S.line(9, 16, 9, 31, 1.2) | S.line(9, 16, 3, 31, 1.2) | S.line(9, 16, 15, 31, 1.2), kSilver);
    s.paint(S.line(47, 16, 47, 31, 1.2) | S.line(47, 16, 41, 31, 1.2) | S.line(47, 16, 53, 31, 1.2), kSilver);
    s.shaded(S.ellipse(9, 31, 8, 4) & S.box(0, 31, 56, 56), kYellow, kWhite, kOlive);
    s.shaded(S.ellipse(47, 31, 8, 4) & S.box(0, 31, 56, 56), kYellow, kWhite, kOlive);
    s.shaded(S.poly({{18, 48}, {38, 48}, {34, 42}, {22, 42}}), kYellow, kWhite, kOlive);
    s.shaded(S.box(26, 12, 30, 43), kYellow, kWhite, kOlive);
    s.shaded(S.box(8, 14, 48, 18), kYellow, kWhite, kOlive);
    s.shaded(S.disc(28, 11, 3.2), kYellow, kWhite, kOlive);
    s.outline();
    return s;
}

// ВЕНОК: a green wreath with white daisies.
Sprite Wreath()
{
    Sprite s = Blank();
    s.shaded(S.ring(28, 28, 19, 12), kGreen, kLime, kClear);
    for (int k = 0; k < 12; ++k) {
        const double a = (k * 30 + 15) * kPi / 180;
        s.paint(S.ellipse(28 + 15.5 * std::cos(a), 28 + 15.5 * std::sin(a), 3.2, 1.6, k * 30 + 60), kLime);
    }
    for (int k = 0; k < 6; ++k) {
        const double a = (k * 60 - 90) * kPi / 180;
        const double cx = 28 + 15.5 * std::cos(a), cy = 28 + 15.5 * std::sin(a);
        s.paint(S.disc(cx, cy - 2.6, 2) | S.disc(cx, cy + 2.6, 2) | S.disc(cx - 2.6, cy, 2) | S.disc(cx + 2.6, cy, 2),
            kWhite);
        s.paint(S.disc(cx, cy, 1.7), kYellow);
    }
    s.outline();
    return s;
}

// ДОРОГА: a road running into the distance between striped mile posts.
Sprite Road()
{
    Sprite s = Blank();
    s.shaded(S.ellipse(28, 36, 26, 13), kGreen, kLime, kClear);
    s.shaded(S.poly({{25, 23}, {31, 23}, {43, 49}, {13, 49}}), kSilver, kWhite, kGrey);
    for (int k = 0; k < 3; ++k) {
        const double y = 26 + k * 8, h = 2 + k;
        s.paint(S.box(27.3 - k * 0.3, y, 28.7 + k * 0.3, y + h), kWhite);
    }
    auto post = [&](double x, double top, double height, double w) {
        s.paint(S.box(x, top, x + w, top + height), kWhite);
        for (double y = top; y < top + height; y += 4)
            s.paint(S.box(x, y, x + w, std::min(y + 2, top + height)), kBlack);
    };
    post(8, 26, 16, 3);
    post(45, 26, 16, 3);
    post(16, 18, 10, 2);
    post(38, 18, 10, 2);
    s.outline();
    return s;
}

// ДЕРЕВО: a lone leafy tree.
Sprite Tree()
{
    Sprite s = Blank();
    s.shaded(S.ellipse(28, 49, 14, 3), kGreen, kClear, kClear);
    s.shaded(
        S.poly({{24, 49}, {25, 30}, {31, 30}, {32, 49}}) | S.line(28, 36, 20, 28, 2.5) | S.line(28, 34, 36, 27, 2.5),
        kMaroon, kOlive, kClear);
    const Mask crown = S.disc(28, 17, 12) | S.disc(17, 24, 9) | S.disc(39, 24, 9) | S.disc(28, 27, 8)
        | S.disc(20, 13, 7) | S.disc(36, 13, 7);
    s.shaded(crown, kGreen, kLime, kClear);
    for (Pt p : {Pt{22, 12}, Pt{30, 10}, Pt{14, 22}, Pt{35, 19}, Pt{25, 21}, Pt{40, 25}, Pt{19, 28}, Pt{31, 27}})
        s.paint(S.disc(p.x, p.y, 1.6), kLime);
    for (Pt p : {Pt{26, 15}, Pt{18, 18}, Pt{37, 13}, Pt{29, 22}, Pt{12, 26}, Pt{43, 22}})
        s.dot(static_cast<int>(p.x), static_cast<int>(p.y), kOlive);
    s.outline();
    return s;
}

// ЗАМОК: a closed padlock.
Sprite Padlock()
{
    Sprite s = Blank();
    const Mask shackle
        = (S.ring(28, 21, 12, 7.5) & S.box(0, 0, 56, 21)) | S.box(16, 21, 20.5, 28) | S.box(35.5, 21, 40, 28);
    s.shaded(shackle, kSilver, kWhite, kGrey);
    s.shaded(S.box(13, 26, 43, 48), kYellow, kWhite, kOlive);
    s.paint(S.box(13, 29, 43, 30), kOlive);
    s.paint(S.box(13, 44, 43, 45), kOlive);
    s.paint(S.disc(28, 35, 3) | S.poly({{26.5, 36}, {29.5, 36}, {30.5, 42}, {25.5, 42}}), kBlack);
    s.outline();
    return s;
}

// ЗМЕЯ: a coiling snake with a forked tongue.
Sprite Snake()
{
    Sprite s = Blank();
    std::vector<Pt> spine;
    for (int k = 0; k <= 40; ++k) {
        const double t = k / 40.0;
        spine.push_back({10 + 36 * t, 30 + 11 * std::sin(t * 2 * kPi + 0.6)});
    }
    Mask body = S.none();
    for (std::size_t k = 1; k < spine.size(); ++k) {
        const double w = 7.5 - 5.0 * (k / 40.0);
        body = body | S.line(spine[k - 1].x, spine[k - 1].y, spine[k].x, spine[k].y, w);
    }
    s.paint(S.path({{7, 22}, {3, 21}}, 1.2) | S.path({{3, 21}, {1, 19}}, 1) | S.path({{3, 21}, {1, 23}}, 1), kRed);
    s.shaded(body, kGreen, kLime, kClear);
    for (int k = 6; k < 40; k += 5)
        s.paint(S.disc(spine[static_cast<std::size_t>(k)].x, spine[static_cast<std::size_t>(k)].y, 1.3), kYellow);
    s.shaded(S.ellipse(10, 24, 6, 4.5, -20), kGreen, kLime, kClear);
    s.dot(9, 22, kYellow);
    s.dot(10, 22, kBlack);
    s.outline();
    return s;
}

// КЛЮЧ: an old golden key.
Sprite Key()
{
    Sprite s = Blank();
    s.shaded(S.ring(15, 28, 10, 5), kYellow, kWhite, kOlive);
    s.shaded(S.box(24, 25.5, 48, 30.5), kYellow, kWhite, kOlive);
    s.shaded(S.box(38, 30, 42, 38) | S.box(44, 30, 48, 36), kYellow, kWhite, kOlive);
    s.shaded(S.box(26, 23, 29, 33), kYellow, kWhite, kOlive);
    s.outline();
    return s;
}

// КНИГА: an open book on a red binding.
Sprite Book()
{
    Sprite s = Blank();
    s.shaded(S.poly({{5, 19}, {28, 23}, {51, 19}, {51, 43}, {28, 47}, {5, 43}}), kRed, kClear, kMaroon);
    s.shaded(S.poly({{7, 14}, {28, 19}, {28, 43}, {7, 39}}), kWhite, kClear, kSilver);
    s.shaded(S.poly({{28, 19}, {49, 14}, {49, 39}, {28, 43}}), kWhite, kClear, kSilver);
    for (int k = 0; k < 5; ++k) {
        const double y = 20 + k * 4;
        s.paint(S.line(10, y, 25, y + 3.5, 1), kGrey);
        s.paint(S.line(31, y + 3.5, 46, y, 1), kGrey);
    }
    s.paint(S.line(28, 19, 28, 44, 1), kBlack);
    s.outline();
    return s;
}

// КОЛОКОЛ: a brass bell with its clapper.
Sprite Bell()
{
    Sprite s = Blank();
    s.shaded(S.ring(28, 9, 3.5, 1.5), kYellow, kClear, kOlive);
    s.shaded(S.disc(28, 47, 4), kOlive, kYellow, kClear);
    const Mask bell = S.ellipse(28, 20, 10, 9) | S.poly({{18, 20}, {38, 20}, {40, 35}, {46, 43}, {10, 43}, {16, 35}});
    s.shaded(bell, kYellow, kWhite, kOlive);
    s.paint(S.line(20, 17, 17, 36, 1.4), kWhite);
    s.paint(S.box(10, 39, 46, 40.5), kOlive);
    s.outline();
    return s;
}

// КОЛЬЦО: a gold ring with a stone.
Sprite Ring()
{
    Sprite s = Blank();
    s.shaded(S.ellipse(28, 33, 15, 13) - S.ellipse(28, 34, 10.5, 9), kYellow, kWhite, kOlive);
    s.shaded(S.box(23, 18, 33, 23), kYellow, kWhite, kOlive);
    s.shaded(S.poly({{21, 14}, {35, 14}, {28, 22}}), kCyan, kWhite, kTeal);
    s.paint(S.poly({{23, 10}, {33, 10}, {35, 14}, {21, 14}}), kWhite);
    s.dot(27, 12, kCyan);
    s.dot(30, 16, kWhite);
    s.outline();
    return s;
}

// КОРАБЛЬ: a sailing ship on the waves.
Sprite Ship()
{
    Sprite s = Blank();
    s.paint(S.line(28, 6, 28, 38, 2), kMaroon);
    s.shaded(S.poly({{17, 10}, {38, 10}, {41, 21}, {14, 21}}), kWhite, kClear, kSilver);
    s.shaded(S.poly({{14, 23}, {41, 23}, {44, 35}, {11, 35}}), kWhite, kClear, kSilver);
    s.paint(S.poly({{29, 5}, {37, 7}, {29, 9}}), kRed);
    s.shaded(S.poly({{5, 36}, {51, 36}, {44, 46}, {12, 46}}), kMaroon, kRed, kClear);
    s.paint(S.box(8, 39, 48, 40), kYellow);
    s.paint(S.disc(18, 42, 1) | S.disc(28, 42, 1) | S.disc(38, 42, 1), kBlack);
    s.paint(
        S.path({{4, 49}, {10, 47}, {16, 49}, {22, 47}, {28, 49}, {34, 47}, {40, 49}, {46, 47}, {52, 49}}, 2), kCyan);
    s.outline();
    return s;
}

// КОРОНА: a golden crown with jewels.
Sprite Crown()
{
    Sprite s = Blank();
    s.shaded(S.poly({{10, 38}, {9, 17}, {19, 28}, {28, 13}, {37, 28}, {47, 17}, {46, 38}}), kYellow, kWhite, kOlive);
    s.shaded(S.box(10, 36, 46, 45), kYellow, kWhite, kOlive);
    s.paint(S.box(10, 36, 46, 37), kOlive);
    s.shaded(S.disc(9, 15, 2.6) | S.disc(28, 11, 2.6) | S.disc(47, 15, 2.6), kWhite, kClear, kSilver);
    s.paint(S.disc(28, 40.5, 2.6), kRed);
    s.paint(S.disc(18, 40.5, 2), kLime);
    s.paint(S.disc(38, 40.5, 2), kCyan);
    s.paint(S.disc(28, 28, 2), kRed);
    s.outline();
    return s;
}

// КОСТЁР: a campfire on crossed logs.
Sprite Campfire()
{
    Sprite s = Blank();
    const Mask flame
        = S.poly({{15, 42}, {12, 30}, {18, 21}, {21, 28}, {25, 9}, {32, 22}, {36, 15}, {42, 28}, {41, 42}});
    s.paint(flame, kRed);
    s.paint(
        S.poly({{19, 42}, {17, 33}, {22, 27}, {24, 31}, {27, 19}, {32, 29}, {35, 25}, {38, 33}, {37, 42}}), kYellow);
    s.paint(S.poly({{24, 42}, {23, 36}, {27, 30}, {29, 35}, {31, 33}, {33, 42}}), kWhite);
    s.shaded(S.line(10, 47, 46, 38, 6), kMaroon, kOlive, kClear);
    s.shaded(S.line(10, 38, 46, 47, 6), kMaroon, kOlive, kClear);
    s.paint(S.disc(9.5, 38, 2) | S.disc(46.5, 38, 2), kOlive);
    s.outline();
    return s;
}

// КОТ: a grey tabby cat's head.
Sprite Cat()
{
    Sprite s = Blank();
    const Mask ears = S.poly({{12, 24}, {13, 6}, {25, 17}}) | S.poly({{44, 24}, {43, 6}, {31, 17}});
    s.shaded(ears | S.ellipse(28, 30, 17, 14), kSilver, kWhite, kGrey);
    s.paint(S.poly({{15, 20}, {15.5, 11}, {21, 16}}) | S.poly({{41, 20}, {40.5, 11}, {35, 16}}), kMagenta);
    for (int k = 0; k < 3; ++k)
        s.paint(S.line(24 + k * 4, 17, 24 + k * 4, 22 - (k == 1 ? 0 : 1.5), 1.3), kGrey);
    s.paint(S.ellipse(21, 28, 3.4, 3), kLime);
    s.paint(S.ellipse(35, 28, 3.4, 3), kLime);
    s.paint(S.box(20.5, 25.5, 21.5, 31), kBlack);
    s.paint(S.box(34.5, 25.5, 35.5, 31), kBlack);
    s.paint(S.poly({{25.5, 34}, {30.5, 34}, {28, 37}}), kMagenta);
    s.paint(S.line(28, 37, 28, 39, 1) | S.line(28, 39, 25, 41, 1) | S.line(28, 39, 31, 41, 1), kBlack);
    s.paint(S.line(3, 33, 20, 36, 1) | S.line(4, 39, 20, 38, 1) | S.line(36, 36, 53, 33, 1) | S.line(36, 38, 52, 39, 1),
        kWhite);
    s.outline();
    return s;
}

// КУБОК: a jewelled goblet of wine.
Sprite Goblet()
{
    Sprite s = Blank();
    s.shaded(S.poly({{13, 9}, {43, 9}, {40, 22}, {32, 29}, {24, 29}, {16, 22}}), kYellow, kWhite, kOlive);
    s.paint(S.ellipse(28, 10.5, 14, 2.4), kRed);
    s.paint(S.box(18, 11, 38, 12), kMaroon);
    s.shaded(S.box(25.5, 28, 30.5, 42) | S.ellipse(28, 34, 4.5, 2), kYellow, kWhite, kOlive);
    s.shaded(S.ellipse(28, 45, 12, 4), kYellow, kWhite, kOlive);
    s.paint(S.disc(28, 19, 2.4), kRed);
    s.paint(S.disc(20, 16, 1.6) | S.disc(36, 16, 1.6), kCyan);
    s.outline();
    return s;
}

// КРЕСТ: a golden cross with a red stone.
Sprite Cross()
{
    Sprite s = Blank();
    const Mask cross = S.box(24, 5, 32, 51) | S.box(11, 15, 45, 23);
    s.shaded(cross, kYellow, kWhite, kOlive);
    s.shaded(S.box(26, 7, 30, 49) - S.box(24, 17, 32, 21), kYellow, kClear, kClear);
    s.paint(S.poly({{28, 15}, {32, 19}, {28, 23}, {24, 19}}), kRed);
    s.dot(27, 18, kWhite);
    s.outline();
    return s;
}

// ЛЕБЕДЬ: a white swan swimming.
Sprite Swan()
{
    Sprite s = Blank();
    const Mask body = S.ellipse(31, 37, 17, 8) | S.poly({{40, 31}, {50, 24}, {48, 36}})
        | S.path({{19, 36}, {15, 28}, {15, 19}, {19, 12}, {24, 12}}, 5);
    s.shaded(body, kWhite, kClear, kSilver);
    s.shaded(S.disc(22, 12, 4), kWhite, kClear, kSilver);
    s.paint(S.poly({{25, 10}, {32, 14}, {25, 15}}), kRed);
    s.paint(S.poly({{24.5, 10}, {26.5, 10}, {26.5, 15}, {24.5, 15}}), kBlack);
    s.dot(22, 11, kBlack);
    s.paint(S.path({{26, 34}, {33, 31}, {42, 33}}, 1) | S.path({{29, 38}, {36, 35}, {44, 37}}, 1), kSilver);
    s.paint(S.path({{6, 46}, {12, 44}, {18, 46}, {24, 44}, {30, 46}, {36, 44}, {42, 46}, {48, 44}}, 2), kCyan);
    s.outline();
    return s;
}

// ЛИЦО: a young woman's face framed by golden hair.
Sprite Face()
{
    Sprite s = Blank();
    s.shaded(S.ellipse(28, 27, 17, 21) & S.box(0, 0, 56, 47), kYellow, kWhite, kOlive);
    s.shaded(S.ellipse(28, 55, 17, 9) & S.box(0, 46, 56, 56), kMagenta, kClear, kPurple);
    s.shaded(S.box(24, 40, 32, 48), kWhite, kClear, kSilver);
    s.shaded(S.ellipse(28, 29, 11.5, 14), kWhite, kClear, kSilver);
    s.shaded((S.ellipse(28, 15, 13, 7) & S.box(0, 0, 56, 20)) | S.poly({{15, 16}, {24, 16}, {17, 26}}), kYellow, kWhite,
             kOlive);
    s.paint(S.line(20.5, 22.5, 25, 22, 1) | S.line(31, 22, 35.5, 22.5, 1), kOlive);
    s.paint(S.ellipse(23, 26.5, 2.5, 1.6), kWhite);
    s.paint(S.ellipse(33, 26.5, 2.5, 1.6), kWhite);
    s.paint((S.box(22, 25, 24.5, 28) & S.ellipse(23, 26.5, 2.5, 1.6)) |
                (S.box(32, 25, 34.5, 28) & S.ellipse(33, 26.5, 2.5, 1.6)),
            kBlue);
    s.dot(23, 26, kBlack);
    s.dot(33, 26, kBlack);
    s.paint(S.line(28.5, 28, 27.5, 32.5, 1) | S.line(27.5, 32.5, 29.5, 33, 1), kSilver);
    s.paint(S.disc(20.5, 32, 1.8) | S.disc(35.5, 32, 1.8), kMagenta);
    s.paint(S.ellipse(28, 37, 4, 1.5), kRed);
    s.paint(S.line(25, 36.5, 31, 36.5, 1), kMaroon);
    s.outline();
    return s;
}

// ЛЮТНЯ: a lute with a bent pegbox.
Sprite Lute()
{
    Sprite s = Blank();
    s.shaded(S.line(28, 26, 44, 10, 5), kMaroon, kOlive, kClear);
    s.shaded(S.line(44, 10, 50, 14, 4.5), kMaroon, kOlive, kClear);
    s.paint(S.disc(46, 8, 1.2) | S.disc(50, 10, 1.2) | S.disc(52, 16, 1.2), kYellow);
    const Mask body = S.ellipse(21, 35, 15, 13, -45);
    s.shaded(body, kYellow, kWhite, kOlive);
    s.paint(S.ring(24, 31, 4, 2.5), kOlive);
    s.paint(S.disc(24, 31, 2.5), kBlack);
    s.paint(S.line(12, 44, 16, 40, 2.2), kMaroon);
    for (int k = -1; k <= 1; ++k)
        s.paint(S.line(14 + k, 42 + k, 43 + k, 12 + k, 0.8), kWhite);
    s.outline();
    return s;
}

// МЕЛЬНИЦА: a windmill with four sails.
Sprite Windmill()
{
    Sprite s = Blank();
    s.shaded(S.poly({{20, 24}, {36, 24}, {40, 50}, {16, 50}}), kWhite, kClear, kSilver);
    s.shaded(S.poly({{17, 25}, {28, 14}, {39, 25}}), kMaroon, kRed, kClear);
    s.paint(S.box(25, 40, 31, 50), kMaroon);
    s.paint(S.box(26, 30, 30, 34), kNavy);
    auto sail = [&](double deg) {
        const double a = deg * kPi / 180, c = std::cos(a), sn = std::sin(a);
        const double hx = 28, hy = 21;
        const double x0 = hx + 4 * c, y0 = hy + 4 * sn, x1 = hx + 24 * c, y1 = hy + 24 * sn;
        const double nx = -sn * 3.5, ny = c * 3.5;
        s.paint(S.poly({{x0, y0}, {x1, y1}, {x1 + nx, y1 + ny}, {x0 + nx, y0 + ny}}), kSilver);
        s.paint(S.line(hx, hy, x1, y1, 1.4), kMaroon);
        s.paint(S.line(x0 + nx, y0 + ny, x1 + nx, y1 + ny, 1), kGrey);
        for (double t = 0.35; t < 1.0; t += 0.3)
            s.paint(S.line(hx + (x1 - hx) * t, hy + (y1 - hy) * t, hx + (x1 - hx) * t + nx, hy + (y1 - hy) * t + ny, 1),
                kGrey);
    };
    for (double deg : {-135.0, -45.0, 45.0, 135.0})
        sail(deg);
    s.shaded(S.disc(28, 21, 2.5), kGrey, kSilver, kClear);
    s.outline();
    return s;
}

// МОНЕТЫ: two stacks of gold coins.
Sprite Coins()
{
    Sprite s = Blank();
    auto coin = [&](double x, double y) {
        s.paint(S.ellipse(x, y + 2, 10, 4), kOlive);
        s.paint(S.box(x - 10, y, x + 10, y + 2) & S.box(0, 0, 56, 56), kOlive);
        s.shaded(S.ellipse(x, y, 10, 4), kYellow, kWhite, kClear);
        s.paint(S.ellipse(x, y, 5, 1.6) - S.ellipse(x, y, 3.5, 0.8), kOlive);
    };
    for (int k = 0; k < 6; ++k)
        coin(20 + (k % 2 ? 1 : 0), 44 - k * 5.5);
    for (int k = 0; k < 3; ++k)
        coin(38 - (k % 2 ? 1 : 0), 44 - k * 5.5);
    s.outline();
    return s;
}

// МЕСЯЦ: a crescent moon among stars.
Sprite Moon()
{
    Sprite s = Blank();
    const Mask crescent = S.disc(26, 28, 19) - S.disc(35, 23, 16);
    s.shaded(crescent, kYellow, kWhite, kOlive);
    auto star = [&](double x, double y, double r) {
        s.paint(S.poly({{x, y - r}, {x + r * 0.3, y - r * 0.3}, {x + r, y}, {x + r * 0.3, y + r * 0.3}, {x, y + r},
                    {x - r * 0.3, y + r * 0.3}, {x - r, y}, {x - r * 0.3, y - r * 0.3}}),
            kWhite);
    };
    star(40, 30, 5);
    star(33, 14, 3.5);
    star(44, 42, 3);
    s.outline();
    return s;
}

// МЕЧ: a sword, blade raised.
Sprite Sword()
{
    Sprite s = Blank();
    s.shaded(S.poly({{17, 36}, {20, 39}, {45, 14}, {47, 9}, {42, 11}}), kSilver, kWhite, kGrey);
    s.paint(S.line(20, 36, 44, 12, 1), kWhite);
    s.shaded(S.line(12, 31, 25, 44, 4.5), kYellow, kWhite, kOlive);
    s.shaded(S.line(17, 39, 11, 45, 4), kMaroon, kRed, kClear);
    s.shaded(S.disc(10, 46, 3.3), kYellow, kWhite, kOlive);
    s.outline();
    return s;
}

// МОЛНИЯ: a bolt of lightning from a cloud.
Sprite Lightning()
{
    Sprite s = Blank();
    s.shaded(S.poly({{30, 14}, {17, 33}, {26, 33}, {19, 52}, {41, 26}, {31, 26}, {38, 14}}), kYellow, kWhite, kOlive);
    const Mask cloud = S.disc(18, 14, 7) | S.disc(28, 10, 8) | S.disc(38, 14, 7) | S.ellipse(28, 17, 18, 4);
    s.shaded(cloud, kSilver, kWhite, kGrey);
    s.outline();
    return s;
}

// ПАУК: a black spider hanging from its thread.
Sprite Spider()
{
    Sprite s = Blank();
    s.paint(S.line(28, 1, 28, 22, 1), kWhite);
    for (int side : {-1, 1}) {
        for (int k = 0; k < 4; ++k) {
            const double y = 27 + k * 3.5;
            const double kx = 28 + side * (12 + (k == 1 || k == 2 ? 3 : 0));
            const double ky = y - 9 + k * 3.5;
            s.paint(S.path({{28.0 + side * 3, y}, {kx, ky}, {kx + side * 5, ky + 12 + (k - 1.5) * 2}}, 1.8), kBlack);
        }
    }
    s.shaded(S.disc(28, 36, 8), kGrey, kSilver, kBlack);
    s.shaded(S.disc(28, 26, 5), kGrey, kSilver, kBlack);
    s.paint(S.poly({{26, 32}, {30, 32}, {28, 36}}) | S.poly({{26, 40}, {30, 40}, {28, 36}}), kRed);
    s.dot(26, 25, kRed);
    s.dot(29, 25, kRed);
    s.outline();
    return s;
}

// ПИСЬМО: an envelope closed with red wax.
Sprite Letter()
{
    Sprite s = Blank();
    s.shaded(S.box(9, 15, 47, 41), kWhite, kClear, kSilver);
    s.paint(S.line(9.5, 15.5, 28, 31, 1) | S.line(46.5, 15.5, 28, 31, 1), kGrey);
    s.paint(S.line(9.5, 40.5, 22, 29, 1) | S.line(46.5, 40.5, 34, 29, 1), kSilver);
    s.shaded(S.disc(28, 31, 5.5) | S.poly({{25, 34}, {23, 41}, {27, 37}}) | S.poly({{31, 34}, {33, 41}, {29, 37}}),
        kRed, kClear, kMaroon);
    s.paint(S.ring(28, 31, 3, 2), kMaroon);
    s.outline();
    return s;
}

// ПОДКОВА: a horseshoe, opening upwards for luck.
Sprite Horseshoe()
{
    Sprite s = Blank();
    const Mask shoe = (S.ring(28, 27, 18, 10) & S.box(0, 27, 56, 56)) | S.poly({{10, 27}, {18, 27}, {19, 10}, {10, 9}})
        | S.poly({{38, 27}, {46, 27}, {46, 9}, {37, 10}});
    s.shaded(shoe, kSilver, kWhite, kGrey);
    for (Pt p : {Pt{14, 16}, Pt{14, 24}, Pt{16, 33}, Pt{21.5, 40}, Pt{42, 16}, Pt{42, 24}, Pt{40, 33}, Pt{34.5, 40}})
        s.paint(S.box(p.x - 1, p.y - 1, p.x + 1, p.y + 1), kBlack);
    s.outline();
    return s;
}

// ПОДЗОРНАЯ ТРУБА: a brass spyglass.
Sprite Spyglass()
{
    Sprite s = Blank();
    s.shaded(S.line(33, 23, 45, 11, 6), kYellow, kWhite, kOlive);
    s.shaded(S.line(21, 35, 34, 22, 8), kMaroon, kRed, kClear);
    s.shaded(S.line(10, 46, 22, 34, 10.5), kYellow, kWhite, kOlive);
    s.paint(S.line(19.5, 32, 24.5, 37, 1.6) | S.line(31.5, 20.5, 35.5, 24.5, 1.4), kOlive);
    s.paint(S.ellipse(9, 47, 2.2, 5.4, 45), kCyan);
    s.dot(8, 48, kWhite);
    s.outline();
    return s;
}

// СВЕЧА: a lit candle in a holder.
Sprite Candle()
{
    Sprite s = Blank();
    s.paint(S.ellipse(28, 12, 5, 9) & S.box(0, 0, 56, 21), kRed);
    s.paint(S.ellipse(28, 14, 3.2, 6) & S.box(0, 0, 56, 21), kYellow);
    s.paint(S.ellipse(28, 16.5, 1.5, 3), kWhite);
    s.paint(S.box(27.5, 19, 28.5, 22), kBlack);
    s.shaded(S.box(22, 21, 34, 46) | S.disc(24, 24, 2), kWhite, kClear, kSilver);
    s.paint(S.line(31, 22, 31, 28, 1.2), kSilver);
    s.shaded(S.ellipse(28, 46, 13, 4), kYellow, kWhite, kOlive);
    s.shaded(S.ring(43, 44, 4, 2), kYellow, kClear, kOlive);
    s.outline();
    return s;
}

// СЕРДЦЕ: a heart pierced by an arrow.
Sprite Heart()
{
    Sprite s = Blank();
    s.paint(S.line(5, 42, 45, 13, 2), kYellow);
    s.paint(S.poly({{44, 8}, {51, 8}, {49, 15}}) | S.poly({{44, 9}, {50, 14}, {47, 13}}), kSilver);
    s.paint(S.poly({{4, 40}, {7, 45}, {3, 48}, {1, 44}}) | S.poly({{7, 38}, {10, 42}, {7, 45}, {4, 40}}), kRed);
    s.paint(S.line(4.5, 41, 8.5, 44, 1), kWhite);
    const Mask heart = S.disc(19.5, 21, 9.5) | S.disc(36.5, 21, 9.5) | S.poly({{10.5, 24}, {45.5, 24}, {28, 45}});
    s.shaded(heart, kRed, kClear, kMaroon);
    s.paint(S.ellipse(17, 17, 3.5, 2.2, -30), kWhite);
    // The shaft shows again across the heart's lower left, where it went in.
    s.paint(S.line(5, 42, 12, 37, 2), kYellow);
    s.outline();
    return s;
}

// СОЛНЦЕ: the sun with its rays.
Sprite Sun()
{
    Sprite s = Blank();
    for (int k = 0; k < 16; ++k) {
        const double a = k * kPi / 8, r = (k % 2) ? 19 : 26;
        const double w = 0.16;
        s.paint(S.poly({{28 + 10 * std::cos(a - w * 1.8), 28 + 10 * std::sin(a - w * 1.8)},
                    {28 + r * std::cos(a), 28 + r * std::sin(a)},
                    {28 + 10 * std::cos(a + w * 1.8), 28 + 10 * std::sin(a + w * 1.8)}}),
            (k % 2) ? kRed : kYellow);
    }
    s.shaded(S.disc(28, 28, 12), kYellow, kWhite, kOlive);
    s.paint(S.disc(24, 24, 2.5), kWhite);
    s.outline();
    return s;
}

// СТЕРВЯТНИК: a bald-headed vulture on a branch.
Sprite Vulture()
{
    Sprite s = Blank();
    s.shaded(S.line(6, 47, 50, 45, 3.5), kMaroon, kOlive, kClear);
    s.paint(S.line(26, 40, 25, 46, 1.5) | S.line(32, 40, 33, 46, 1.5), kYellow);
    const Mask body = S.ellipse(30, 31, 11, 12) | S.poly({{36, 36}, {44, 48}, {34, 44}});
    s.shaded(body, kGrey, kSilver, kBlack);
    s.paint(S.poly({{30, 22}, {42, 27}, {44, 44}, {33, 38}}), kBlack);
    s.paint(S.line(34, 27, 41, 40, 1) | S.line(36, 25, 43, 36, 1), kGrey);
    s.shaded(S.ellipse(26, 21, 8, 4), kWhite, kClear, kSilver);
    s.paint(S.line(24, 19, 21, 12, 3), kMagenta);
    s.shaded(S.disc(20, 10, 4), kMagenta, kWhite, kPurple);
    s.paint(S.poly({{16, 8}, {12, 11}, {13, 14}, {15, 12}, {17, 12}}), kYellow);
    s.dot(20, 9, kBlack);
    s.outline();
    return s;
}

// СТРЕЛА: an arrow in flight.
Sprite Arrow()
{
    Sprite s = Blank();
    s.shaded(S.line(12, 44, 41, 15, 3), kYellow, kClear, kOlive);
    s.shaded(S.poly({{37, 11}, {49, 7}, {45, 19}}), kSilver, kWhite, kGrey);
    s.paint(S.poly({{14, 42}, {8, 40}, {4, 44}, {10, 46}}) | S.poly({{14, 42}, {16, 48}, {12, 52}, {10, 46}}), kRed);
    s.paint(S.line(5, 44, 10, 46, 1) | S.line(12, 51, 10, 46, 1), kWhite);
    s.outline();
    return s;
}

// ФЛАГ: a red flag flying from its pole.
Sprite Flag()
{
    Sprite s = Blank();
    s.shaded(S.box(13, 8, 16, 52), kMaroon, kOlive, kClear);
    s.shaded(S.disc(14.5, 7, 2.5), kYellow, kWhite, kOlive);
    std::vector<Pt> edge;
    for (int k = 0; k <= 12; ++k)
        edge.push_back({16 + k * 2.6, 10 + 3 * std::sin(k * kPi / 6)});
    for (int k = 12; k >= 0; --k)
        edge.push_back({16 + k * 2.6, 30 + 3 * std::sin(k * kPi / 6)});
    s.shaded(S.poly(edge), kRed, kClear, kMaroon);
    for (int k = 0; k < 2; ++k) {
        const double x = 22 + k * 15.6;
        s.paint(
            S.line(x, 13 + 3 * std::sin((x - 16) / 2.6 * kPi / 6), x, 27 + 3 * std::sin((x - 16) / 2.6 * kPi / 6), 1.2),
            kMaroon);
    }
    s.outline();
    return s;
}

// ЦЕПЬ: a chain of iron links.
Sprite Chain()
{
    Sprite s = Blank();
    auto flat = [&](double x, double y) {
        s.shaded(S.ellipse(x, y, 8.5, 6, -30) - S.ellipse(x, y, 5, 2.4, -30), kSilver, kWhite, kGrey);
    };
    auto edge
        = [&](double x, double y) { s.shaded(S.line(x - 6, y + 3.5, x + 6, y - 3.5, 4), kGrey, kSilver, kClear); };
    edge(7, 40);
    flat(16, 35);
    edge(26, 29);
    flat(36, 23);
    edge(46, 17);
    s.outline();
    return s;
}

// ЦВЕТОК: a red flower on a leafy stem.
Sprite Flower()
{
    Sprite s = Blank();
    s.paint(S.path({{28, 24}, {27, 38}, {28, 51}}, 2.2), kGreen);
    s.shaded(S.ellipse(20, 40, 7, 3, 30), kGreen, kLime, kClear);
    s.shaded(S.ellipse(36, 36, 7, 3, -30), kGreen, kLime, kClear);
    for (int k = 0; k < 6; ++k) {
        const double a = k * kPi / 3 - kPi / 2;
        s.shaded(S.disc(28 + 8 * std::cos(a), 18 + 8 * std::sin(a), 6), kRed, kMagenta, kMaroon);
    }
    s.shaded(S.disc(28, 18, 4.5), kYellow, kWhite, kOlive);
    s.outline();
    return s;
}

// ЧАСЫ: an hourglass with the sand running.
Sprite Hourglass()
{
    Sprite s = Blank();
    s.paint(S.poly({{16, 11}, {40, 11}, {29.5, 28}, {40, 45}, {16, 45}, {26.5, 28}}), kCyan);
    s.paint(S.poly({{21, 20}, {35, 20}, {29, 27}, {27, 27}}), kYellow);
    s.paint(S.poly({{27.2, 27}, {28.8, 27}, {28.8, 44}, {27.2, 44}}) & S.box(27, 27, 29, 38), kYellow);
    s.paint(S.poly({{17, 45}, {28, 37}, {39, 45}}), kYellow);
    s.paint(S.line(19, 13, 26, 26, 1), kWhite);
    s.shaded(S.box(12, 6, 44, 11) | S.box(12, 45, 44, 50), kMaroon, kOlive, kClear);
    s.shaded(S.box(13, 11, 16, 45) | S.box(40, 11, 43, 45), kYellow, kWhite, kOlive);
    s.outline();
    return s;
}

// ЧЕРЕП: a skull.
Sprite Skull()
{
    Sprite s = Blank();
    const Mask skull = S.ellipse(28, 24, 16, 15) | S.box(19, 30, 37, 46) | S.ellipse(28, 45, 9, 3);
    s.shaded(skull, kWhite, kClear, kSilver);
    s.paint(S.ellipse(21.5, 27, 4.5, 4) | S.ellipse(34.5, 27, 4.5, 4), kBlack);
    s.paint(S.poly({{28, 31}, {31, 37}, {25, 37}}), kBlack);
    s.paint(S.box(19, 40, 37, 41), kGrey);
    for (int x = 22; x <= 34; x += 3)
        s.paint(S.box(x, 40, x + 1, 46), kGrey);
    s.dot(20, 26, kRed);
    s.dot(33, 26, kRed);
    s.outline();
    return s;
}

// ШЛЯПА: a lady's wide hat with a ribbon and a feather.
Sprite Hat()
{
    Sprite s = Blank();
    s.shaded(S.ellipse(28, 38, 25, 7), kPurple, kMagenta, kClear);
    s.shaded(S.ellipse(28, 30, 14, 12) & S.box(0, 0, 56, 37), kPurple, kMagenta, kClear);
    s.paint(S.box(14, 31, 42, 36) & S.ellipse(28, 30, 14, 12), kYellow);
    s.shaded(S.ellipse(40, 18, 13, 4, -50), kWhite, kClear, kSilver);
    s.paint(S.line(47, 9, 33, 27, 1), kSilver);
    s.paint(S.ellipse(38, 37, 3, 2.5), kRed);
    s.outline();
    return s;
}

// ЯКОРЬ: an anchor.
Sprite Anchor()
{
    Sprite s = Blank();
    const Mask anchor = S.ring(28, 9, 5, 2.5) | S.box(26, 13, 30, 48) | S.box(17, 16, 39, 20)
        | (S.ring(28, 29, 20, 16) & S.box(0, 32, 56, 56)) | S.poly({{5, 30}, {12, 33}, {9, 37}})
        | S.poly({{51, 30}, {44, 33}, {47, 37}});
    s.shaded(anchor, kSilver, kWhite, kGrey);
    s.outline();
    return s;
}

} // namespace

Sprite DrawSymbol(int symbol)
{
    using Draw = Sprite (*)();
    static constexpr Draw kDraw[40] = {
        Scales,
        Wreath,
        Road,
        Tree,
        Padlock,
        Snake,
        Key,
        Book,
        Bell,
        Ring,
        Ship,
        Crown,
        Campfire,
        Cat,
        Goblet,
        Cross,
        Swan,
        Face,
        Lute,
        Windmill,
        Coins,
        Moon,
        Sword,
        Lightning,
        Spider,
        Letter,
        Horseshoe,
        Spyglass,
        Candle,
        Heart,
        Sun,
        Vulture,
        Arrow,
        Flag,
        Chain,
        Flower,
        Hourglass,
        Skull,
        Hat,
        Anchor,
    };
    if (symbol < 1 || symbol > 40)
        return Blank();
    return kDraw[symbol - 1]();
}

} // namespace art
