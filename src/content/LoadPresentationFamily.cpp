/*
 * Fills the database with what the player reads, sees and hears, along with the cat's settings and
 * the store's rows. Each public loader opens one JSON file, reads its lists entry by entry, and
 * refuses duplicate keys and unknown names; where the game needs a row for every member of an
 * enumeration, RequireEveryMember runs after the loop. Unknown keys and fields are rejected only
 * after the known ones have been read. The cat and store loaders look items up in the database, so
 * they need the items loaded first, and corridor walls need the wall styles.
 */
#include "content/ContentLoaders.h"

#include <cctype>

namespace {

ScriptData ReadScript(const ContentEntry& entry)
{
    // Values in braces are evaluated from left to right, so they must stand in the order of the
    // struct's members, and the first bad one is the one reported.
    ScriptData line { entry.String("name"), entry.String("talk"), entry.Enum<Character>("character") };
    entry.RejectUnknownFields();
    return line;
}

// Each set is an ordered list of lines under one type. Sets are stored in the database and the
// dialogue table points at them, so they must not move as more are added.
void LoadDialogueSets(const ContentFile& file, ContentDatabase& content)
{
    const auto& list = file.List("dialogueSets");
    UniqueKeys<DialgoueType> types("dialogueSets");
    for (size_t i = 0; i < list.size(); ++i) {
        const ContentEntry entry(file, list[i], ContentEntry::LabelOf(list[i], "dialogueSets", i, "type"));
        DialogueSet set;
        set.type = entry.Enum<DialgoueType>("type");
        // Add gets the key and the entry's index, and refuses a type that an earlier entry has
        // used.
        types.Add(entry, "type", set.type, i);
        const auto& scripts = entry.Array("scripts");
        for (size_t s = 0; s < scripts.size(); ++s) {
            set.scripts.push_back(
                ReadScript(ContentEntry(file, scripts[s], entry.Label() + ", scripts[" + std::to_string(s) + "]")));
        }
        entry.RejectUnknownFields();
        content.dialogueSets.push_back(std::move(set));
        content.dialogueTable.dialogueSets.push_back(&content.dialogueSets.back());
    }
    // This can only run after the loop, when all types have been collected.
    RequireEveryMember(file, "dialogueSets", "type", types);
}

// Unlike the dialogue sets, these rows are stored in the table itself, so there is no second list
// to keep in step.
void LoadCatDialogues(const ContentFile& file, ContentDatabase& content)
{
    const auto& list = file.List("catDialogues");
    UniqueKeys<CatDialogueType> types("catDialogues");
    for (size_t i = 0; i < list.size(); ++i) {
        const ContentEntry entry(file, list[i], ContentEntry::LabelOf(list[i], "catDialogues", i, "type"));
        CatDialgoue lines { entry.Enum<CatDialogueType>("type"), entry.Strings("texts") };
        types.Add(entry, "type", lines.type, i);
        if (lines.texts.empty()) {
            entry.Fail("texts", "the speech bubble needs at least one line");
        }
        entry.RejectUnknownFields();
        content.catDialgoueTable.dialgoueTable.push_back(std::move(lines));
    }
    RequireEveryMember(file, "catDialogues", "type", types);
}

// Accepts "#FFA500" (7 characters) and "#FFA50080" (9 characters, with alpha), in upper or lower
// case. The short form "#FFF" has 4 characters and is refused.
bool IsHexColour(const std::string& text)
{
    // The length is tested first, so an empty text returns here and text[0] is never read from it.
    if (text.size() != 7 && text.size() != 9) {
        return false;
    }
    if (text[0] != '#') {
        return false;
    }
    for (size_t i = 1; i < text.size(); ++i) {
        // The cast matters because isxdigit is undefined for negative values, which a plain char
        // can hold for bytes outside ASCII.
        if (!std::isxdigit(static_cast<unsigned char>(text[i]))) {
            return false;
        }
    }
    return true;
}

// Must run before LoadCorridorWalls, which looks its styles up in the table filled here. There is
// no check that every WallType has a style.
void LoadWalls(const ContentFile& file, ContentDatabase& content)
{
    const auto& list = file.List("walls");
    UniqueKeys<WallType> types("walls");
    for (size_t i = 0; i < list.size(); ++i) {
        const ContentEntry entry(file, list[i], ContentEntry::LabelOf(list[i], "walls", i, "wallType"));
        WallSO style { entry.SpriteKey("sprite"), entry.Enum<WallType>("wallType"), entry.String("itemName"),
            entry.Bool("tiled", false) };
        types.Add(entry, "wallType", style.wallType, i);
        entry.RejectUnknownFields();
        content.wallStyles.push_back(std::move(style));
        // The table points into wallStyles, and corridor entries later copy that pointer, so the
        // stored styles must keep their addresses.
        content.wallTable.Table.push_back(&content.wallStyles.back());
    }
}

// Works as LoadWalls does, with FloorType as the key; here too a type may be left without a style.
void LoadFloors(const ContentFile& file, ContentDatabase& content)
{
    const auto& list = file.List("floors");
    UniqueKeys<FloorType> types("floors");
    for (size_t i = 0; i < list.size(); ++i) {
        const ContentEntry entry(file, list[i], ContentEntry::LabelOf(list[i], "floors", i, "floorType"));
        FloorSO style { entry.SpriteKey("sprite"), entry.Enum<FloorType>("floorType"), entry.String("itemName"),
            entry.Bool("tiled", false) };
        types.Add(entry, "floorType", style.floorType, i);
        entry.RejectUnknownFields();
        content.floorStyles.push_back(std::move(style));
        content.floorTable.Table.push_back(&content.floorStyles.back());
    }
}

// Maps a wall type to the wall style used for it in the corridor. Both are WallType names:
// wallType is the unique key, while corriderWall may name the same style in several entries.
void LoadCorridorWalls(const ContentFile& file, ContentDatabase& content)
{
    const auto& list = file.List("corridorWalls");
    UniqueKeys<WallType> types("corridorWalls");
    for (size_t i = 0; i < list.size(); ++i) {
        const ContentEntry entry(file, list[i], ContentEntry::LabelOf(list[i], "corridorWalls", i, "wallType"));
        CorriderWallSO corridor;
        corridor.wallType = entry.Enum<WallType>("wallType");
        types.Add(entry, "wallType", corridor.wallType, i);
        // The name is kept as text because the message below quotes it if the lookup finds
        // nothing.
        const std::string styleName = entry.String("corriderWall");
        corridor.corriderWall = content.wallTable.Get(entry.EnumNamed<WallType>("corriderWall", styleName));
        if (!corridor.corriderWall) {
            entry.Fail("corriderWall", "no wall style \"" + styleName + "\" in walls");
        }
        entry.RejectUnknownFields();
        // The row is copied into the table, but the style it points at remains owned by
        // wallStyles.
        content.corriderWallTable.Table.push_back(corridor);
    }
}

// Each goal needs its reward: the ladder walks both lists by one index.
void LoadClickGoals(const ContentEntry& goals, ContentDatabase& content)
{
    CatProductionTable& cat = content.catProduction;
    cat.rewardItem = &ItemField(goals, "rewardItem", content);
    const auto& counts = goals.Array("goalCounts");
    const auto& rewards = goals.Array("rewardAmounts");
    goals.RejectUnknownFields();
    // An empty list is refused before the lengths are compared, since two empty lists would pass
    // that test.
    if (counts.empty()) {
        goals.Fail("goalCounts", "needs at least one goal");
    }
    // The loop below uses the index of counts for rewards too, so the lengths must agree before it
    // starts. Three goals with two amounts stop here instead of reading past the end.
    if (rewards.size() != counts.size()) {
        goals.Fail("rewardAmounts", "needs one amount per goal (" + std::to_string(counts.size()) + ")");
    }
    for (size_t i = 0; i < counts.size(); ++i) {
        // The type is tested before the value is read, so a text or a fraction such as 2.5 gives
        // this message and not an error from the JSON library.
        if (!counts[i].is_number_integer() || counts[i].get<int64_t>() < 1) {
            goals.Fail("goalCounts", "entry " + std::to_string(i) + " must be a whole number of at least 1");
        }
        // A reward of 0 is allowed, while a goal must be at least 1.
        if (!rewards[i].is_number_integer() || rewards[i].get<int64_t>() < 0
            || rewards[i].get<int64_t>() > maxContentAmount) {
            goals.Fail("rewardAmounts",
                "entry " + std::to_string(i) + " must be a whole number from 0 to " + std::to_string(maxContentAmount));
        }
        // Goal and reward are added in the same pass, which keeps both lists equal in length.
        cat.goalCounts.push_back(counts[i].get<int32_t>());
        cat.rewardAmounts.push_back(rewards[i].get<int32_t>());
    }
}

}

