#include "HeadlessGame.h"

namespace {

// The soak script reads the cat's item pool from the state answer: it must
// follow the items the cat drops and the player collects.
class ItemPoolStateTest : public HeadlessGame {
protected:
    nlohmann::json Pool() { return Ok(R"({"cmd":"state"})")["itemPool"]; }
};

TEST_F(ItemPoolStateTest, FollowsDropsAndPickups)
{
    Launch();
    Ok(R"({"cmd":"step","seconds":1})");
    const nlohmann::json before = Pool();
    ASSERT_TRUE(before.is_object());
    EXPECT_EQ(before["taken"], 0);
    EXPECT_EQ(before["onFloor"], 0);
    EXPECT_LE(before["made"].get<int>(), before["maxSize"].get<int>());
    EXPECT_GT(before["floorLimit"].get<int>(), 0);

    // Each tap fills the cat's gauge a little; the item drops a moment after it is full.
    nlohmann::json dropped = Pool();
    for (int tap = 0; tap < 20 && dropped["onFloor"] == 0; ++tap) {
        Ok(R"({"cmd":"tap","name":"Cat"})");
        Ok(R"({"cmd":"step","seconds":0.5})");
        dropped = Pool();
    }
    EXPECT_EQ(dropped["taken"], 1);
    EXPECT_EQ(dropped["onFloor"], 1);
    EXPECT_EQ(dropped["made"], before["made"]);

    Ok(R"({"cmd":"tap","name":"CatItemHolder item"})");
    Ok(R"({"cmd":"step","seconds":2})");
    const nlohmann::json collected = Pool();
    EXPECT_EQ(collected["taken"], 0);
    EXPECT_EQ(collected["onFloor"], 0);
}

}
