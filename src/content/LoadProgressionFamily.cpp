/*
 * Loads levels, quests, room rewards and furniture sets: what the player works towards and what is
 * given in return. Rewards are stored as pointers to items and recipes already in the database, so
 * both families must be loaded before these. Single entries are read by the helpers, while the
 * loaders keep track of duplicate keys and then check whole lists, for example that no level is
 * missing and that the experience asked keeps rising.
 */
#include "content/ContentLoaders.h"
#include "content/FirstMatch.h"

namespace {

// The game ends at this level; every level up to it needs a row.
constexpr int32_t lastLevel = 8;

// Reads a list of names into enumeration values, keeping their order and any repeats. The
// element's position goes into the field name, so an error points at "reward_ItemPools[1]" and not
// just at the list.
template <typename E>
std::vector<E> EnumList(const ContentEntry& entry, std::string_view field)
{
    std::vector<E> values;
    const auto& list = entry.OptionalArray(field);
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string element = std::string(field) + "[" + std::to_string(i) + "]";
        if (!list[i].is_string()) {
            entry.Fail(element, "expected a text, found " + JsonKind(list[i]));
        }
        values.push_back(entry.EnumNamed<E>(element, list[i].get<std::string>()));
    }
    return values;
}

// RecipeList expects the field to be there, so Has is asked first; an entry without it simply
// gives no recipes.
std::vector<Reward_Recipe> RecipeRewards(const ContentEntry& entry, std::string_view field,
    const ContentDatabase& content)
{
    std::vector<Reward_Recipe> rewards;
    if (entry.Has(field)) {
        for (const RecipeSO* recipe : RecipeList(entry, field, content)) {
            rewards.push_back({ recipe });
        }
    }
    return rewards;
}

// Reads one row without comparing it with others. Duplicates, gaps and falling thresholds are
// found by LoadLevelFamily, which also rejects unknown fields.
LevelExpAndReward ReadLevel(const ContentEntry& entry, const ContentDatabase& content)
{
    LevelExpAndReward row;
    row.Level = IntAtLeast(entry, "Level", 1);
    row.exp = IntAtLeast(entry, "exp", 1);
    row.levelReward_Items = RewardItems(entry, "levelReward_Items", content);
    row.levelReward_Recipes = RecipeRewards(entry, "levelReward_Recipes", content);
    for (CraftTableType type : EnumList<CraftTableType>(entry, "levelReward_WorkBench")) {
        row.levelReward_WorkBench.push_back({ type });
    }
    return row;
}

// Whether a quest has a target item depends on its kind, so one field is either required or
// forbidden. Unlike ReadLevel, this rejects unknown fields itself.
Quest ReadQuest(const ContentEntry& entry, const ContentDatabase& content)
{
    Quest quest;
    quest.id = IntAtLeast(entry, "id", 1);
    quest.type = entry.Enum<QuestType>("type");
    quest.behavior = entry.Enum<QuestBehavior>("behavior");
    // The quest answers this from its own values, so type and behavior must be filled in before
    // the call.
    if (!quest.MyVisibleFunction()) {
        // A true answer above means no target: targetSO is then not set here, and naming one in
        // the file is an error.
        quest.targetSO = &ItemField(entry, "targetSO", content);
    } else if (entry.Has("targetSO")) {
        entry.Fail("targetSO", "a " + std::string(EnumToName(quest.behavior)) + " quest has no target item");
    }
    quest.workBenchType = entry.Enum<CraftTableType>("workBenchType", CraftTableType::Wood_WorkBench);
    quest.roomType = entry.Enum<RoomType>("roomType", RoomType::Room);
    quest.required = IntAtLeast(entry, "required", 1);
    // A quest may give 0 experience, though its required count must be at least 1.
    quest.exp = IntAtLeast(entry, "exp", 0);
    quest.questReward_Items = RewardItems(entry, "questReward_Items", content);
    entry.RejectUnknownFields();
    return quest;
}

