/*
 * Tests how the resource folder is chosen and how names are turned into paths under it. Make fills
 * a temporary folder with placeholder parts, Find either accepts that folder or tells what is
 * missing, and Path and File show the outcome. The root is shared by the process, so a successful
 * Find affects later tests until TearDown finds the usual one again.
 */
#include "platform/storage/ResourceRoot.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A resource folder of empty stand-ins, with some parts left out.
class ResourceRootTest : public testing::Test {
protected:
    void TearDown() override
    {
        // The other tests read the build's resources: find them again.
        std::string error;
        ASSERT_TRUE(ResourceRoot::Find("", error)) << error;
    }

    // Creates the parts of a resource folder except those in skipped, which must be spelled
    // exactly as in the list. A trailing slash marks a folder; other parts become files holding
    // one character.
    void Make(const std::vector<std::string>& skipped)
    {
        for (const std::string part : { "content/", "art/sounds/", "art/manifest.json", "fonts/NanumSquareRoundR.ttf",
                 "fonts/NanumSquareRoundB.ttf", "twemoji/" }) {
            if (std::find(skipped.begin(), skipped.end(), part) != skipped.end())
                continue;
            fs::path path = folder.Path() / part;
            // A file needs its parent folder first, so art exists for the manifest even when
            // art/sounds/ is skipped.
            fs::create_directories(part.back() == '/' ? path : path.parent_path());
            if (part.back() != '/')
                std::ofstream(path) << "x";
        }
    }

    TempFolder folder { "resources" };
};

TEST_F(ResourceRootTest, AChosenCompleteFolderBecomesTheRootOfEveryPath)
{
    Make({});
    std::string error;
    ASSERT_TRUE(ResourceRoot::Find(folder.Path().string(), error)) << error;
    EXPECT_EQ(fs::path(ResourceRoot::Path()), folder.Path());
    EXPECT_EQ(fs::path(ResourceRoot::File("content/house.json")), folder.Path() / "content" / "house.json");
    // An absolute path is passed through unchanged.
    EXPECT_EQ(ResourceRoot::File("/somewhere/else.wav"), "/somewhere/else.wav");
    EXPECT_EQ(ResourceRoot::File(""), "");
}

TEST_F(ResourceRootTest, AnIncompleteFolderIsNamedWithWhatItLacksAndTheRootStays)
{
    struct Case {
        std::vector<std::string> skipped;
        std::string lacks;
    };
    // The last case skips the sounds first but expects the manifest named first: the message
    // follows its own order, not the order of skipping.
    const Case cases[] = {
        { { "fonts/NanumSquareRoundB.ttf" }, "lacks fonts/NanumSquareRoundB.ttf" },
        { { "content/", "twemoji/" }, "lacks content/, twemoji/" },
        { { "art/sounds/", "art/manifest.json" }, "lacks art/manifest.json, art/sounds/" },
    };
    const std::string before = ResourceRoot::Path();
    for (const Case& entry : cases) {
        // Parts made for the case before would otherwise fill this one's gaps.
        fs::remove_all(folder.Path());
        fs::create_directories(folder.Path());
        Make(entry.skipped);
        std::string error;
        EXPECT_FALSE(ResourceRoot::Find(folder.Path().string(), error)) << entry.lacks;
        EXPECT_NE(error.find(folder.Path().string() + " " + entry.lacks), std::string::npos) << error;
        EXPECT_EQ(ResourceRoot::Path(), before);
    }
}

TEST_F(ResourceRootTest, AMissingFolderIsNamed)
{
    std::string missing = (folder.Path() / "nowhere").string();
    std::string error;
    EXPECT_FALSE(ResourceRoot::Find(missing, error));
    EXPECT_NE(error.find(missing + " does not exist"), std::string::npos) << error;
}

}