void LoadDialogueFamily(const std::string& dir, ContentDatabase& content)
{
    const ContentFile file(dir, "dialogue.json");
    content.prologueText = file.Text("prologueText");
    // Only the presence of both markers is tested, not their order or how often they occur.
    for (const char* marker : { "[[start]]", "[[end]]" }) {
        if (content.prologueText.find(marker) == std::string::npos) {
            file.Fail("the file", "prologueText", std::string("the marker ") + marker + " is missing");
        }
    }
    content.endingText = file.Text("endingText");
    LoadDialogueSets(file, content);
    LoadCatDialogues(file, content);
    // Comes last, after both lists have been read from the same file.
    file.RejectUnknownKeys();
}

namespace {

// Reads one thing a tutorial step points at. Without an offset the margin is 0, which passes the
// check below.
OnBoardTargetRow LoadOnBoardTarget(const ContentFile& file, const nlohmann::json& value, const std::string& label)
{
    const ContentEntry entry(file, value, label);
    OnBoardTargetRow target { entry.String("key"), entry.Enum<OnBoardLocation>("onBoardLocation"),
        entry.Bool("circle", false), entry.Has("offset") ? entry.Float("offset") : 0.0f };
    // NONE can be read as a valid name, so it has to be refused by hand.
    if (target.onBoardLocation == OnBoardLocation::NONE)
        entry.Fail("onBoardLocation", "a target stands in the room (WORLD) or on the screen (UI)");
    if (target.offset < 0)
        entry.Fail("offset", "a margin cannot be negative");
    entry.RejectUnknownFields();
    return target;
}

// Reads two separate lists: the order in which steps run, and one row for each step type. The
// order may repeat a type or leave one out; the rows may do neither.
void LoadOnBoardingSteps(const ContentFile& file, OnBoardingSteps& steps)
{
    steps.DebugOnBoardPass = file.Flag("DebugOnBoardPass");
    const auto& order = file.List("onboardOrder");
    for (size_t i = 0; i < order.size(); ++i) {
        const std::string where = "onboardOrder[" + std::to_string(i) + "]";
        // Entries here are plain texts and not objects, so they are checked without a
        // ContentEntry. A value that is no text and a text that is no known name both give nullopt
        // and share one message.
        const auto type = order[i].is_string() ? EnumFromName<OnBoardType>(order[i].get<std::string>()) : std::nullopt;
        // The value is printed as JSON, so a number, an object or a misspelt name appears as it
        // was written.
        if (!type)
            file.Fail(where, "onboardOrder", "expected an OnBoardType name, found " + order[i].dump());
        steps.onboardOrder.push_back(*type);
    }
    const auto& list = file.List("steps");
    UniqueKeys<OnBoardType> types("steps");
    for (size_t i = 0; i < list.size(); ++i) {
        const ContentEntry entry(file, list[i], ContentEntry::LabelOf(list[i], "steps", i, "type"));
        OnBoardStepRow step { entry.Enum<OnBoardType>("type"), entry.Bool("tapExercise", false), {} };
        types.Add(entry, "type", step.type, i);
        const auto& objects = entry.OptionalArray("objects");
        for (size_t j = 0; j < objects.size(); ++j) {
            step.objects.push_back(
                LoadOnBoardTarget(file, objects[j], entry.Label() + ", objects[" + std::to_string(j) + "]"));
        }
        // A step is either the tap exercise or a list of targets. A step with neither is accepted.
        if (step.tapExercise && !step.objects.empty())
            entry.Fail("objects", "the tap exercise points at the cat, not at buttons");
        entry.RejectUnknownFields();
        steps.steps.push_back(std::move(step));
    }
    RequireEveryMember(file, "steps", "type", types);
}

} // namespace

