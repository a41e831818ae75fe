// SPDX-License-Identifier: MIT
#include "raster.h"

#include <algorithm>
#include <cmath>

namespace art {

// Turns shapes into masks, and masks into coloured pixels. The Shapes methods test the centre of
// each canvas pixel, the mask operators combine the results, and a Sprite stores palette indices
// where a mask is set. Reading outside a mask or sprite gives false or kClear, so the edge tests
// can look at neighbours without checking bounds. Painting goes through dot(), which applies clip
// and bounds; outline() writes directly and belongs after the painting it surrounds.
std::uint32_t Rgb(int colour)
{
    static constexpr std::uint32_t kPalette[16] = {
        0x000000,
        0x800000,
        0x008000,
        0x808000,
        0x000080,
        0x800080,
        0x008080,
        0xC0C0C0,
        0x808080,
        0xFF0000,
        0x00FF00,
        0xFFFF00,
        0x0000FF,
        0xFF00FF,
        0x00FFFF,
        0xFFFFFF,
    };
    // The table follows the order of Colour, so kRed, 9, gives 0xFFFF0000. kClear, -1, would wrap
    // to 15 and come out white, so callers must sort out clear pixels first.
    return 0xFF000000u | kPalette[colour & 15];
}

namespace {

constexpr double kPi = 3.14159265358979323846;

} // namespace

Frame Frame::Turned(Pt origin, double degrees)
{
    const double a = degrees * kPi / 180;
    return {origin, {std::cos(a), std::sin(a)}};
}

double Frame::degrees() const
{
    // The result lies between -180 and 180: a frame turned by 270 reports -90.
    return std::atan2(along.y, along.x) * 180 / kPi;
}

Mask Mask::operator|(const Mask& o) const
{
    // The result keeps the size of the left mask; a smaller o counts as unset beyond its edges,
    // and a larger one is cut off.
    Mask r = *this;
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x)
            if (o.at(x, y))
                r.set(x, y);
    return r;
}

Mask Mask::operator-(const Mask& o) const
{
    Mask r = *this;
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x)
            if (o.at(x, y))
                r.set(x, y, false);
    return r;
}

Mask Mask::operator&(const Mask& o) const
{
    Mask r(w_, h_);
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x)
            r.set(x, y, at(x, y) && o.at(x, y));
    return r;
}

Mask Mask::shifted(int dx, int dy) const
{
    // Pixels moved past an edge are dropped, and shifting back does not restore them.
    Mask r(w_, h_);
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x)
            if (at(x, y))
                r.set(x + dx, y + dy);
    return r;
}

bool Mask::empty() const
{
    return std::none_of(bits_.begin(), bits_.end(), [](bool b) { return b; });
}