QuestSet ReadQuestSet(const ContentEntry& entry, const ContentDatabase& content)
{
    QuestSet set;
    set.questSetType = entry.Enum<QuestSetType>("questSetType");
    set.QuestName = entry.String("QuestName");
    const auto& list = entry.Array("quests");
    if (list.empty()) {
        entry.Fail("quests", "a quest set needs at least one quest");
    }
    // Created anew for each set, so ids are unique only within their set: two sets may both have a
    // quest 1.
    UniqueKeys<int32_t> ids("quests");
    for (size_t i = 0; i < list.size(); ++i) {
        const ContentEntry quest(entry.File(), list[i], entry.Label() + ", quests[" + std::to_string(i) + "]");
        set.quests.push_back(ReadQuest(quest, content));
        // The quest has been moved into the set by now, so its id is read back from there.
        ids.Add(quest, "id", set.quests.back().id, i);
    }
    return set;
}

// Each level asks more experience than the one below it, as the sets grow; a
// threshold that does not rise is a slip in the table (a dropped digit would let
// a whole set's level pass after a quest or two).
void RejectFallingThresholds(const ContentFile& file, const nlohmann::json& list, const LevelExpTable& table)
{
    for (size_t i = 0; i < table.Table.size(); ++i) {
        const LevelExpAndReward& row = table.Table[i];
        // Rows may stand in any order, so the level below is searched for by number, not taken
        // from the previous row. Level 1 has none, and neither does a level above a gap; both
        // pass.
        const LevelExpAndReward* below = FirstMatch(table.Table,
            [&row](const LevelExpAndReward& other) { return other.Level == row.Level - 1; });
        // Equal values fail too. If level 3 asks 500 and level 4 asks 60, then 60 <= 500 and level
        // 4 is reported.
        if (below && row.exp <= below->exp) {
            // Each list entry added one row to the table, so index i leads back to the JSON the
            // row came from and gives the error its label.
            ContentEntry(file, list[i], ContentEntry::LabelOf(list[i], "levels", i, "Level"))
                .Fail("exp",
                    "must be more than level " + std::to_string(below->Level) + "'s " + std::to_string(below->exp)
                        + ", found " + std::to_string(row.exp));
        }
    }
}

// Sets are stored in the database and the table points at them. Every QuestSetType must have a
// set, and only one.
void LoadQuestSets(const ContentFile& file, ContentDatabase& content)
{
    const auto& list = file.List("questSets");
    UniqueKeys<QuestSetType> types("questSets");
    for (size_t i = 0; i < list.size(); ++i) {
        const ContentEntry entry(file, list[i], ContentEntry::LabelOf(list[i], "questSets", i, "questSetType"));
        QuestSet set = ReadQuestSet(entry, content);
        entry.RejectUnknownFields();
        types.Add(entry, "questSetType", set.questSetType, i);
        content.questSets.push_back(std::move(set));
        content.questSetTable.Table.push_back(&content.questSets.back());
    }
    RequireEveryMember(file, "questSets", "questSetType", types);
}

// One text for each behavior, shared by all quests that have it, which is why each behavior needs
// a row.
void LoadQuestTexts(const ContentFile& file, ContentDatabase& content)
{
    const auto& list = file.List("questTexts");
    UniqueKeys<QuestBehavior> behaviors("questTexts");
    for (size_t i = 0; i < list.size(); ++i) {
        const ContentEntry entry(file, list[i], ContentEntry::LabelOf(list[i], "questTexts", i, "questBehavior"));
        const auto behavior = entry.Enum<QuestBehavior>("questBehavior");
        behaviors.Add(entry, "questBehavior", behavior, i);
        content.questTextTable.table.push_back({ behavior, entry.String("questText") });
        entry.RejectUnknownFields();
    }
    RequireEveryMember(file, "questTexts", "questBehavior", behaviors);
}

}

