// SPDX-License-Identifier: MIT
// Turning cards: the angle arithmetic, the turned pictures, and the mouse.
#include "deck.h"
#include "engine_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <vector>

#ifdef __linux__
#include <sys/mman.h>
#endif

using namespace tarlina;
using namespace tarlina::test;

namespace {

// The face of card `card` from the strip, turned by angle.
std::vector<Pixel> Face(ConstPixelView strip, int card, int angle)
{
    std::vector<Pixel> out;
    for (int y = 0; y < kCardSize; ++y)
        for (int x = 0; x < kCardSize; ++x)
            out.push_back(TurnedPixel(strip, card, angle, x, y));
    return out;
}

} // namespace

TEST(EmbeddedStrip, HoldsTheWholeStrip)
{
    const ConstPixelView strip = EmbeddedStrip();
    ASSERT_EQ(strip.width, kStripWidth);
    ASSERT_EQ(strip.height, kStripHeight);
    // The cards are blue in their centres (the art's own test checks the rest).
    EXPECT_EQ(strip.at(40, 40), 0xFF0000FFu);
}

struct ReleaseCase {
    const char* name;
    int startAngle, button, times, angle;
};

class Releases : public testing::TestWithParam<ReleaseCase> { };

TEST_P(Releases, TurnTheCard)
{
    const ReleaseCase& t = GetParam();
    EngineFixture f;
    f.layOutInOrder();
    if (t.startAngle)
        f.engine.RotateCard(2, 1, 7, t.startAngle);
    for (int k = 0; k < t.times; ++k)
        f.engine.TurnCardByMouse(t.button, 2 * 81 + 40, 81 + 40);
    EXPECT_EQ(f.board().Angles[2][1], t.angle) << t.name;
    EXPECT_TRUE(f.boardMatches()) << t.name;
}

INSTANTIATE_TEST_SUITE_P(Turning, Releases,
    testing::Values(ReleaseCase{"two right releases", 0, kRightButton, 2, 180},
        ReleaseCase{"left release at 0", 0, kLeftButton, 1, 270},
        ReleaseCase{"left release at 90", 90, kLeftButton, 1, 0},
        ReleaseCase{"right release at 270", 270, kRightButton, 1, 0},
        ReleaseCase{"three left releases", 0, kLeftButton, 3, 90}));

TEST(Turning, BackToZeroRedrawsTheCellOnce)
{
    EngineFixture f;
    f.layOutInOrder();
    const std::vector<Pixel> unturned = f.controls.board;
    f.engine.RotateCard(1, 0, 1, 90);
    f.controls.changed.clear();
    f.engine.TurnCardByMouse(kLeftButton, 100, 10);
    EXPECT_EQ(f.board().Angles[1][0], 0);
    EXPECT_EQ(f.controls.changed, (std::vector<test::MemoryControls::Changed>{{81, 0, 80, 80}}));
    EXPECT_EQ(f.controls.board, unturned);
}

TEST(Turning, FourTurnsRestoreThePicture)
{
    for (int button : {int(kLeftButton), int(kRightButton)}) {
        EngineFixture f;
        f.layOutInOrder();
        const std::vector<Pixel> before = f.controls.board;
        for (int k = 0; k < 4; ++k)
            f.engine.TurnCardByMouse(button, 200, 200);
        EXPECT_EQ(f.board().Angles[2][2], 0);
        EXPECT_TRUE(f.controls.board == before) << "button " << button;
    }
}

class TurnedPictures : public testing::TestWithParam<int> { };