// Fills the steps and the guide texts from one file, both keyed by OnBoardType.
void LoadOnBoardingFamily(const std::string& dir, ContentDatabase& content)
{
    const ContentFile file(dir, "onboarding.json");
    // The guides are fetched ahead of their loop, so that unknown keys can be rejected before any
    // guide is read.
    const auto& list = file.List("guides");
    LoadOnBoardingSteps(file, content.onBoardingSteps);
    file.RejectUnknownKeys();
    UniqueKeys<OnBoardType> keys("guides");
    for (size_t i = 0; i < list.size(); ++i) {
        const ContentEntry entry(file, list[i], ContentEntry::LabelOf(list[i], "guides", i, "Key"));
        OnBoardingTextRow row { entry.Enum<OnBoardType>("Key"), entry.String("OnBoardText") };
        keys.Add(entry, "Key", row.Key, i);
        entry.RejectUnknownFields();
        content.onBoardingGuideTable.Table.push_back(std::move(row));
    }
    // Together with the same check on the steps, this gives every OnBoardType both a row of
    // targets and a text.
    RequireEveryMember(file, "guides", "Key", keys);
}

// Takes one music clip and a list of sound effects, each keyed by the value the game plays it
// with.
void LoadSoundFamily(const std::string& dir, ContentDatabase& content)
{
    const ContentFile file(dir, "sounds.json");
    content.musicClip = file.Text("music");
    const auto& list = file.List("sfx");
    file.RejectUnknownKeys();
    UniqueKeys<AudioClipEnum> keys("sfx");
    for (size_t i = 0; i < list.size(); ++i) {
        const ContentEntry entry(file, list[i], ContentEntry::LabelOf(list[i], "sfx", i, "audioClipEnum"));
        SFXSO sound { entry.Enum<AudioClipEnum>("audioClipEnum"), entry.String("audioClip") };
        keys.Add(entry, "audioClipEnum", sound.audioClipEnum, i);
        entry.RejectUnknownFields();
        content.sfxTable.Table.push_back(std::move(sound));
    }
    // Playing a key without a sound fails, so every key needs one.
    RequireEveryMember(file, "sfx", "audioClipEnum", keys);
}

