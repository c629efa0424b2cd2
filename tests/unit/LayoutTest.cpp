#include "frame/Layout.h"
#include "support/NamedCase.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using testsupport::operator<<;

struct ScaleCase
{
    const char* name;
    layout::TextAndDisplay settings;
    double scale;
};

class LayoutScaleTest : public testing::TestWithParam<ScaleCase>
{
};

TEST_P(LayoutScaleTest, FollowsTheTextSizeAndTheDisplay)
{
    const ScaleCase& c = GetParam();
    EXPECT_DOUBLE_EQ(layout::ScaleFor(c.settings), c.scale);
}

// {font points, the DPI it is drawn at, the standard font's points, the
// window's DPI}: what the user has set, and how much larger the window must
// be for it.
INSTANTIATE_TEST_SUITE_P(
    FontsAndDpis, LayoutScaleTest,
    testing::Values(
        // GTK on X: "Sans 10" at 96 DPI is the standard.
        ScaleCase{"GtkStandard", {10, 96, 10, 96}, 1},
        ScaleCase{"GtkTextScaled125", {10, 120, 10, 96}, 1.25},
        ScaleCase{"GtkTextScaled150", {10, 144, 10, 96}, 1.5},
        ScaleCase{"GtkTextScaled175", {10, 168, 10, 96}, 1.75},
        ScaleCase{"GtkTextScaled200", {10, 192, 10, 96}, 2},
        // A larger font named by the user rather than a scaled one.
        ScaleCase{"GtkSans12", {12, 96, 10, 96}, 1.25},
        ScaleCase{"GtkSans14", {14, 96, 10, 96}, 1.5}, ScaleCase{"GtkSans20", {20, 96, 10, 96}, 2},
        // GNOME's own 11 pt on X is a tenth larger: the layout stays.
        ScaleCase{"GnomeCantarell11OnX", {11, 96, 10, 96}, 1},
        // GNOME on Wayland: 11 pt is the standard there; Large Text is 1.25.
        ScaleCase{"WaylandStandard", {11, 96, 11, 96}, 1},
        ScaleCase{"WaylandLargeText", {11, 120, 11, 96}, 1.25},
        ScaleCase{"WaylandTextScaled200", {11, 192, 11, 96}, 2},
        // Never smaller than the standard layout.
        ScaleCase{"SmallerFont", {8, 96, 10, 96}, 1}, ScaleCase{"LowFontDpi", {10, 72, 10, 96}, 1},
        // Windows: Segoe UI 9 pt; the DPI counts once, not again through
        // the font that the toolkit draws at that DPI.
        ScaleCase{"Windows100", {9, 96, 9, 96}, 1}, ScaleCase{"Windows125", {9, 120, 9, 120}, 1.25},
        ScaleCase{"Windows150", {9, 144, 9, 144}, 1.5},
        ScaleCase{"Windows175", {9, 168, 9, 168}, 1.75},
        ScaleCase{"Windows200", {9, 192, 9, 192}, 2},
        // A custom 115 %: device-independent pixels as they are, unrounded.
        ScaleCase{"Windows115", {9, 110, 9, 110}, 110.0 / 96},
        // "Make text bigger" on top of the display's scale multiplies.
        ScaleCase{"Windows125Text150", {13.5, 120, 9, 120}, 1.875},
        ScaleCase{"Windows100Text200", {18, 96, 9, 96}, 2},
        // Wine's Tahoma 8 pt is smaller than the standard: the DPI alone.
        ScaleCase{"WineAt96", {8, 96, 9, 96}, 1}, ScaleCase{"WineAt192", {8, 192, 9, 192}, 2}),
    testsupport::CaseName());

struct PixelCase
{
    const char* name;
    int units;
    double scale;
    int pixels;
};

class LayoutPixelsTest : public testing::TestWithParam<PixelCase>
{
};

TEST_P(LayoutPixelsTest, RoundToTheNearestPixelHalvesAwayFromZero)
{
    const PixelCase& c = GetParam();
    EXPECT_EQ(layout::ToPixels(c.units, c.scale), c.pixels);
}

INSTANTIATE_TEST_SUITE_P(
    Values, LayoutPixelsTest,
    testing::Values(PixelCase{"400At96Dpi", 400, 1, 400}, PixelCase{"264At96Dpi", 264, 1, 264},
                    PixelCase{"Minus2At96Dpi", -2, 1, -2}, PixelCase{"202At96Dpi", 202, 1, 202},
                    PixelCase{"400At120Dpi", 400, 1.25, 500},
                    PixelCase{"264At120Dpi", 264, 1.25, 330}, PixelCase{"8At120Dpi", 8, 1.25, 10},
                    PixelCase{"2At120Dpi", 2, 1.25, 3}, PixelCase{"Minus2At120Dpi", -2, 1.25, -3},
                    PixelCase{"202At120Dpi", 202, 1.25, 253}, PixelCase{"4At120Dpi", 4, 1.25, 5},
                    PixelCase{"202At168Dpi", 202, 1.75, 354},
                    PixelCase{"Minus2At168Dpi", -2, 1.75, -4},
                    PixelCase{"304At168Dpi", 304, 1.75, 532}, PixelCase{"40At192Dpi", 40, 2, 80},
                    PixelCase{"Minus2At192Dpi", -2, 2, -4}, PixelCase{"202At192Dpi", 202, 2, 404},
                    PixelCase{"304At110Dpi", 304, 110.0 / 96, 348}),
    testsupport::CaseName());

