/*
 * Checks how CommandLine::Parse fills AppOptions and the error text from a list of arguments. One
 * test gives a full valid line, one gives no arguments, and a table holds lines that must be
 * refused. Each parse starts from fresh options, so no case can lean on an earlier one.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(CommandLineTest, ReadsEveryOptionTogether)
{
    AppOptions options;
    std::string error;
    // The values are awkward on purpose: a path with a space, a folder name outside ASCII and the
    // largest 32-bit unsigned seed.
    ASSERT_TRUE(CommandLine::Parse({ "--drive", "--headless", "--data-dir", "/home/player/cat save", "--resources",
                                       "share/냥집", "--seed", "4294967295", "--size", "1280x592", "--scene", "Game" },
        options, error))
        << error;
    EXPECT_TRUE(options.drive);
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.dataDir, "/home/player/cat save");
    EXPECT_EQ(options.resources, "share/냥집");
    // The test must stop here if the seed is absent, because reading an empty optional is
    // undefined behaviour.
    ASSERT_TRUE(options.seed.has_value());
    EXPECT_EQ(*options.seed, 4294967295u);
    EXPECT_EQ(options.width, 1280);
    EXPECT_EQ(options.height, 592);
    EXPECT_EQ(options.scene, "Game");
}

TEST(CommandLineTest, NoArgumentsMeansAWindowWithDefaults)
{
    AppOptions options;
    std::string error;
    ASSERT_TRUE(CommandLine::Parse({}, options, error));
    EXPECT_FALSE(options.drive);
    EXPECT_FALSE(options.headless);
    EXPECT_TRUE(options.dataDir.empty());
    EXPECT_TRUE(options.resources.empty());
    EXPECT_FALSE(options.seed.has_value());
    // A width of 0 means that no size was given, which is why the table below refuses 0x600.
    EXPECT_EQ(options.width, 0);
    EXPECT_TRUE(options.scene.empty()) << "the game's first scene, the title";
}

struct BadLine {
    std::vector<std::string> arguments;
    // A fragment that must occur somewhere in the message, not the whole message.
    std::string errorMentions;
};

TEST(CommandLineTest, RejectsBadArgumentsWithAMessageNamingThem)
{
    // The seed 4294967296 is one more than the largest accepted above, so the two tests fix the
    // limit from both sides. An option with no value and one with an empty value are separate
    // rows, since they can fail at different points.
    const std::vector<BadLine> cases = {
        { { "--fly" }, "--fly" },
        { { "--seed" }, "--seed needs a value" },
        { { "--seed", "-1" }, "-1" },
        { { "--seed", "12cats" }, "12cats" },
        { { "--seed", "4294967296" }, "4294967296" },
        { { "--size", "1280" }, "1280" },
        { { "--size", "0x600" }, "0x600" },
        { { "--size", "1280x" }, "1280x" },
        { { "--size", "99999x600" }, "99999x600" },
        { { "--data-dir", "" }, "--data-dir" },
        { { "--data-dir" }, "--data-dir needs a value" },
        { { "--resources", "" }, "--resources needs a folder" },
        { { "--resources" }, "--resources needs a value" },
        { { "--scene" }, "--scene needs a value" },
        { { "--scene", "" }, "--scene needs a scene name" },
    };
    for (const auto& line : cases) {
        AppOptions options;
        std::string error;
        EXPECT_FALSE(CommandLine::Parse(line.arguments, options, error)) << line.errorMentions;
        EXPECT_NE(error.find(line.errorMentions), std::string::npos) << error;
    }
}

}
