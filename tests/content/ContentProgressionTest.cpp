/*
 * Checks on the real content that the game can be played through in order and that the tutorial's
 * coins are enough. Progress carries the state of one imagined player: pool stage, active
 * workbenches, known recipes and granted items. The first test raises it set by set, applying
 * level and room rewards before CheckSet judges what can be made or obtained. That order matters,
 * because each check sees just what earlier steps unlocked. The second test adds up store prices
 * directly, without Progress.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "content/LoadContent.h"
#include "platform/storage/ResourceRoot.h"

namespace {

// Walks the game's order of play over the real content, with what the player can
// get at each moment: store rows open from the start or opened by the pool stage,
// the cat's ingredient pool, and recipes known at activated workbenches.
class Progress {
public:
    // The wood workbench and its initial recipes are there from the start. Rewards of the level 1
    // row are not applied by this walk, since the first LevelUpTo call is for level 2.
    explicit Progress(const ContentDatabase& content)
        : content(content)
    {
        ActivateWorkBench(CraftTableType::Wood_WorkBench);
    }

    void LevelUpTo(int32_t level)
    {
        const LevelExpAndReward* row = content.levelExpTable.Get(level);
        ASSERT_NE(row, nullptr);
        for (const Reward_Item& reward : row->levelReward_Items) {
            granted.insert(reward.itemSO->itemType);
        }
        // Recipes are paid before the workbenches of the same row.
        for (const Reward_Recipe& reward : row->levelReward_Recipes) {
            // A recipe for a bench that this same row activates fails here, because the benches
            // are added only in the loop below.
            EXPECT_TRUE(benches.contains(reward.recipeSO->workBenchType)) << "level " << level;
            known.insert(reward.recipeSO);
        }
        for (const Reward_WorkBench& reward : row->levelReward_WorkBench) {
            ActivateWorkBench(reward.workBenchType);
        }
        if (level == 3) {
            stage = ItemPoolStage::Soil;
        }
    }

    void OpenLivingRoom()
    {
        EXPECT_TRUE(granted.contains(ItemType::Key)) << "the living room's lock asks for a key";
        const RoomReward reward = content.unLockRoomRewardTable.Get(RoomType::LivingRoom);
        for (CraftTableType type : reward.reward_WorkBenches) {
            ActivateWorkBench(type);
        }
        // The stage moves on only after the room's workbenches are active; from here both soil and
        // wool count as sold, and the cat's pool is at its widest.
        stage = ItemPoolStage::Wool;
    }

    bool Sold(ItemType type) const
    {
        const StoreRowDefinition* row = content.storeRows.Get(type);
        if (!row) {
            return false;
        }
        // A closed row can still sell: soil from the Soil stage onwards, including the Wool stage,
        // and wool only at the Wool stage. An item without a row is not sold at all.
        return row->Opend || (type == ItemType::Soil && stage >= ItemPoolStage::Soil)
            || (type == ItemType::Wool && stage == ItemPoolStage::Wool);
    }

    bool DroppedByCat(ItemType type) const
    {
        // The pool is a run of consecutive item numbers starting at the first ingredient. A stage
        // numbered 1 gives count 2, so first and first + 1 drop while first + 2 does not;
        // reordering the stages or the item numbers changes the result.
        const int32_t first = content.catProduction.Ingredient;
        const int32_t count = static_cast<int32_t>(stage) + 1;
        return static_cast<int32_t>(type) >= first && static_cast<int32_t>(type) < first + count;
    }

    bool Craftable(const ItemSO* item) const
    {
        const RecipeSO* recipe = content.recipeTable.Get(item);
        if (!recipe || !known.contains(recipe) || !benches.contains(recipe->workBenchType)) {
            return false;
        }
        // Craftable and Obtainable call each other down the ingredient chain until an item is sold
        // or dropped. This ends only if no recipe leads back to itself. Amounts and the recipe's
        // money cost play no part.
        for (const RecipeIngredient& ingredient : recipe->recipeIngredients) {
            if (!Obtainable(ingredient.requestItem)) {
                return false;
            }
        }
        return true;
    }

    bool Obtainable(const ItemSO* item) const
    {
        return Sold(item->itemType) || DroppedByCat(item->itemType) || Craftable(item);
    }

    // Checks the furniture first, then the quests, and only then learns the furniture's recipes. A
    // craft quest of this set therefore cannot lean on a recipe that its own repairs would teach.
    void CheckSet(int32_t number)
    {
        const FurnitureSet* set = content.furnitureSetTable.Get(number);
        ASSERT_NE(set, nullptr);
        for (const ItemSO* furniture : set->furnitures) {
            const RecipeSO* recipe = content.recipeTable.Get(furniture);
            ASSERT_NE(recipe, nullptr);
            // Repairing teaches the recipe, which needs its workbench active.
            EXPECT_TRUE(benches.contains(recipe->workBenchType)) << furniture->itemName;
            for (const RecipeIngredient& ingredient : recipe->recipeIngredients) {
                EXPECT_TRUE(Obtainable(ingredient.requestItem))
                    << furniture->itemName << " needs " << ingredient.requestItem->itemName;
            }
        }
        // Sets are numbered from 1 and quest set types from 0, so set 5 is paired with type 4.
        for (const Quest& quest : content.questSetTable.Get(static_cast<QuestSetType>(number - 1))->quests) {
            CheckQuest(quest, *set);
        }
        for (const ItemSO* furniture : set->furnitures) {
            known.insert(content.recipeTable.Get(furniture));
        }
    }

private:
    void ActivateWorkBench(CraftTableType type)
    {
        benches.insert(type);
        for (const RecipeSO* recipe : content.intialRecipeTable.Get(type)) {
            known.insert(recipe);
        }
    }

    void CheckQuest(const Quest& quest, const FurnitureSet& set) const
    {
        const std::string what = std::string(EnumToName(quest.behavior)) + " quest " + std::to_string(quest.id);
        switch (quest.behavior) {
        case QuestBehavior::Clean:
            // Cleaning needs no item, recipe or workbench, so there is nothing to judge against
            // the player's progress.
            break;
        case QuestBehavior::Repair:
            // Definitions are compared by address, so the target must be the very ItemSO that the
            // furniture set points to.
            EXPECT_NE(std::find(set.furnitures.begin(), set.furnitures.end(), quest.targetSO), set.furnitures.end())
                << what;
            break;
        case QuestBehavior::Craft:
            EXPECT_TRUE(Craftable(quest.targetSO)) << what;
            break;
        case QuestBehavior::Buy:
            EXPECT_TRUE(Sold(quest.targetSO->itemType)) << what;
            break;
        case QuestBehavior::Obtain:
            EXPECT_TRUE(DroppedByCat(quest.targetSO->itemType)) << what;
            break;
        case QuestBehavior::Deliver:
            EXPECT_TRUE(Obtainable(quest.targetSO)) << what;
            break;
        default:
            // A new behaviour fails the test until it gets a case that says how it can be
            // fulfilled.
            ADD_FAILURE() << what << ": nothing in the game counts this behaviour";
        }
    }

    // Held by reference, and the recipe pointers in known come from it too, so the database must
    // outlive this object.
    const ContentDatabase& content;
    ItemPoolStage stage = ItemPoolStage::Wood;
    std::set<CraftTableType> benches;
    std::set<const RecipeSO*> known;
    std::set<ItemType> granted;
};

}

TEST(ContentProgression, EveryFurnitureAndQuestCanBeDoneWhenItsSetOpens)
{
    const ContentDatabase content = LoadContent(ResourceRoot::File("content"));
    Progress progress(content);
    for (int32_t set = 1; set <= 7; ++set) {
        SCOPED_TRACE("furniture set " + std::to_string(set));
        if (set > 1) {
            progress.LevelUpTo(set);
        }
        if (set == 5) {
            // Comes after the level 5 rewards, because the key must have been granted by then, and
            // before set 5 is checked, because its recipes may need the room's workbenches.
            progress.OpenLivingRoom();
        }
        progress.CheckSet(set);
    }
}

// The tutorial gives 51 coins for the store step and then asks for a repair and a craft.
TEST(ContentProgression, TheTutorialRepairAndCraftFitTheTutorialGift)
{
    const ContentDatabase content = LoadContent(ResourceRoot::File("content"));
    // The tutorial's 51 coins buy the first furniture's ingredients and then
    // those of the first wood recipe, which the craft step asks for next: a
    // repair takes exactly what its recipe lists, so nothing of it is left over.
    const RecipeSO* first = content.recipeTable.Get(content.furnitureSetTable.Get(1)->furnitures.front());
    const RecipeSO* craft = content.intialRecipeTable.Get(CraftTableType::Wood_WorkBench).front();
    // With no money cost in either recipe, the sum of ingredient prices below is the whole bill.
    EXPECT_EQ(first->requiredMoney, 0);
    EXPECT_EQ(craft->requiredMoney, 0);
    int32_t price = 0;
    for (const RecipeSO* recipe : { first, craft }) {
        for (const RecipeIngredient& ingredient : recipe->recipeIngredients) {
            const StoreRowDefinition* row = content.storeRows.Get(ingredient.requestItem->itemType);
            ASSERT_NE(row, nullptr) << ingredient.requestItem->itemName;
            ASSERT_TRUE(row->Opend);
            // The price is for one piece: 3 pieces at 4 coins would add 12. An ingredient used by
            // both recipes is counted for each.
            price += row->price * ingredient.requiredAmount;
        }
    }
    EXPECT_LE(price, 51);
}