// Stores colours as text once their form has been checked. A ColorEnum member without a row is not
// reported here.
void LoadColorFamily(const std::string& dir, ContentDatabase& content)
{
    const ContentFile file(dir, "colors.json");
    const auto& list = file.List("colors");
    file.RejectUnknownKeys();
    UniqueKeys<ColorEnum> codes("colors");
    for (size_t i = 0; i < list.size(); ++i) {
        const ContentEntry entry(file, list[i], ContentEntry::LabelOf(list[i], "colors", i, "colorCode"));
        ColorDTO colour { entry.Enum<ColorEnum>("colorCode"), entry.String("HexCode") };
        codes.Add(entry, "colorCode", colour.colorCode, i);
        if (!IsHexColour(colour.HexCode)) {
            entry.Fail("HexCode", "expected #RRGGBB or #RRGGBBAA, found \"" + colour.HexCode + "\"");
        }
        entry.RejectUnknownFields();
        content.colorTable.Table.push_back(std::move(colour));
    }
}

// The order is fixed: corridor walls refer to wall styles by pointer, so with LoadWalls after them
// every lookup would fail.
void LoadStyleFamily(const std::string& dir, ContentDatabase& content)
{
    const ContentFile file(dir, "styles.json");
    LoadWalls(file, content);
    LoadFloors(file, content);
    LoadCorridorWalls(file, content);
    file.RejectUnknownKeys();
}