// Checks in three stages: each row by itself with its number unique, then that no level is
// missing, then that the experience rises.
void LoadLevelFamily(const std::string& dir, ContentDatabase& content)
{
    const ContentFile file(dir, "levels.json");
    const auto& list = file.List("levels");
    file.RejectUnknownKeys();
    UniqueKeys<int32_t> levels("levels");
    for (size_t i = 0; i < list.size(); ++i) {
        const ContentEntry entry(file, list[i], ContentEntry::LabelOf(list[i], "levels", i, "Level"));
        content.levelExpTable.Table.push_back(ReadLevel(entry, content));
        entry.RejectUnknownFields();
        levels.Add(entry, "Level", content.levelExpTable.Table.back().Level, i);
    }
    // Only levels 1 to 8 are demanded; a row for level 9 would still be accepted.
    for (int32_t level = 1; level <= lastLevel; ++level) {
        if (!levels.Contains(level)) {
            file.Fail("levels", "Level", "no row for level " + std::to_string(level));
        }
    }
    // Runs after duplicates have been refused, so at most one row matches as the level below.
    RejectFallingThresholds(file, list, content.levelExpTable);
}

// Rooms without an entry are not reported, so a room may have no reward. All four kinds of reward
// are read independently of each other.
void LoadRoomRewardFamily(const std::string& dir, ContentDatabase& content)
{
    const ContentFile file(dir, "room_rewards.json");
    const auto& list = file.List("roomRewards");
    file.RejectUnknownKeys();
    UniqueKeys<RoomType> rooms("roomRewards");
    for (size_t i = 0; i < list.size(); ++i) {
        const ContentEntry entry(file, list[i], ContentEntry::LabelOf(list[i], "roomRewards", i, "roomType"));
        RoomReward reward;
        reward.roomType = entry.Enum<RoomType>("roomType");
        rooms.Add(entry, "roomType", reward.roomType, i);
        reward.reward_Items = RewardItems(entry, "reward_Items", content);
        reward.reward_Recipes = RecipeRewards(entry, "reward_Recipes", content);
        reward.reward_WorkBenches = EnumList<CraftTableType>(entry, "reward_WorkBenches");
        reward.reward_ItemPools = EnumList<ItemPoolStage>(entry, "reward_ItemPools");
        entry.RejectUnknownFields();
        content.unLockRoomRewardTable.Table.push_back(std::move(reward));
    }
}

// Sets and texts share one file, so unknown keys can be rejected only after both have been read.
void LoadQuestFamily(const std::string& dir, ContentDatabase& content)
{
    const ContentFile file(dir, "quests.json");
    LoadQuestSets(file, content);
    LoadQuestTexts(file, content);
    file.RejectUnknownKeys();
}

// Builds two lists side by side: the furniture of each set and the recipes that make it.
void LoadFurnitureSetFamily(const std::string& dir, ContentDatabase& content)
{
    const ContentFile file(dir, "furniture_sets.json");
    const auto& list = file.List("furnitureSets");
    file.RejectUnknownKeys();
    UniqueKeys<int32_t> numbers("furnitureSets");
    // Declared outside the loop so that it spans all sets: a piece of furniture can be neither in
    // two sets nor twice in one.
    UniqueKeys<ItemType> furnitures("furnitures of furnitureSets");
    for (size_t i = 0; i < list.size(); ++i) {
        const ContentEntry entry(file, list[i], ContentEntry::LabelOf(list[i], "furnitureSets", i, "SET"));
        FurnitureSet set;
        set.SET = entry.Int("SET");
        numbers.Add(entry, "SET", set.SET, i);
        SetRecipeSO recipes;
        const auto& names = entry.Array("furnitures");
        for (size_t f = 0; f < names.size(); ++f) {
            const std::string field = "furnitures[" + std::to_string(f) + "]";
            if (!names[f].is_string()) {
                entry.Fail(field, "expected a text, found " + JsonKind(names[f]));
            }
            const ItemSO& item = ItemNamed(entry, field, content, names[f].get<std::string>());
            furnitures.Add(entry, field, item.itemType, i);
            set.furnitures.push_back(&item);
            // The same name is looked up a second time, now as a product, so each piece needs a
            // recipe as well as an item. Recipe f makes furniture f.
            recipes.recipes.push_back(&RecipeNamed(entry, field, content, names[f].get<std::string>()));
        }
        entry.RejectUnknownFields();
        content.furnitureSets.push_back(std::move(set));
        content.furnitureSetTable.Table.push_back(&content.furnitureSets.back());
        // Added once for each set, so setRecipes[i] belongs to furnitureSets[i]; skipping one of
        // the two would shift all later pairs.
        content.setRecipes.push_back(std::move(recipes));
    }
}