TEST(LayoutPixels, SizesAndPointsScaleEachValue)
{
    const layout::Size size = layout::ToPixels(layout::Size{392, 264}, 1.5);
    EXPECT_EQ(size.width, 588);
    EXPECT_EQ(size.height, 396);
    const layout::Point point = layout::ToPixels(layout::Point{0, 8}, 1.75);
    EXPECT_EQ(point.x, 0);
    EXPECT_EQ(point.y, 14);
}

struct HoldCase
{
    const char* name;
    layout::Size client;
    layout::Point at;
    layout::Size button;
    double scale;
    layout::Size held;
};

class LayoutHoldTest : public testing::TestWithParam<HoldCase>
{
};

TEST_P(LayoutHoldTest, GrowsOnlyWhereTheButtonDoesNotFit)
{
    const HoldCase& c = GetParam();
    const layout::Size held = layout::ClientToHold(c.client, c.at, c.button, c.scale);
    EXPECT_EQ(held.width, c.held.width);
    EXPECT_EQ(held.height, c.held.height);
}

// The client area after the bars have taken their share; the button where
// the layout puts it, at its natural size; 8 units kept right of and below it.
INSTANTIATE_TEST_SUITE_P(
    Buttons, LayoutHoldTest,
    testing::Values(HoldCase{"EnglishOnGtk", {400, 353}, {264, 304}, {85, 34}, 1, {400, 353}},
                    HoldCase{"PolishOnGtk", {400, 353}, {264, 304}, {104, 34}, 1, {400, 353}},
                    // Just fits: 264 + 128 + 8 = 400, 304 + 34 + 8 = 346.
                    HoldCase{"EndsAtTheMargin", {400, 346}, {264, 304}, {128, 34}, 1, {400, 346}},
                    HoldCase{"OnePixelTooWide", {400, 353}, {264, 304}, {129, 34}, 1, {401, 353}},
                    HoldCase{"TooTall", {400, 340}, {264, 304}, {85, 34}, 1, {400, 346}},
                    HoldCase{"LongLabelAtTwice", {800, 721}, {528, 608}, {300, 84}, 2, {844, 721}},
                    HoldCase{"TallAtTwice", {800, 700}, {528, 608}, {98, 84}, 2, {800, 708}}),
    testsupport::CaseName());

} // namespace

namespace
{

// A window manager's frame of 2 x 26 px round the window, and the bars as
// GTK draws them at the standard text size.
constexpr layout::Chrome framed{47, {2, 26 + 47}};

struct FitCase
{
    const char* name;
    double wanted;
    layout::Size workArea;
    layout::Size button;
    double scale;
};

void PrintTo(const FitCase& c, std::ostream* os)
{
    *os << c.name;
}

class LayoutFitTest : public testing::TestWithParam<FitCase>
{
};

TEST_P(LayoutFitTest, StepsDownInQuartersUntilTheWindowFits)
{
    const FitCase& c = GetParam();
    EXPECT_DOUBLE_EQ(layout::ScaleToFit(c.wanted, c.workArea, framed, c.button), c.scale);
}

// The window is 400 x 400 units and its frame's 26 px, so at scale s it is
// 400 s + 2 wide and 400 s + 26 high unless the button needs more.
INSTANTIATE_TEST_SUITE_P(
    Screens, LayoutFitTest,
    testing::Values(
        // 1000 x 1026 and 900 x 926, 800 x 826 too high for 768 px; 700 x 726 fits.
        FitCase{"Text250On1024x768", 2.5, {1024, 768}, {115, 48}, 1.75},
        FitCase{"Text300On1024x768", 3, {1024, 768}, {135, 56}, 1.75},
        // 1200 x 1226 on a 1280 x 1024 screen with its panel: 900 x 926 fits.
        FitCase{"Text300On1280x1024", 3, {1280, 994}, {135, 56}, 2.25},
        FitCase{"FitsAsItIs", 1.5, {1920, 1050}, {100, 40}, 1.5},
        FitCase{"ExactlyTheWorkArea", 2, {802, 826}, {98, 42}, 2},
        // A label 700 px long: 264 s + 700 + 8 s wide, 972 px at 1 alone.
        FitCase{"LongLabelKeepsItsSize", 2, {1024, 768}, {700, 42}, 1},
        // Too small even at 1: the standard layout, never smaller.
        FitCase{"ScreenTooSmallForAny", 2, {640, 400}, {98, 42}, 1},
        FitCase{"NeverBelowTheStandard", 1, {320, 240}, {85, 34}, 1}),
    [](const testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

struct MinimumCase
{
    const char* name;
    double scale;
    layout::Size button;
    layout::Size minimum;
};

void PrintTo(const MinimumCase& c, std::ostream* os)
{
    *os << c.name;
}

class LayoutMinimumTest : public testing::TestWithParam<MinimumCase>
{
};

TEST_P(LayoutMinimumTest, HoldsThePanelAndTheButtonWithTheirMargins)
{
    const MinimumCase& c = GetParam();
    const layout::Size minimum = layout::MinimumClientAt(c.scale, c.button);
    EXPECT_EQ(minimum.width, c.minimum.width);
    EXPECT_EQ(minimum.height, c.minimum.height);
}

// The panel ends at 392 + 8 units across; the button at (264, 304) with 8
// units to spare on its right and below it.
INSTANTIATE_TEST_SUITE_P(Scales, LayoutMinimumTest,
                         testing::Values(MinimumCase{"Standard", 1, {85, 34}, {400, 346}},
                                         MinimumCase{"Double", 2, {98, 42}, {800, 666}},
                                         MinimumCase{"LongLabel", 1, {500, 34}, {772, 346}},
                                         MinimumCase{"TallButton", 1.5, {200, 120}, {608, 588}}),
                         [](const testing::TestParamInfo<MinimumCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