namespace {

template <typename Inside> Mask Fill(int w, int h, Inside inside)
{
    Mask m(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (inside(x + 0.5, y + 0.5))
                m.set(x, y);
    return m;
}

double SegmentDistance(double px, double py, double x0, double y0, double x1, double y1)
{
    const double dx = x1 - x0, dy = y1 - y0;
    const double len2 = dx * dx + dy * dy;
    // t places the nearest point along the segment; a zero-length segment uses its start. From (0,
    // 0) to (10, 0), the point (13, 4) gives t = 1.3, clamped to 1, and a distance of 5.
    double t = len2 > 0 ? ((px - x0) * dx + (py - y0) * dy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    const double ex = x0 + t * dx - px, ey = y0 + t * dy - py;
    return std::sqrt(ex * ex + ey * ey);
}

} // namespace

Mask Shapes::box(double x0, double y0, double x1, double y1) const
{
    // The right and bottom edges are excluded, so boxes that meet at an edge share no pixel.
    return Fill(w_, h_, [=](double x, double y) { return x >= x0 && x < x1 && y >= y0 && y < y1; });
}

Mask Shapes::ellipse(double cx, double cy, double rx, double ry, double degrees) const
{
    const double a = degrees * kPi / 180.0;
    const double c = std::cos(a), s = std::sin(a);
    return Fill(w_, h_, [=](double x, double y) {
        const double u = (x - cx) * c + (y - cy) * s;
        const double v = -(x - cx) * s + (y - cy) * c;
        return (u * u) / (rx * rx) + (v * v) / (ry * ry) <= 1.0;
    });
}

Mask Shapes::poly(std::initializer_list<Pt> points) const
{
    return poly(std::vector<Pt>(points));
}

Mask Shapes::poly(const std::vector<Pt>& p) const
{
    return Fill(w_, h_, [&](double x, double y) {
        bool in = false;
        // j trails i from the last point, so the closing edge is tested too; with no points the
        // loop never runs.
        for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
            // An edge counts only if its ends lie on different sides of y, which also keeps the
            // divisor from being zero. An odd number of crossings to the right means inside.
            if ((p[i].y > y) != (p[j].y > y) && x < (p[j].x - p[i].x) * (y - p[i].y) / (p[j].y - p[i].y) + p[i].x)
                in = !in;
        }
        return in;
    });
}

Mask Shapes::line(double x0, double y0, double x1, double y1, double width) const
{
    // The ends come out round. A horizontal line of width 1 at y = 29 is exactly 0.5 from the
    // centres on both sides, so it fills two rows.
    return Fill(w_, h_, [=](double x, double y) { return SegmentDistance(x, y, x0, y0, x1, y1) <= width / 2; });
}

Mask Shapes::path(std::initializer_list<Pt> points, double width) const
{
    // A single point gives an empty mask, since only pairs of points draw anything.
    Mask m(w_, h_);
    const Pt* prev = nullptr;
    for (const Pt& p : points) {
        if (prev)
            m = m | line(prev->x, prev->y, p.x, p.y, width);
        prev = &p;
    }
    return m;
}

Mask Shapes::halfPlane(double x0, double y0, double x1, double y1) const
{
    return Fill(w_, h_, [=](double x, double y) { return (x1 - x0) * (y - y0) - (y1 - y0) * (x - x0) <= 0; });
}

Sprite::Sprite(int w, int h, int background)
    : w_(w)
    , h_(h)
    , background_(background)
    , px_(static_cast<std::size_t>(w * h), background)
{
}

void Sprite::dot(int x, int y, int colour)
{
    if (clipped_ && !clip_.at(x, y))
        return;
    if (x >= 0 && y >= 0 && x < w_ && y < h_)
        px_[static_cast<std::size_t>(y * w_ + x)] = colour;
}

void Sprite::paint(const Mask& m, int colour)
{
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x)
            if (m.at(x, y))
                dot(x, y, colour);
}

void Sprite::shaded(const Mask& m, int base, int light, int dark)
{
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            if (!m.at(x, y))
                continue;
            // Dark is tested last, so it wins on a pixel that lies on both rims. The canvas edge
            // counts as a rim too.
            int c = base;
            if (light != kClear && (!m.at(x - 1, y) || !m.at(x, y - 1)))
                c = light;
            if (dark != kClear && (!m.at(x + 1, y) || !m.at(x, y + 1)))
                c = dark;
            dot(x, y, c);
        }
}

void Sprite::outline(int colour)
{
    // Taken before any outline pixel is written; testing the live sprite would let the outline
    // spread from its own pixels.
    const Mask solid = opaque();
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x)
            if (!solid.at(x, y)
                && (solid.at(x - 1, y) || solid.at(x + 1, y) || solid.at(x, y - 1) || solid.at(x, y + 1)))
                px_[static_cast<std::size_t>(y * w_ + x)] = colour; // the outline may pass the clip
}

Mask Sprite::opaque() const
{
    // Unpainted means equal to the background colour, so navy painted on a navy sprite does not
    // count as painted.
    Mask m(w_, h_);
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x)
            if (at(x, y) != background_)
                m.set(x, y);
    return m;
}

void Sprite::drawOnto(Sprite& dst, int dx, int dy) const
{
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x)
            if (at(x, y) != background_)
                dst.dot(dx + x, dy + y, at(x, y));
}

} // namespace art
