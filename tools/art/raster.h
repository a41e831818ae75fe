// SPDX-License-Identifier: MIT
// A tiny raster kit for flat-colour pixel art: shapes are masks of the pixels
// whose centres they cover, painted in palette colours, with automatic
// light and shade along their edges and a one-pixel black outline.
// Everything here is plain arithmetic, so the same code draws the same
// pixels on every run.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace art {

// The sixteen colours of the VGA palette, by their usual indices.
enum Colour : int {
    kClear = -1,
    kBlack = 0,
    kMaroon,
    kGreen,
    kOlive,
    kNavy,
    kPurple,
    kTeal,
    kSilver,
    kGrey,
    kRed,
    kLime,
    kYellow,
    kBlue,
    kMagenta,
    kCyan,
    kWhite,
};

std::uint32_t Rgb(int colour); // 0xFFRRGGBB

struct Pt {
    double x, y;
};

// A turned frame of axes for drawing a part of a picture lying aslant:
// u runs along the unit vector `along` from the origin and v across it, a
// quarter turn clockwise on the screen (y grows downwards), so that shapes
// can be laid out in u and v as if upright.
struct Frame {
    Pt origin;
    Pt along;

    // The frame turned by the given angle clockwise from the x axis.
    static Frame Turned(Pt origin, double degrees);

    Pt across() const { return {-along.y, along.x}; }
    Pt at(double u, double v) const
    {
        return {origin.x + along.x * u + across().x * v, origin.y + along.y * u + across().y * v};
    }
    double degrees() const; // the angle of `along`, for turning ellipses with it
};

class Mask {
public:
    Mask(int w, int h)
        : w_(w)
        , h_(h)
        , bits_(static_cast<std::size_t>(w * h), false)
    {
    }
    int width() const { return w_; }
    int height() const { return h_; }
    bool at(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < w_ && y < h_ && bits_[static_cast<std::size_t>(y * w_ + x)];
    }
    void set(int x, int y, bool on = true)
    {
        if (x >= 0 && y >= 0 && x < w_ && y < h_)
            bits_[static_cast<std::size_t>(y * w_ + x)] = on;
    }
    Mask operator|(const Mask& o) const;
    Mask operator-(const Mask& o) const;
    Mask operator&(const Mask& o) const;
    Mask shifted(int dx, int dy) const;
    bool empty() const;

private:
    int w_, h_;
    std::vector<bool> bits_;
};

// Shapes on a canvas of w x h; coordinates are continuous, pixel (i, j)
// having its centre at (i + 0.5, j + 0.5).
class Shapes {
public:
    Shapes(int w, int h)
        : w_(w)
        , h_(h)
    {
    }
    Mask none() const { return Mask(w_, h_); }
    Mask box(double x0, double y0, double x1, double y1) const;
    Mask ellipse(double cx, double cy, double rx, double ry, double degrees = 0) const;
    Mask disc(double cx, double cy, double r) const { return ellipse(cx, cy, r, r); }
    Mask ring(double cx, double cy, double outer, double inner) const
    {
        return disc(cx, cy, outer) - disc(cx, cy, inner);
    }
    Mask poly(std::initializer_list<Pt> points) const;
    Mask poly(const std::vector<Pt>& points) const;
    Mask line(double x0, double y0, double x1, double y1, double width) const;
    Mask line(Pt a, Pt b, double width) const { return line(a.x, a.y, b.x, b.y, width); }
    Mask path(std::initializer_list<Pt> points, double width) const;
    Mask halfPlane(double x0, double y0, double x1, double y1) const; // left of the directed line

private:
    int w_, h_;
};

class Sprite {
public:
    Sprite(int w, int h, int background = kClear);
    // Limits all painting but the outline to the mask, so that an outline
    // drawn afterwards closes every shape just outside the limit's edge too.
    void clipTo(const Mask& m)
    {
        clip_ = m;
        clipped_ = true;
    }
    int width() const { return w_; }
    int height() const { return h_; }
    int at(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < w_ && y < h_ ? px_[static_cast<std::size_t>(y * w_ + x)] : kClear;
    }
    void dot(int x, int y, int colour);
    void paint(const Mask& m, int colour);
    // Paints m in base, with light on its upper-left rim and dark on its
    // lower-right rim (either may be kClear to leave the base there).
    void shaded(const Mask& m, int base, int light, int dark);
    // Black on every clear pixel next to a painted one (4-neighbourhood),
    // inside the clip or just outside it.
    void outline(int colour = kBlack);
    Mask opaque() const;
    void drawOnto(Sprite& dst, int dx, int dy) const;

private:
    int w_, h_;
    int background_;
    std::vector<int> px_;
    Mask clip_{0, 0};
    bool clipped_ = false;
};

} // namespace art
