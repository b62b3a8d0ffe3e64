/*
 * Checks where BesideAndInside puts the centre of a box next to a point. It prefers the right
 * side, falls back to the left, and then pulls the box inside the area less its insets.
 */
#include <gtest/gtest.h>

#include "house/ScreenPlacement.h"

namespace {

// A 2000 x 1000 area (from its centre, y up) with a 200-unit hud band along
// the top and 20 units elsewhere; a 400 x 300 box placed 100 units beside a point.
constexpr Vector2 Area { 2000, 1000 };
constexpr Vector2 Box { 400, 300 };
constexpr float Gap = 100;
constexpr ScreenInsets Insets { 20, 20, 200, 20 };

struct Case {
    const char* where;
    Vector2 point;
    Vector2 centre;
};

// For the point at x 800 the right side would give 800 + 100 + 200 = 1100, beyond the limit of
// 1000 - 20 - 200 = 780, so the box goes left to 500. For x 1300 the left side gives 1000, which
// is pulled in to 780.
TEST(ScreenPlacement, TheBoxGoesBesideThePointAndStaysWhollyInsideTheAreaLessItsInsets)
{
    const Case cases[] = {
        { "in the open: right of the point, level with it", { 0, 0 }, { 300, 0 } },
        { "near the right edge: left of the point", { 800, 0 }, { 500, 0 } },
        { "under the hud band: pushed down below it", { 0, 450 }, { 300, 150 } },
        { "at the bottom: pushed up", { -900, -480 }, { -600, -330 } },
        { "off the left edge: pulled in", { -1300, 0 }, { -780, 0 } },
        { "off the right edge: pulled in on the left", { 1300, 0 }, { 780, 0 } },
    };
    for (const Case& c : cases) {
        const Vector2 centre = BesideAndInside(c.point, Box, Area, Gap, Insets);
        EXPECT_FLOAT_EQ(centre.x, c.centre.x) << c.where;
        EXPECT_FLOAT_EQ(centre.y, c.centre.y) << c.where;
        EXPECT_GE(centre.x - Box.x / 2, -Area.x / 2 + Insets.left) << c.where;
        EXPECT_LE(centre.x + Box.x / 2, Area.x / 2 - Insets.right) << c.where;
        EXPECT_GE(centre.y - Box.y / 2, -Area.y / 2 + Insets.bottom) << c.where;
        EXPECT_LE(centre.y + Box.y / 2, Area.y / 2 - Insets.top) << c.where;
    }
}

TEST(ScreenPlacement, ABoxTallerThanTheRoomLeftIsCentredInIt)
{
    const Vector2 centre = BesideAndInside({ 0, 400 }, { 400, 900 }, Area, Gap, Insets);
    // The free height runs from -480 to 300, which is 780 units for a box of 900, so the box is
    // centred at -90.
    EXPECT_FLOAT_EQ(centre.y, (-480.0f + 300.0f) / 2);
}

} // namespace