TEST_P(TurnedPictures, MatchAnIndependentRotation)
{
    const int angle = GetParam();
    for (int card : {0, 6, 13, 19}) {
        EngineFixture f;
        f.engine.ResetBoard();
        f.engine.PlaceCard(card);
        const int runs = f.controls.pixelRuns;
        f.engine.RotateCard(0, 0, card, angle);
        EXPECT_TRUE(CellPixels(f.controls.board, 0, 0) == Face(f.strip, card, angle))
            << "card " << card << " at " << angle;
        EXPECT_EQ(f.controls.pixelRuns, runs + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Turning, TurnedPictures, testing::Values(90, 180, 270));

TEST(Turning, HalfSymbolsMoveToTheirSides)
{
    // At angle a, the half-symbol of edge i lies on side (i - a/90) mod 4:
    // the side's pixels equal the strip's pixels along edge i.
    auto edgeLine = [](const std::vector<Pixel>& img, int side) {
        auto at = [&img](int x, int y) { return img[std::size_t(y * kCardSize + x)]; };
        std::vector<Pixel> line;
        for (int t = 0; t < kCardSize; ++t) {
            switch (side) {
            case kLeftEdge: line.push_back(at(0, t)); break;
            case kTopEdge: line.push_back(at(79 - t, 0)); break;
            case kRightEdge: line.push_back(at(79, 79 - t)); break;
            default: line.push_back(at(t, 79)); break;
            }
        }
        return line; // read counter-clockwise around the card
    };
    for (int angle : {0, 90, 180, 270}) {
        EngineFixture f;
        f.engine.ResetBoard();
        f.engine.PlaceCard(5);
        f.engine.RotateCard(0, 0, 5, angle);
        const std::vector<Pixel> face = Face(f.strip, 5, 0);
        const std::vector<Pixel> turned = CellPixels(f.controls.board, 0, 0);
        for (int edge = 0; edge < 4; ++edge)
            EXPECT_EQ(edgeLine(turned, SideOf(edge, angle)), edgeLine(face, edge))
                << "edge " << edge << " at " << angle;
    }
}

struct NothingCase {
    const char* name;
    int button;
    double x, y;
};

class ReleasesThatTurnNothing : public testing::TestWithParam<NothingCase> { };

TEST_P(ReleasesThatTurnNothing, LeaveTheBoardAlone)
{
    const NothingCase& t = GetParam();
    EngineFixture f;
    f.layOutInOrder();
    const std::vector<Pixel> before = f.controls.board;
    f.engine.TurnCardByMouse(t.button, t.x, t.y);
    for (int c = 0; c < kColumns; ++c)
        for (int r = 0; r < kRows; ++r)
            EXPECT_EQ(f.board().Angles[c][r], 0) << t.name;
    EXPECT_TRUE(f.controls.board == before) << t.name;
}

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(Turning, ReleasesThatTurnNothing,
    testing::Values(NothingCase{"middle button", kMiddleButton, 40.0, 40.0},
        NothingCase{"no button", kNoButton, 40.0, 40.0},
        NothingCase{"a touch, which the game turns into a button", kTouch, 40.0, 40.0},
        NothingCase{"left of the board", kLeftButton, -30.0, 40.0},
        NothingCase{"just left, inside pixel -1", kLeftButton, -0.4, 40.0},
        NothingCase{"above the board", kRightButton, 40.0, -1.0},
        NothingCase{"right of the cells", kLeftButton, 405.0, 40.0},
        NothingCase{"below the cells", kLeftButton, 40.0, 324.0}, NothingCase{"far away", kLeftButton, 1e12, -1e12},
        NothingCase{"not a number", kLeftButton, kNan, 40.0}, NothingCase{"infinite", kRightButton, 40.0, kInf}));

TEST(Turning, EmptyCellTurnsNothing)
{
    EngineFixture f;
    f.startSpread();
    f.deal({4});
    const std::vector<Pixel> before = f.controls.board;
    f.engine.TurnCardByMouse(kLeftButton, 100, 100);
    EXPECT_EQ(f.board().Angles[1][1], 0);
    EXPECT_TRUE(f.controls.board == before);
}

TEST(Turning, GapsRoundingAndTheCutCorner)
{
    // Releases on the one-pixel gaps belong to the card left of or above
    // them, and a fractional position inside a pixel is that pixel.
    EngineFixture f;
    f.layOutInOrder();
    f.engine.TurnCardByMouse(kRightButton, 80.0, 10.0); // gap right of (0, 0)
    f.engine.TurnCardByMouse(kRightButton, 10.0, 80.4); // gap below (0, 0)
    f.engine.TurnCardByMouse(kRightButton, 80.6, 10.0); // still the gap: cell (0, 0)
    f.engine.TurnCardByMouse(kRightButton, 81.0, 10.0); // cell (1, 0)
    f.engine.TurnCardByMouse(kRightButton, 404.4, 323.4); // the far corner: cell (4, 3)
    EXPECT_EQ(f.board().Angles[0][0], 270);
    EXPECT_EQ(f.board().Angles[1][0], 90);
    EXPECT_EQ(f.board().Angles[4][3], 90);
    // The turned card at (4, 3) is cut by the surface like the unturned one.
    EXPECT_TRUE(f.boardMatches());
}

#ifdef __linux__
namespace {

// Memory controls whose board lies at the lowest address the system maps,
// with scan lines longer than that address: a pointer one line before the
// board's first line wraps round the address space.
class LowBoardControls : public MemoryControls {
public:
    LowBoardControls()
    {
        std::uintptr_t lowest = 65536;
        std::ifstream limit("/proc/sys/vm/mmap_min_addr");
        unsigned long long value = 0;
        if (limit >> value)
            lowest = std::max<std::uintptr_t>(static_cast<std::uintptr_t>(value), 4096);
        stride_ = static_cast<std::ptrdiff_t>(lowest / sizeof(Pixel)) + kBoardWidth;
        bytes_ = static_cast<std::size_t>(stride_) * kBoardHeight * sizeof(Pixel);
        void* at = mmap(reinterpret_cast<void*>(lowest), bytes_, PROT_READ | PROT_WRITE,
            MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE, -1, 0);
        if (at != MAP_FAILED)
            bits_ = static_cast<Pixel*>(at);
    }
    ~LowBoardControls() override
    {
        if (bits_)
            munmap(bits_, bytes_);
    }
    LowBoardControls(const LowBoardControls&) = delete;
    LowBoardControls& operator=(const LowBoardControls&) = delete;

    bool mapped() const { return bits_ != nullptr; }
    PixelView BoardPixels() override { return {bits_, kBoardWidth, kBoardHeight, stride_}; }
    std::vector<Pixel> cell00() const
    {
        std::vector<Pixel> out;
        for (int y = 0; y < kCardSize; ++y)
            for (int x = 0; x < kCardSize; ++x)
                out.push_back(bits_[y * stride_ + x]);
        return out;
    }

private:
    Pixel* bits_ = nullptr;
    std::ptrdiff_t stride_ = 0;
    std::size_t bytes_ = 0;
};

} // namespace

TEST(Turning, TurnedWalkStopsAtItsLastPixel)
{
    // A quarter turn at cell (0, 0) walks up the board from its bottom row
    // to its top row. One step more would point before the board: with the
    // board placed as here, the sanitizer build reports that step as a
    // pointer overflow.
    LowBoardControls controls;
    if (!controls.mapped())
        GTEST_SKIP() << "the lowest addresses are taken; nothing to place the board at";
    LoadStrip(controls);
    ScriptedRandom random;
    SpreadEngine engine(controls, random);
    for (int card : {0, 7}) {
        engine.ResetBoard();
        engine.PlaceCard(card);
        for (int angle : {90, 180, 270}) {
            engine.RotateCard(0, 0, card, 90);
            EXPECT_EQ(controls.cell00(), Face(EmbeddedStrip(), card, angle)) << card << " at " << angle;
        }
    }
}
#endif
