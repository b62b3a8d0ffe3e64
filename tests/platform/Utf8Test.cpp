/*
 * Checks that UTF-8 text is counted and cut by characters instead of bytes.
 */
#include "platform/Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Utf8Test, KoreanAndLatinCountOneEachAndPrefixesEndOnWholeCharacters)
{
    const std::string name = "큰 화분 A";
    // Three Hangul syllables of 3 bytes each, two spaces and one letter: 9 + 2 + 1 = 12.
    EXPECT_EQ(name.size(), 12u);
    EXPECT_EQ(Utf8::CharacterCount(name), 6u);
    EXPECT_EQ(Utf8::CharacterCount(""), 0u);

    EXPECT_EQ(Utf8::BytesOfCharacters(name, 1), 3u);
    EXPECT_EQ(Utf8::BytesOfCharacters(name, 2), 4u);
    EXPECT_EQ(Utf8::BytesOfCharacters(name, 0), 0u);
    EXPECT_EQ(Utf8::BytesOfCharacters(name, 40), name.size()) << "more characters than the text has";
}

}