// Most settings stand at the top level of the file, so the root object itself is read as one
// entry. The items must already be loaded, because the reward for the click goals is looked up
// among them.
void LoadCatFamily(const std::string& dir, ContentDatabase& content)
{
    const ContentFile file(dir, "cat.json");
    const ContentEntry settings(file, file.Root(), "the file");
    CatProductionTable& cat = content.catProduction;
    cat.MaxItemCount = IntAtLeast(settings, "MaxItemCount", 1);
    cat.Ingredient = static_cast<int32_t>(settings.Enum<ItemType>("Ingredient"));
    cat.sleepAfterSeconds = settings.Float("sleepAfterSeconds");
    // Zero is refused along with negative values, so the cat cannot be set to sleep after no time
    // at all.
    if (cat.sleepAfterSeconds <= 0) {
        settings.Fail("sleepAfterSeconds", "must be more than 0");
    }
    cat.maxHelathNumber = IntAtLeast(settings, "maxHelathNumber", 1);
    // The nested object gets its own entry and rejects its own unknown fields; the check on
    // settings below covers the top level.
    LoadClickGoals(ContentEntry(file, settings.Field("clickGoals"), "clickGoals"), content);
    const auto& list = settings.Array("itemTimes");
    // Has to follow the read of itemTimes, the last field taken from the top level.
    settings.RejectUnknownFields();
    UniqueKeys<ItemTier> tiers("itemTimes");
    for (size_t i = 0; i < list.size(); ++i) {
        const ContentEntry entry(file, list[i], ContentEntry::LabelOf(list[i], "itemTimes", i, "itemTier"));
        ItemTierGauge gauge { entry.Enum<ItemTier>("itemTier"), entry.Float("gauge") };
        tiers.Add(entry, "itemTier", gauge.itemTier, i);
        if (gauge.gauge <= 0) {
            entry.Fail("gauge", "must be more than 0");
        }
        entry.RejectUnknownFields();
        cat.itemTimes.push_back(gauge);
    }
    // Every tier needs a gauge, and UniqueKeys has already ensured that none has two.
    RequireEveryMember(file, "itemTimes", "itemTier", tiers);
}

// Builds the store's rows in the order of the file, with each item sold in one row at most.
void LoadStoreFamily(const std::string& dir, ContentDatabase& content)
{
    const ContentFile file(dir, "store.json");
    const auto& list = file.List("rows");
    file.RejectUnknownKeys();
    // A save restores into, and writes back, only the rows built from this list;
    // with no row the next save would write an empty list over the saved ones.
    if (list.empty()) {
        file.Fail("the file", "rows", "the store needs at least one row");
    }
    UniqueKeys<ItemType> items("rows");
    for (size_t i = 0; i < list.size(); ++i) {
        const ContentEntry entry(file, list[i], ContentEntry::LabelOf(list[i], "rows", i, "itemSO"));
        StoreRowDefinition row;
        row.itemSO = &ItemField(entry, "itemSO", content);
        // The key is taken from the item that was found, so the lookup has to come first.
        items.Add(entry, "itemSO", row.itemSO->itemType, i);
        // A price of 0 is refused, so nothing in the store is free.
        row.price = IntAtLeast(entry, "price", 1);
        row.Opend = entry.Bool("Opend");
        row.alramText = entry.String("alramText");
        entry.RejectUnknownFields();
        content.storeRows.rows.push_back(std::move(row));
    }
}
