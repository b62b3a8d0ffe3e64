/*
 * Checks which ids a Player gives to placed furniture, how entries are removed by id, and how the
 * tutorial flags report their milestones. Each test builds its own PlayerFixture and drives the
 * player directly. Ids reads the furniture list back in stored order, so whole lists can be
 * compared.
 */
#include "PlayerFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> Ids(const Player& player)
{
    std::vector<int> ids;
    for (const PlayerDeco& deco : player.playerFurnitures)
        ids.push_back(deco.id);
    return ids;
}

TEST(PlayerDeco, NewIdsAreTheCountUnlessTakenThenTheSmallestFreeOne)
{
    PlayerFixture f;
    f.player->AddConstDeco({ 1, 2, 0 }, ItemType::Cat, -1);
    f.player->AddConstDeco({ 3, 2, 0 }, ItemType::Girl, -2);
    // Two entries are stored and id 2 is free, so the count itself becomes the id; the next call
    // counts three entries and takes 3.
    EXPECT_EQ(f.player->AddDeco({ 0, 0, 0 }, ItemType::Room_Chair), 2);
    EXPECT_EQ(f.player->AddDeco({ 0, 0, 0 }, ItemType::Room_Desk), 3);
    f.player->RemoveDeco(-1);
    // Three entries, and id 3 is taken: the smallest free id is 0.
    EXPECT_EQ(f.player->AddDeco({ 5, 1, 0 }, ItemType::Room_Bed), 0);
    // Removing -1 keeps the order of the rest and the new entry goes to the end, which the back()
    // below relies on.
    EXPECT_EQ(Ids(*f.player), std::vector<int>({ -2, 2, 3, 0 }));
    const PlayerDeco& bed = f.player->playerFurnitures.back();
    EXPECT_EQ(bed.itemType, ItemType::Room_Bed);
    EXPECT_EQ(bed.position, Vector3({ 5, 1, 0 }));
}

TEST(PlayerDeco, RemovingAnUnknownIdChangesNothing)
{
    PlayerFixture f;
    f.player->AddDeco({}, ItemType::Room_Chair);
    f.player->RemoveDeco(7);
    EXPECT_EQ(Ids(*f.player), std::vector<int>({ 0 }));
}

struct MilestoneProbe : TutorialMilestoneSink {
    std::vector<int> sent;
    void TrackCompleteTutorial1() override { sent.push_back(1); }
    void TrackCompleteTutorial3() override { sent.push_back(3); }
};

TEST(PlayerTutorialFlags, EachFlagIsSetOnceAndItsMilestoneSentOnce)
{
    PlayerFixture f;
    MilestoneProbe probe;
    f.player->analytics = &probe;
    // The second round repeats every save, so a milestone sent again would make the recorded list
    // longer than { 1, 3 }.
    for (int round = 0; round < 2; ++round) {
        f.player->SaveOnBoard1();
        f.player->SaveOnBoard2();
        f.player->SaveOnBoard3();
    }
    EXPECT_TRUE(f.player->onboard1);
    EXPECT_TRUE(f.player->onboard2);
    EXPECT_TRUE(f.player->onboard3);
    EXPECT_EQ(probe.sent, std::vector<int>({ 1, 3 }));
}

} // namespace
