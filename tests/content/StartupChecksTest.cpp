/*
 * Runs GameContent::Load on a private copy of the game's resources, once intact and then once for
 * each way of breaking them. A broken case changes one or two files through Resources, loads, and
 * expects a ContentError whose text leads to the faulty file, entry and field and also stands in
 * the log. The cases are rows of a table that feeds a single parameterised test, so a new check
 * needs a new row and no new test body. Loading changes the sprite manifest and the audio system,
 * which outlive a test, so both are put back afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "TempFolder.h"
#include "app/assembly/GameContent.h"
#include "content/ContentError.h"
#include "platform/Log.h"
#include "platform/audio/AudioSystem.h"
#include "platform/render/SpriteManifest.h"
#include "platform/storage/ResourceRoot.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A resource folder of its own: a copy of content/ and of the manifest, with
// the real pictures and sounds linked in. The cases only write beside the
// links (art/<name>), never through them.
class Resources {
public:
    // The order matters: art/ has to exist before the manifest and the links can be placed in it.
    // The link targets are made canonical because a relative target would be resolved from the
    // folder holding the link, not from the working directory.
    Resources()
    {
        const fs::path real = ResourceRoot::Path();
        fs::copy(real / "content", dir / "content", fs::copy_options::recursive);
        fs::create_directory(dir / "art");
        fs::copy_file(real / "art/manifest.json", dir / "art/manifest.json");
        fs::create_directory_symlink(fs::canonical(real / "art/svg"), dir / "art/svg");
        fs::create_directory_symlink(fs::canonical(real / "art/sounds"), dir / "art/sounds");
    }

    void Write(const std::string& file, const std::string& text) const
    {
        // The stream is a temporary, so it is closed and flushed at the end of this statement and
        // a load that follows sees the full text. Binary mode keeps the bytes as given, and an
        // existing file is replaced entirely.
        std::ofstream(dir / file, std::ios::binary | std::ios::trunc) << text;
    }
    // Parses the file, lets the callback alter the tree in place and writes it back. The result is
    // well-formed JSON with one value per key, so malformed text and repeated keys have to be made
    // with Write or Replace instead.
    void Edit(const std::string& file, const std::function<void(json&)>& change) const
    {
        std::ifstream stream(dir / file);
        json root = json::parse(stream);
        change(root);
        Write(file, root.dump(2));
    }
    // Works on the raw text and changes the first match only, which allows faults a parsed tree
    // cannot hold, such as the same key twice. Text that is not found throws, so a case whose
    // assumption about the real file no longer holds says so instead of loading unchanged
    // resources.
    void Replace(const std::string& file, const std::string& find, const std::string& replace) const
    {
        std::ifstream stream(dir / file);
        std::string text { std::istreambuf_iterator<char>(stream), {} };
        const size_t at = text.find(find);
        if (at == std::string::npos)
            throw std::runtime_error("the real " + file + " has no " + find);
        Write(file, text.replace(at, find.size(), replace));
    }
    void Remove(const std::string& file) const { fs::remove(dir / file); }
    std::string Dir() const { return dir.string(); }

private:
    // Has to stay above dir: members are initialised in order of declaration, and dir is a
    // reference to this folder's path.
    TempFolder folder { "resources" };
    const fs::path& dir = folder.Path();
};

// Finds a slot by its item, so a case need not know the room, set and slot numbers. The reference
// points into the given tree, so assigning through it edits the house that Edit then writes. With
// several matches the first one is returned.
json& SlotOf(json& house, const std::string& item)
{
    for (json& room : house["rooms"])
        for (json& set : room["sets"])
            for (json& slot : set["furnitures"])
                if (slot["item"] == item)
                    return slot;
    throw std::runtime_error("the real house has no slot for " + item);
}

// One row of the table: how to damage a fresh copy and what the refusal must say. The name becomes
// part of the test's name, so it must be unique and made of letters, digits and underscores.
struct BrokenResources {
    const char* name;
    std::function<void(const Resources&)> breakIt;
    // Parts of the message after the resource folder, in order of appearance.
    std::vector<std::string> messageParts;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BrokenResources. Without it a failing case would be printed as raw bytes.
void PrintTo(const BrokenResources& broken, std::ostream* out)
{
    *out << broken.name;
}

class StartupChecks : public testing::TestWithParam<BrokenResources> {
protected:
    // Runs after a failed assertion too, so one failing case does not leave its manifest or sounds
    // to the next.
    void TearDown() override
    {
        AudioSystem::Close();
        // Later tests draw with the game's own manifest.
        SpriteManifest::Load(SpriteManifest::DefaultPath());
    }
};

TEST(StartupChecksReal, TheGameResourcesPassEveryCheck)
{
    const Resources resources;
    GameContent game;
    EXPECT_NO_THROW(game.Load(resources.Dir()));
    // Shows that the service settings were read into the game object as well, since a load that
    // merely did not throw would not prove it.
    EXPECT_EQ(game.services.EventToken("TrackEnd").size(), 6u);
    // This test does not use the StartupChecks fixture, so it does the work of TearDown itself.
    AudioSystem::Close();
    SpriteManifest::Load(SpriteManifest::DefaultPath());
}

// Pictures found good are remembered by their files' content in a record (the
// build's beside the resources, the game's in the data folder's cache): one
// line each after a header naming the rasteriser. A picture whose file
// changed is checked again and refused when broken.
TEST(StartupChecksReal, TheRecordOfGoodPicturesHoldsEachAndAChangedFileIsCheckedAgain)
{
    const Resources resources;
    const TempFolder cache("picture-stamps");
    resources.Write("art/extra.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
        R"(<rect width="10" height="10" fill="#c08040"/></svg>)");
    // The added picture belongs to this test alone, so it can be broken later without touching the
    // linked real ones. Its path is relative to art/.
    resources.Edit("art/manifest.json", [](json& manifest) {
        manifest["extra"] = { { "svg", "extra.svg" }, { "size", { 1, 1 } }, { "space", "ui" } };
    });
    std::string error;
    const fs::path record = cache.Path() / "built-record";
    ASSERT_TRUE(GameContent::RecordGoodPictures(resources.Dir(), record.string(), error)) << error;
    std::ifstream lines(record);
    std::string header;
    std::getline(lines, header);
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(header.rfind("nyangjip checked pictures", 0), 0u) << header;
    size_t count = 0;
    for (std::string line; std::getline(lines, line);)
        ++count;
    // Several entries may share one picture file, so the names go through a set before they are
    // compared with the number of lines.
    std::set<std::string> files;
    for (const SpriteEntry* entry : SpriteManifest::All())
        files.insert(entry->file);
    EXPECT_GE(count, files.size()) << "one line per distinct picture file";

    GameContent game;
    // This load has to succeed first: it gives the cache folder a chance to remember the good
    // picture, and the next load then shows that such a memory does not cover the changed file.
    ASSERT_NO_THROW(game.Load(resources.Dir(), cache.Path().string()));

    // Broken, with new content: checked again and refused, by the build's record too.
    resources.Write("art/extra.svg", "not a picture at all, and longer than the old one");
    EXPECT_THROW(game.Load(resources.Dir(), cache.Path().string()), ContentError);
    // Unlike Load, this reports a bad picture by returning false and filling the error text. It
    // gets the same record path as before, so the earlier good result is there to be consulted.
    EXPECT_FALSE(GameContent::RecordGoodPictures(resources.Dir(), record.string(), error));
    EXPECT_NE(error.find("entry \"extra\""), std::string::npos) << error;
    AudioSystem::Close();
    SpriteManifest::Load(SpriteManifest::DefaultPath());
}

// The damage is done before the load, and a load that succeeds is itself the failure. Another type
// of exception is not caught here and fails the test as well.
TEST_P(StartupChecks, StopWithAMessageNamingFileEntryAndField)
{
    const Resources resources;
    GetParam().breakIt(resources);
    // Empties the log so that the message found at the end comes from this load and not from an
    // earlier case.
    Log::Clear();
    GameContent game;
    try {
        game.Load(resources.Dir());
        FAIL() << "the broken resources loaded";
    } catch (const ContentError& error) {
        const std::string message = error.what();
        EXPECT_EQ(message.rfind(resources.Dir() + "/", 0), 0u) << message;
        // Each search starts behind the previous match, which enforces the order of the parts and
        // lets varying text, such as a path, stand between them. After a missing part the position
        // stays where it was, so the remaining parts are still looked for and reported.
        size_t from = 0;
        for (const std::string& part : GetParam().messageParts) {
            const size_t at = message.find(part, from);
            EXPECT_NE(at, std::string::npos) << "missing \"" << part << "\" in: " << message;
            from = at == std::string::npos ? from : at + part.size();
        }
        EXPECT_TRUE(Log::Contains(message)) << "the message was not written to the log";
    }
}

// Well-formed SVG whose one shape has neither fill nor stroke, so it can be read but leaves no
// visible pixel. That separates "is empty" from "cannot be read".
const char* const emptySvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20" viewBox="0 0 20 20">
<rect x="2" y="2" width="16" height="16" fill="none"/></svg>)";

// The indexes in the expected messages, such as furnitures[1], follow the order of the real
// content files. Reordering rooms, sets, slots or sounds there means adapting these texts, even
// though SlotOf would still find the item.
const BrokenResources brokenResources[] = {
    // The manifest itself.
    { "ManifestMissing", [](const Resources& r) { r.Remove("art/manifest.json"); },
        { "art/manifest.json: the file is missing or cannot be read" } },
    { "ManifestMalformed", [](const Resources& r) { r.Write("art/manifest.json", "{\"broom\": {\"svg\": "); },
        { "art/manifest.json: malformed JSON" } },
    { "ManifestEntryWithoutPicture",
        [](const Resources& r) { r.Edit("art/manifest.json", [](json& m) { m["broom"].erase("svg"); }); },
        { "art/manifest.json: entry \"broom\", field \"svg\": the sprite names no picture" } },
    { "ManifestMisspelledField",
        [](const Resources& r) { r.Edit("art/manifest.json", [](json& m) {
                                     // The correct "size" field is left alone, so the refusal can
                                     // come only from the unknown name.
                                     m["broom"]["sise"] = { 1, 1 };
                                 }); },
        { "art/manifest.json: entry \"broom\", field \"sise\": unknown field" } },
    { "ManifestBadSize",
        [](const Resources& r) { r.Edit("art/manifest.json", [](json& m) {
                                     // The width of 0.5 is acceptable, so fractions are allowed
                                     // and the height of 0 is what breaks the rule.
                                     m["broom"]["size"] = { 0.5, 0 };
                                 }); },
        { "entry \"broom\", field \"size\": the width and the height must be more than 0" } },
    { "ManifestKeyTwice",
        [](const Resources& r) {
            // The first brace opens the whole manifest, so this puts a second "broom" in front of
            // the real entries.
            r.Replace("art/manifest.json", "{", "{\"broom\": {\"svg\": \"svg/house/broom.svg\"},");
        },
        { "art/manifest.json: entry \"broom\": the key appears twice" } },
    // The pictures it names.
    { "PictureFileMissing",
        [](const Resources& r) {
            r.Edit("art/manifest.json", [](json& m) { m["broom"]["svg"] = "svg/house/nothing.svg"; });
        },
        { "art/manifest.json: entry \"broom\", field \"svg\": the file ", "nothing.svg is missing" } },
    { "PictureNotAnSvg",
        [](const Resources& r) {
            r.Write("art/broken.svg", "this is not a drawing");
            r.Edit("art/manifest.json", [](json& m) { m["Room_Chair"]["svg"] = "broken.svg"; });
        },
        { "entry \"Room_Chair\", field \"svg\": the picture ", "broken.svg cannot be read" } },
    { "PictureDrawsNothing",
        [](const Resources& r) {
            r.Write("art/empty.svg", emptySvg);
            r.Edit("art/manifest.json", [](json& m) { m["Room_Chair"]["svg"] = "empty.svg"; });
        },
        { "entry \"Room_Chair\", field \"svg\": the picture ", "empty.svg is empty" } },
    { "PngNotAPicture",
        [](const Resources& r) {
            r.Write("art/photo.png", "PNG? no");
            // Replaces the whole entry, so no "svg" field remains beside "png".
            r.Edit("art/manifest.json", [](json& m) { m["broom"] = { { "png", "photo.png" } }; });
        },
        { "entry \"broom\", field \"png\": the picture ", "photo.png cannot be read" } },
    // Sprite keys the content names.
    { "ItemPictureNotInManifest",
        [](const Resources& r) { r.Edit("art/manifest.json", [](json& m) { m.erase("Room_Chair"); }); },
        { "content/items.json: entry \"Room_Chair\" (items[", "field \"sprite\": no sprite \"Room_Chair\"" } },
    { "CoinSizeNotInManifest",
        [](const Resources& r) { r.Edit("art/manifest.json", [](json& m) { m.erase("Coin_3"); }); },
        { "content/items.json: entry \"Coin\" (items[0]), field \"sprites[1]\": no sprite \"Coin_3\"" } },
    { "UiImageNotInManifest",
        [](const Resources& r) { r.Edit("content/ui_images.json", [](json& u) { u["CleanSprite"] = "brom"; }); },
        { "content/ui_images.json: the file, field \"CleanSprite\": no sprite \"brom\" in art/manifest.json" } },
    { "WallStyleNotInManifest",
        [](const Resources& r) {
            r.Edit("content/styles.json", [](json& s) { s["walls"][0]["sprite"] = "room_wall_shaby"; });
        },
        { "content/styles.json: entry \"", "(walls[0]), field \"sprite\": no sprite \"room_wall_shaby\"" } },
    { "TrashPictureNotInManifest",
        [](const Resources& r) {
            // The slot is found by its item, while the message has to give its place: second slot
            // of the first set, second piece of trash.
            r.Edit("content/house.json", [](json& h) { SlotOf(h, "Room_Desk")["trash"][1]["sprite"] = "trash_9"; });
        },
        { "content/house.json: entry \"Room\" (rooms[0]).sets[0].furnitures[1].trash[1], field \"sprite\": no "
          "sprite \"trash_9\"" } },
    // Sounds.
    { "SoundMissing",
        [](const Resources& r) {
            r.Edit("content/sounds.json", [](json& s) { s["sfx"][1]["audioClip"] = "art/sounds/nothing.wav"; });
        },
        { "content/sounds.json: entry \"BUTTON_CLICK_SFX\" (sfx[1]), field \"audioClip\": sound ",
            "nothing.wav not found" } },
    { "SoundUnreadable",
        [](const Resources& r) {
            // The file exists, so the check gets past "not found" and fails on reading the sound.
            // Sound paths start at the resource folder, unlike those in the manifest, which start
            // at art/.
            r.Write("art/noise.wav", "RIFF but nothing after it");
            r.Edit("content/sounds.json", [](json& s) { s["music"] = "art/noise.wav"; });
        },
        { "content/sounds.json: the file, field \"music\": sound ", "noise.wav could not be read" } },
    { "SoundIsAFolder",
        [](const Resources& r) {
            // The path exists but is a folder, so a test for mere existence would let it through.
            r.Edit("content/sounds.json", [](json& s) { s["sfx"][0]["audioClip"] = "art/sounds"; });
        },
        { "content/sounds.json: entry \"CUSTOMER_COIN_SFX\" (sfx[0]), field \"audioClip\": sound ", "not found" } },
    // Service settings.
    { "ServicesMissing", [](const Resources& r) { r.Remove("content/services.json"); },
        { "content/services.json: the file is missing" } },
    { "ServicesMalformed", [](const Resources& r) { r.Write("content/services.json", "{\"ads\": }"); },
        { "content/services.json: malformed JSON" } },
    { "ServicesUnknownKey",
        [](const Resources& r) { r.Edit("content/services.json", [](json& s) { s["ads"]["bannerUnitId"] = "x"; }); },
        { "content/services.json: ads, field \"bannerUnitId\": unknown field" } },
    { "ServicesKeyTwice",
        [](const Resources& r) {
            r.Replace("content/services.json", "\"TrackEnd\":", "\"TrackEnd\": \"end002\", \"TrackEnd\":");
        },
        { "content/services.json: analytics.eventTokens, field \"TrackEnd\": the key appears twice" } },
    { "ServicesMilestoneWithoutToken",
        [](const Resources& r) {
            r.Edit("content/services.json",
                [](json& s) { s["analytics"]["eventTokens"].erase("TrackOpenLivingRoom"); });
        },
        { "content/services.json: analytics.eventTokens, field \"TrackOpenLivingRoom\": missing" } },
    // Positions in the house.
    { "AnchorFarOutside",
        [](const Resources& r) {
            // Just x is wrong here: 5000 lies beyond 53, while -4 is within -6 to 4.
            r.Edit("content/house.json", [](json& h) { SlotOf(h, "Room_Chair")["anchor"] = { 5000, -4 }; });
        },
        { "content/house.json: entry \"Room\" (rooms[0]).sets[0].furnitures[0], field \"anchor\": the cell (5000, "
          "-4) is outside the house (the tiles of \"construction\" cover x 0 to 53, y -6 to 4)" } },
    { "FootprintReachesOutside",
        [](const Resources& r) {
            // The anchor itself is inside, but three columns from 52 are 52, 53 and 54, and the
            // last column of the house is 53.
            r.Edit("content/house.json", [](json& h) { SlotOf(h, "Room_Bed")["anchor"] = { 52, -4 }; });
        },
        { "(rooms[0]).sets[1].furnitures[2], field \"anchor\": the footprint 3 x 2 from (52, -4) reaches (54, -4)" } },
    { "AnchorBeyond32Bits",
        [](const Resources& r) {
            // The value is 2^32 + 5. Cut to 32 bits it would become 5, a column inside the house,
            // so the range has to be checked before the number is narrowed.
            r.Edit("content/house.json", [](json& h) { SlotOf(h, "Room_Chair")["anchor"] = { 4294967301LL, -4 }; });
        },
        { "furnitures[0], field \"anchor\": the number does not fit in 32 bits" } },
    { "TrashOutside",
        [](const Resources& r) {
            r.Edit("content/house.json", [](json& h) { SlotOf(h, "LivingRoom_Clock")["trash"][2]["at"] = { 50, 9 }; });
        },
        { "(rooms[1]).sets[2].furnitures[1].trash[2], field \"at\": the cell (50, 9) is outside the house" } },
    { "CatOutside", [](const Resources& r) { r.Edit("content/house.json", [](json& h) {
                                                 h["cat"] = { 7, -50 };
                                             }); },
        { "content/house.json: the house, field \"cat\": the cell (7, -50) is outside the house" } },
    { "LockCoverOutside",
        [](const Resources& r) {
            r.Edit("content/house.json", [](json& h) { h["rooms"][1]["lockCover"]["at"] = { -1, 0 }; });
        },
        { "entry \"LivingRoom\" (rooms[1]).lockCover, field \"at\": the cell (-1, 0) is outside the house" } },
    { "RoomReachesOutside",
        [](const Resources& r) {
            // From column 28 a width of 27 ends at 54, one too far, while 11 rows from -6 end at 4
            // and still fit. The message names the anchor although the size was changed, because
            // the two are checked together as a footprint.
            r.Edit("content/house.json", [](json& h) { h["rooms"][1]["roomSize"] = { 27, 11 }; });
        },
        { "(rooms[1]), field \"anchor\": the footprint 27 x 11 from (28, -6) reaches (54, -6)" } },
    { "CorridorOutside",
        [](const Resources& r) { r.Edit("content/house.json", [](json& h) { h["corridor"]["to"] = 80; }); },
        { "content/house.json: corridor, field \"from\": the columns 24 to 80 must lie in order inside the house" } },
    { "CameraOutsideBound",
        [](const Resources& r) {
            r.Edit("content/house.json", [](json& h) { h["camera"]["position"] = { 1e30, 0 }; });
        },
        { "content/house.json: camera, field \"position\": the camera must start inside \"bound\"" } },
};

// The last argument names each case after its row. Without it GoogleTest would number them, and
// inserting a row would rename those behind it.
INSTANTIATE_TEST_SUITE_P(Resources, StartupChecks, testing::ValuesIn(brokenResources),
    [](const testing::TestParamInfo<BrokenResources>& info) { return std::string(info.param.name); });

}
