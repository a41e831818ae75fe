// SPDX-License-Identifier: MIT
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

// The symbol's circle less one pixel: a picture clipped to it keeps its
// outline where the circle cuts it.
Mask InsideCircle()
{
    return S.disc(kSymbolRadius, kSymbolRadius, kSymbolRadius - 1);
}

// The pixels just outside m, its one-pixel outline.
Mask Border(const Mask& m)
{
    return (m.shifted(1, 0) | m.shifted(-1, 0) | m.shifted(0, 1) | m.shifted(0, -1)) - m;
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

// ВЕНОК: a wreath of daisies: a green band with pointed leaves laid along
// it all one way round, poking out of both its edges and each lit on its
// own rim so that the leaves stand apart, and five big daisies woven in,
// white petals round a yellow heart, wider than the band.
Sprite Wreath()
{
    Sprite s = Blank();
    // A leaf pointing along the given angle from (x, y).
    auto leaf = [&](double x, double y, double degrees, double length, double width) {
        const Frame f = Frame::Turned({x, y}, degrees);
        return S.poly({f.at(0, 0), f.at(length * 0.4, -width), f.at(length, 0), f.at(length * 0.4, width)});
    };
    s.shaded(S.ring(28, 28, 17, 11.5), kGreen, kLime, kClear);
    for (int k = 0; k < 12; ++k) {
        const double deg = k * 30 + 10, a = deg * kPi / 180;
        s.shaded(leaf(28 + 16 * std::cos(a), 28 + 16 * std::sin(a), deg + 90 - 35, 9, 3), kGreen, kLime, kClear);
        s.shaded(leaf(28 + 13 * std::cos(a), 28 + 13 * std::sin(a), deg + 90 + 40, 7.5, 2.5), kGreen, kLime, kClear);
    }
    for (int k = 0; k < 5; ++k) {
        const double a = (k * 72 - 90) * kPi / 180;
        const double cx = 28 + 14.5 * std::cos(a), cy = 28 + 14.5 * std::sin(a);
        Mask petals = S.none();
        for (int p = 0; p < 8; ++p) {
            const double b = p * 45;
            petals = petals | S.ellipse(cx + 4 * std::cos(b * kPi / 180), cy + 4 * std::sin(b * kPi / 180), 3, 1.3, b);
        }
        // The petals' shaded edges part them from each other.
        s.shaded(petals, kWhite, kClear, kSilver);
        s.shaded(S.disc(cx, cy, 2.8), kYellow, kClear, kOlive);
    }
    s.outline();
    return s;
}

// ДОРОГА: a landscape seen as through a round window: a straight road
// running away over the grass to a point on the horizon under a sky with
// a cloud, its white edge lines meeting there, its middle dashes ever
// shorter, and red and white road posts along both sides at equal steps,
// ever smaller and closer together with distance.
Sprite Road()
{
    Sprite s = Blank();
    s.clipTo(InsideCircle());
    constexpr double kHorizon = 19, kNear = 56, kMiddle = 28;
    // A sky of its own, so that the picture reads as a view into the distance.
    s.paint(S.box(0, 0, 56, kHorizon), kCyan);
    s.shaded(S.ellipse(17, 11, 6, 2.6) | S.ellipse(21, 9.5, 4, 2.6), kWhite, kClear, kSilver);
    s.shaded(S.box(0, kHorizon, 56, 56), kGreen, kLime, kClear);
    // A point on the ground at depth z (1 at the picture's bottom, growing
    // away) and x across the road is seen at (across(z, x), down(z)).
    auto down = [&](double z) { return kHorizon + (kNear - kHorizon) / z; };
    auto across = [&](double z, double x) { return kMiddle + x / z; };
    constexpr double kHalfWidth = 24, kFar = 60;
    auto strip = [&](double x0, double x1, double z0, double z1) {
        return S.poly({{across(z0, x0), down(z0)}, {across(z0, x1), down(z0)}, {across(z1, x1), down(z1)},
            {across(z1, x0), down(z1)}});
    };
    s.paint(strip(-kHalfWidth, kHalfWidth, 0.8, kFar), kGrey);
    s.paint(strip(-kHalfWidth, -kHalfWidth + 2.5, 0.8, kFar) | strip(kHalfWidth - 2.5, kHalfWidth, 0.8, kFar), kWhite);
    // The middle line's dashes, equally long and equally far apart on the
    // ground.
    for (double z = 1; z < 12; z += 1.4)
        s.paint(strip(-1.4, 1.4, z, z + 0.7), kWhite);
    // A road post: white with a red band, standing just off the road and
    // outlined on the grass too, so that it stands out from it.
    auto post = [&](double z, double side) {
        const double w = std::max(1.0, std::round(4.5 / z)), h = std::max(2.0, std::round(20 / z));
        const double foot = std::round(down(z));
        const double x = std::round(across(z, side * (kHalfWidth + 5)) - w / 2);
        const Mask pole = S.box(x, foot - h, x + w, foot);
        s.paint(Border(pole), kBlack);
        s.paint(pole, kWhite);
        s.paint(pole & S.box(0, foot - h + std::round(h * 0.25), 56, foot - h + std::round(h * 0.55)), kRed);
    };
    for (double z : {1.4, 2.2, 3.4, 5.2})
        for (double side : {-1.0, 1.0})
            post(z, side);
    s.outline();
    return s;
}

// ДЕРЕВО: a lone leafy tree on a patch of grass, its crown a few round
// clumps in flat green, lit from the upper left.
Sprite Tree()
{
    Sprite s = Blank();
    s.shaded(S.ellipse(28, 49, 15, 3.5), kGreen, kLime, kClear);
    s.shaded(
        S.poly({{24, 50}, {25, 30}, {31, 30}, {32, 50}}) | S.line(27, 37, 19, 29, 2.5) | S.line(29, 35, 37, 28, 2.5),
        kMaroon, kOlive, kClear);
    struct Clump {
        double x, y, r;
    };
    const Clump clumps[] = {{28, 15, 11}, {17, 23, 9}, {39, 23, 9}, {21, 12, 7}, {35, 12, 7}, {28, 26, 8}};
    Mask crown = S.none();
    for (const Clump& c : clumps)
        crown = crown | S.disc(c.x, c.y, c.r);
    s.shaded(crown, kGreen, kLime, kClear);
    // Each clump's lit upper rim, where it bulges out of those behind it.
    for (const Clump& c : {clumps[5], clumps[1], clumps[2]}) {
        const Mask rim = S.disc(c.x, c.y, c.r) - S.disc(c.x + 1.5, c.y + 1.5, c.r);
        s.paint(rim & crown & S.box(0, 0, 56, c.y), kLime);
    }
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

// ЗМЕЯ: a snake winding over the ground with its head raised and its forked
// tongue out; the dark green body has a light green rim all round, so that
// it stands out from the blue.
Sprite Snake()
{
    Sprite s = Blank();
    // The spine from the tip of the tail to the neck, smoothed through
    // these points.
    const std::vector<Pt> points
        = {{51, 30}, {47, 38}, {40, 43}, {32, 40}, {26, 33}, {19, 34}, {13, 40}, {8, 35}, {9, 27}, {14, 22}};
    std::vector<Pt> spine;
    for (std::size_t k = 0; k + 1 < points.size(); ++k) {
        const Pt p0 = points[k ? k - 1 : 0], p1 = points[k], p2 = points[k + 1];
        const Pt p3 = points[k + 2 < points.size() ? k + 2 : k + 1];
        for (int j = 0; j < 8; ++j) {
            const double t = j / 8.0, t2 = t * t, t3 = t2 * t;
            auto blend = [&](double a, double b, double c, double d) {
                return 0.5 * (2 * b + (c - a) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (3 * b - a - 3 * c + d) * t3);
            };
            spine.push_back({blend(p0.x, p1.x, p2.x, p3.x), blend(p0.y, p1.y, p2.y, p3.y)});
        }
    }
    spine.push_back(points.back());
    Mask body = S.none();
    for (std::size_t k = 1; k < spine.size(); ++k) {
        const double w = 2.5 + 5.0 * k / spine.size();
        body = body | S.line(spine[k - 1].x, spine[k - 1].y, spine[k].x, spine[k].y, w);
    }
    s.paint(S.line(23, 20, 29, 20, 1) | S.line(29, 20, 32, 17, 1) | S.line(29, 20, 32, 23, 1), kRed);
    s.shaded(body, kGreen, kLime, kLime);
    for (std::size_t k = 4; k + 6 < spine.size(); k += 6)
        s.paint(S.disc(spine[k].x, spine[k].y, 1.3), kYellow);
    s.shaded(S.ellipse(17, 19, 7, 4.8, 15), kGreen, kLime, kLime);
    s.dot(18, 17, kYellow);
    s.dot(19, 17, kBlack);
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
    s.clipTo(InsideCircle());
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

// КОСТЁР: a campfire on crossed logs; the logs have a light rim and pale
// cut ends, so that the brown wood stands out from the blue.
Sprite Campfire()
{
    Sprite s = Blank();
    const Mask flame
        = S.poly({{15, 42}, {12, 30}, {18, 21}, {21, 28}, {25, 9}, {32, 22}, {36, 15}, {42, 28}, {41, 42}});
    s.paint(flame, kRed);
    s.paint(
        S.poly({{19, 42}, {17, 33}, {22, 27}, {24, 31}, {27, 19}, {32, 29}, {35, 25}, {38, 33}, {37, 42}}), kYellow);
    s.paint(S.poly({{24, 42}, {23, 36}, {27, 30}, {29, 35}, {31, 33}, {33, 42}}), kWhite);
    auto log = [&](Pt a, Pt b) {
        s.shaded(S.line(a.x, a.y, b.x, b.y, 6), kMaroon, kOlive, kOlive);
        for (Pt end : {a, b}) {
            s.paint(S.ellipse(end.x, end.y, 2.4, 3.2), kYellow);
            s.dot(static_cast<int>(end.x), static_cast<int>(end.y), kOlive);
        }
    };
    log({11, 35}, {44, 46});
    log({12, 46}, {45, 35});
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
    s.clipTo(InsideCircle());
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

// ЛИЦО: a young woman's face seen close, filling the circle: long golden
// hair round it, large blue eyes under dark lashes, rosy cheeks and a
// smile.
Sprite Face()
{
    Sprite s = Blank();
    s.clipTo(InsideCircle());
    const Mask hair = S.ellipse(28, 24, 19.5, 19) | S.poly({{9, 26}, {47, 26}, {50, 47}, {42, 51}, {14, 51}, {6, 47}});
    s.shaded(hair, kYellow, kWhite, kOlive);
    s.shaded(S.ellipse(28, 31, 14, 18), kWhite, kClear, kSilver);
    // A fringe swept to one side over the forehead.
    s.shaded((S.ellipse(28, 14, 15, 8) & S.box(0, 0, 56, 19)) | S.poly({{13, 15}, {24, 15}, {15, 26}})
            | S.poly({{30, 13}, {43, 15}, {42, 22}}),
        kYellow, kWhite, kOlive);
    for (int side : {-1, 1}) {
        // The eyes are set pixel by pixel around the middle of the iris.
        const int x = side < 0 ? 21 : 34;
        s.paint(S.path({{x - 3.0, 22.5}, {x + 0.5, 21.5}, {x + 4.0, 22.5}}, 1), kOlive);
        s.paint(S.box(x - 1, 27, x + 2, 31), kNavy);
        s.paint(S.box(x, 28, x + 1, 30), kBlack);
        s.dot(x - 1, 27, kWhite);
        // The arched upper lid with its lashes, swept out at the outer
        // corner, and a hint of the lower lid.
        s.paint(S.box(x - 2, 26, x + 3, 27) | S.box(x - 3, 27, x - 2, 28) | S.box(x + 3, 27, x + 4, 28), kBlack);
        s.dot(x + side * 4, 26, kBlack);
        s.paint(S.box(x - 2, 31, x + 3, 32), kSilver);
        s.paint(S.disc(x + 0.5 + side * 2.5, 35, 2), kMagenta);
    }
    s.paint(S.line(28.5, 29, 27.2, 34.5, 1) | S.line(27.2, 34.5, 29.5, 35, 1), kSilver);
    s.paint(S.ellipse(28, 41.5, 4.6, 1.8), kRed);
    s.paint(S.box(25, 41, 31, 42), kMaroon);
    s.dot(24, 40, kMaroon);
    s.dot(31, 40, kMaroon);
    s.outline();
    return s;
}

// ЛЮТНЯ: a lute: a big pear-shaped body with a rose in its sound hole, a
// short neck, and at the neck's end the pegbox bent back at a sharp angle,
// long, dark and bold, its pegs standing out on both sides.
Sprite Lute()
{
    Sprite s = Blank();
    // u runs up the lute from the bottom of its body, v across it.
    const Frame lute = Frame::Turned({7, 45}, -45);
    // The pegbox turns back from the neck's end by a little more than a
    // right angle.
    const Frame pegbox = Frame::Turned(lute.at(45, 0), -45 + 95);
    for (double u : {4.0, 7.5, 11.0})
        for (double side : {-1.0, 1.0})
            s.paint(S.line(pegbox.at(u, side * 2), pegbox.at(u, side * 5.4), 1.8), kWhite);
    s.shaded(S.poly({lute.at(28, -3.4), lute.at(46, -3), lute.at(46, 3), lute.at(28, 3.4)}), kOlive, kYellow, kMaroon);
    s.paint(S.line(lute.at(37, -2.4), lute.at(37, 2.4), 1) | S.line(lute.at(41, -2.4), lute.at(41, 2.4), 1), kMaroon);
    // The pegbox over the neck's end, rounded at the bend.
    s.shaded(S.disc(pegbox.origin.x, pegbox.origin.y, 3.2)
            | S.poly({pegbox.at(0, -3.2), pegbox.at(14, -2.2), pegbox.at(14, 2.2), pegbox.at(0, 3.2)}),
        kMaroon, kRed, kMaroon);
    // The body: a round bowl narrowing smoothly into the neck.
    const Pt bowl = lute.at(12.5, 0);
    const Mask body = S.disc(bowl.x, bowl.y, 11.8)
        | S.poly({lute.at(12.5, -11.8), lute.at(19, -10.6), lute.at(25, -7.8), lute.at(29.5, -4.6), lute.at(32, -3.2),
            lute.at(32, 3.2), lute.at(29.5, 4.6), lute.at(25, 7.8), lute.at(19, 10.6), lute.at(12.5, 11.8)});
    s.paint(body.shifted(1, 1), kMaroon);
    s.shaded(body, kYellow, kWhite, kOlive);
    // The rose: a dark sound hole in a carved ring, its lattice a cross.
    const Pt rose = lute.at(18, 0);
    s.paint(S.disc(rose.x, rose.y, 4.8), kOlive);
    s.paint(S.disc(rose.x, rose.y, 3.7), kBlack);
    s.paint(
        S.line(rose.x - 2.5, rose.y, rose.x + 2.5, rose.y, 1) | S.line(rose.x, rose.y - 2.5, rose.x, rose.y + 2.5, 1),
        kOlive);
    s.paint(S.line(lute.at(6, -5), lute.at(6, 5), 2), kMaroon);
    // Two strings, whole pixels apart so that they stay two clean lines.
    for (double v : {-1.41, 1.41})
        s.paint(S.line(lute.at(6, v), lute.at(45, v), 1), kWhite);
    s.outline();
    return s;
}

// МЕЛЬНИЦА: a windmill with four sails.
Sprite Windmill()
{
    Sprite s = Blank();
    s.clipTo(InsideCircle());
    s.shaded(S.poly({{20, 24}, {36, 24}, {40, 50}, {16, 50}}), kWhite, kClear, kSilver);
    s.shaded(S.poly({{17, 25}, {28, 14}, {39, 25}}), kMaroon, kRed, kClear);
    s.paint(S.box(25, 40, 31, 50), kMaroon);
    s.paint(S.box(26, 30, 30, 34), kNavy);
    // Each sail in a frame along its arm from the hub: a lattice of silver
    // cloth on the clockwise side of the arm.
    auto sail = [&](double deg) {
        const Frame arm = Frame::Turned({28, 21}, deg);
        s.paint(S.poly({arm.at(4, 0), arm.at(24, 0), arm.at(24, 3.5), arm.at(4, 3.5)}), kSilver);
        s.paint(S.line(arm.at(0, 0), arm.at(24, 0), 1.4), kMaroon);
        s.paint(S.line(arm.at(4, 3.5), arm.at(24, 3.5), 1), kGrey);
        for (double t = 0.35; t < 1.0; t += 0.3)
            s.paint(S.line(arm.at(24 * t, 0), arm.at(24 * t, 3.5), 1), kGrey);
    };
    for (double deg : {-135.0, -45.0, 45.0, 135.0})
        sail(deg);
    s.shaded(S.disc(28, 21, 2.5), kGrey, kSilver, kClear);
    s.outline();
    return s;
}

// МОНЕТЫ: gold coins: two stacks of them and one standing in front, face
// on, every coin a solid disc with a raised rim.
Sprite Coins()
{
    Sprite s = Blank();
    // A stack seen a little from above: the edges of its coins as bands
    // parted by dark lines, and the face of the top coin.
    auto stack = [&](double x, double bottom, int count) {
        for (int k = 0; k < count; ++k) {
            const double y = bottom - k * 4.5, dx = k % 2 ? 1 : 0;
            const Mask edge = S.ellipse(x + dx, y + 2, 9, 3.5) | S.box(x + dx - 9, y, x + dx + 9, y + 2);
            s.paint(edge, kYellow);
            s.paint(edge - edge.shifted(0, -1), kOlive);
        }
        const double top = bottom - (count - 1) * 4.5, dx = (count - 1) % 2 ? 1 : 0;
        s.shaded(S.ellipse(x + dx, top, 9, 3.5), kYellow, kWhite, kOlive);
    };
    stack(17, 43, 6);
    stack(36, 40, 4);
    // The standing coin: a rim round its face and a star struck in it.
    const double cx = 33, cy = 40, r = 10;
    s.shaded(S.disc(cx, cy, r), kYellow, kWhite, kOlive);
    s.paint(S.ring(cx, cy, r - 2, r - 3), kOlive);
    std::vector<Pt> star;
    for (int k = 0; k < 10; ++k) {
        const double a = (k * 36 - 90) * kPi / 180, rr = k % 2 ? 2 : 4.8;
        star.push_back({cx + rr * std::cos(a), cy + 0.5 + rr * std::sin(a)});
    }
    s.paint(S.poly(star), kOlive);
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
    s.clipTo(InsideCircle());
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

// ПАУК: a black spider hanging from its thread, a red mark on its back;
// its legs and body have a light grey outline, so that they stand out from
// the blue.
Sprite Spider()
{
    Sprite s = Blank();
    s.clipTo(InsideCircle());
    s.paint(S.line(28, 1, 28, 22, 1), kWhite);
    Mask legs = S.none();
    // Four legs a side, each bent at its knee, spread evenly round the body.
    const Pt leg[4][3] = {{{3, 27}, {10, 17}, {18, 20}}, {{3, 29}, {14, 24}, {22, 31}}, {{3, 32}, {14, 34}, {21, 43}},
        {{3, 35}, {11, 41}, {15, 51}}};
    for (int side : {-1, 1})
        for (const auto& l : leg)
            legs = legs
                | S.path(
                    {{28 + side * l[0].x, l[0].y}, {28 + side * l[1].x, l[1].y}, {28 + side * l[2].x, l[2].y}}, 1.8);
    const Mask body = S.disc(28, 36, 8) | S.disc(28, 26, 5);
    s.paint(Border(legs | body) - body, kSilver);
    s.paint(legs, kBlack);
    s.shaded(S.disc(28, 36, 8), kBlack, kGrey, kClear);
    s.shaded(S.disc(28, 26, 5), kBlack, kGrey, kClear);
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

// ПОДЗОРНАЯ ТРУБА: a spyglass drawn out to its full length: two steel draw
// tubes, each wider than the one before, out of a wider leather-clad
// barrel, brass rings at the eyepiece and the joints, and the big round
// lens in a brass rim at the wide end, turned a little towards the viewer,
// glass-blue with a shadow and a glint.
Sprite Spyglass()
{
    Sprite s = Blank();
    const Frame glass{{6, 44}, {0.8, -0.6}};
    auto tube = [&](double u0, double u1, double half0, double half1) {
        return S.poly({glass.at(u0, -half0), glass.at(u1, -half1), glass.at(u1, half1), glass.at(u0, half0)});
    };
    // From the eyepiece out: the narrow draw tube, the wider one, the barrel.
    s.shaded(tube(1, 14, 2.4, 2.4), kSilver, kWhite, kGrey);
    s.shaded(tube(14, 26, 3.8, 3.8), kSilver, kWhite, kGrey);
    s.shaded(tube(26, 42, 5.4, 6.2), kMaroon, kRed, kClear);
    const struct {
        double u, half;
    } rings[] = {{0, 3.2}, {12.5, 3.6}, {24.5, 5.2}};
    for (const auto& r : rings)
        s.shaded(tube(r.u, r.u + 2.5, r.half, r.half), kYellow, kWhite, kOlive);
    s.shaded(tube(41, 47, 7.4, 8.2), kYellow, kWhite, kOlive);
    const double degrees = glass.degrees();
    const Pt lens = glass.at(47, 0), glint = glass.at(47.5, -3.5);
    s.paint(S.ellipse(lens.x, lens.y, 3.6, 8.2, degrees), kYellow);
    s.paint(S.ellipse(lens.x, lens.y, 2.6, 6.6, degrees), kCyan);
    s.paint(S.ellipse(lens.x + 0.6, lens.y + 0.8, 1.6, 4.8, degrees)
            - S.ellipse(lens.x - 0.4, lens.y - 0.6, 1.8, 5.2, degrees),
        kTeal);
    s.paint(S.ellipse(glint.x, glint.y, 0.9, 1.6, degrees), kWhite);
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
    s.clipTo(InsideCircle());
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

// СТЕРВЯТНИК: a vulture hunched on a branch, facing left: a big bald pink
// head on a long bare neck, a heavy hooked beak, a fluffy white ruff, and a
// dark brown body and folded wing; the brown has a light rim all round, so
// that it stands out from the blue.
Sprite Vulture()
{
    Sprite s = Blank();
    s.clipTo(InsideCircle());
    s.shaded(S.line(4, 48, 52, 45, 4), kMaroon, kOlive, kOlive);
    s.paint(S.line(26, 40, 25, 47, 1.6) | S.line(31, 40, 32, 47, 1.6), kYellow);
    // The tail over the branch, then the body, and the folded wing over the
    // body, parted from it by a dark line.
    const Mask tail = S.poly({{38, 40}, {47, 47}, {44, 51}, {35, 45}});
    s.shaded(tail, kMaroon, kOlive, kOlive);
    const Mask body = S.ellipse(30, 31, 10.5, 12, 20);
    s.shaded(body, kMaroon, kOlive, kOlive);
    const Mask wing = S.poly({{29, 22}, {34, 16}, {41, 18}, {45, 26}, {46, 37}, {44, 46}, {38, 40}, {31, 33}});
    s.paint(Border(wing) & (body | tail), kBlack);
    s.shaded(wing, kMaroon, kOlive, kOlive);
    // Rows of feathers on the wing and the dark flight feathers at its end.
    s.paint(S.path({{33, 24}, {38, 22}, {42, 24}}, 1) | S.path({{34, 30}, {39, 28}, {44, 31}}, 1), kOlive);
    s.paint(S.line(38, 34, 43, 44, 1.2) | S.line(41, 33, 45, 41, 1.2), kBlack);
    // The ruff, a collar of white down round the foot of the neck.
    const Mask ruff = S.disc(20, 23.5, 3.6) | S.disc(25, 22, 4) | S.disc(30, 23.5, 3.6) | S.ellipse(25, 25, 8.5, 3.5);
    s.paint(S.path({{25, 22}, {24.5, 16}, {19, 11}}, 5.5), kMagenta);
    s.shaded(ruff, kWhite, kClear, kSilver);
    // The bald head, the eye, and the beak with its hooked tip.
    s.shaded(S.disc(16.5, 10.5, 5.5), kMagenta, kClear, kPurple);
    const Mask beak = S.poly({{13, 7.5}, {9.5, 8}, {7, 10}, {6.2, 13}, {7, 16.5}, {8.6, 14.2}, {10, 13}, {13, 13.5}});
    s.shaded(beak, kYellow, kWhite, kOlive);
    s.paint(beak & S.box(0, 12.5, 9, 56), kOlive);
    s.paint(S.line(12.5, 11.5, 9.5, 12, 1), kOlive);
    s.paint(S.box(15, 8, 17, 10), kWhite);
    s.dot(15, 9, kBlack);
    s.outline();
    return s;
}

// СТРЕЛА: an arrow in flight.
Sprite Arrow()
{
    Sprite s = Blank();
    s.clipTo(InsideCircle());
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
    s.clipTo(InsideCircle());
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

// ЦЕПЬ: a heavy iron chain hanging in a curve, seven thick links, flat and
// edge on by turns, whole inside the circle.
Sprite Chain()
{
    Sprite s = Blank();
    auto curve = [](double x) { return 40 - 28 * (x - 28) * (x - 28) / (22.0 * 22.0); };
    struct Link {
        Pt c;
        double degrees;
    };
    // The middle link hangs lowest; the others follow it up both sides at
    // equal steps along the curve, each turned along it.
    const double pitch = 9.4, dx = 0.01;
    std::vector<Link> links(7);
    for (int side : {-1, 1}) {
        double x = 28, run = 0;
        for (int k = 0; k <= 3; x += side * dx) {
            if (run >= pitch * k) {
                const double slope = (curve(x + dx) - curve(x - dx)) / (2 * dx);
                links[static_cast<std::size_t>(3 + side * k)] = {{x, curve(x)}, std::atan(slope) * 180 / kPi};
                ++k;
            }
            run += std::hypot(dx, curve(x + side * dx) - curve(x));
        }
    }
    Mask flat = S.none();
    for (std::size_t k = 0; k < links.size(); k += 2) {
        const Link& l = links[k];
        s.shaded(S.ellipse(l.c.x, l.c.y, 6.2, 4.8, l.degrees) - S.ellipse(l.c.x, l.c.y, 3.3, 1.6, l.degrees), kSilver,
            kWhite, kGrey);
        flat = flat | S.ellipse(l.c.x, l.c.y, 6.2, 4.8, l.degrees);
    }
    // The links between are seen edge on: a bar with the dark slit of
    // their opening, their ends hidden behind the flat links.
    for (std::size_t k = 1; k < links.size(); k += 2) {
        const Link& l = links[k];
        const Frame link = Frame::Turned(l.c, l.degrees);
        s.shaded(S.line(link.at(-6, 0), link.at(6, 0), 4) - flat, kSilver, kWhite, kGrey);
        s.paint(S.line(link.at(-2, 0), link.at(2, 0), 1) - flat, kBlack);
    }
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

// ШЛЯПА: a lady's wide hat with a ribbon and a feather; the purple felt
// has a light rim all round, so that it stands out from the blue.
Sprite Hat()
{
    Sprite s = Blank();
    s.shaded(S.ellipse(39, 19, 12, 4, -50), kWhite, kClear, kSilver);
    s.paint(S.line(46, 10, 33, 27, 1), kSilver);
    s.shaded(S.ellipse(28, 38, 25, 7.5), kPurple, kMagenta, kMagenta);
    const Mask crown = S.ellipse(28, 31, 14, 13) & S.box(0, 0, 56, 38);
    s.shaded(crown, kPurple, kMagenta, kMagenta);
    s.paint(S.box(14, 32, 42, 37) & crown, kYellow);
    s.paint(S.box(14, 36, 42, 37) & crown, kOlive);
    s.paint(S.ellipse(38, 38, 3, 2.5), kRed);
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
