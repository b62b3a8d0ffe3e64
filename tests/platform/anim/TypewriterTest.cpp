#include "platform/anim/Typewriter.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr float TypingFrame = 1.0f / 60;

// A typewriter at 10 characters a second over a UI text, recording what it reports.
struct TypewriterFixture : testing::Test {
    Scene scene;
    Text* text = nullptr;
    Typewriter* typewriter = nullptr;
    std::vector<std::string> reports;
    Subscription messages;
    Subscription showed;

    void SetUp() override
    {
        scene.BeginAssembly();
        GameObject* object = scene.CreateObject("Script");
        object->AddComponent<RectTransform>();
        text = object->AddComponent<Text>();
        typewriter = object->AddComponent<Typewriter>();
        typewriter->text = text;
        typewriter->charactersPerSecond = 10;
        messages = typewriter->onMessage.AddListener([this](const std::string& name) { reports.push_back(name); });
        showed = typewriter->onTextShowed.AddListener([this] { reports.push_back("(showed)"); });
        scene.EndAssembly();
    }

    void Step(float seconds)
    {
        for (float done = 0; done < seconds - TypingFrame / 2; done += TypingFrame) {
            scene.Step(TypingFrame);
            scene.FinishFrame();
        }
    }
};

TEST(MarkedText, MarkersAreTakenOutAndCountedInCharactersNotBytes)
{
    MarkedText parsed = MarkedText::Parse("[[start]]고양이[[mid]] 집[[end]]");
    EXPECT_EQ(parsed.text, "고양이 집");
    ASSERT_EQ(parsed.markers.size(), 3u);
    EXPECT_EQ(parsed.markers[0].character, 0u);
    EXPECT_EQ(parsed.markers[1].name, "mid");
    EXPECT_EQ(parsed.markers[1].character, 3u);
    EXPECT_EQ(parsed.markers[2].character, 5u);

    // An unclosed marker stays on screen as the designer wrote it.
    EXPECT_EQ(MarkedText::Parse("집 [[end").text, "집 [[end");
    EXPECT_TRUE(MarkedText::Parse("집 [[end").markers.empty());
}

TEST_F(TypewriterFixture, TypesOverGameTimeAndReportsEachMarkerOnceTheTypingPassesIt)
{
    typewriter->ShowText("[[start]]냥냥[[mid]]냥냥[[end]]");
    Step(TypingFrame);
    EXPECT_EQ(text->text, "");
    EXPECT_EQ(reports, (std::vector<std::string> { "start" }));

    Step(0.2f);
    EXPECT_EQ(text->text, "냥냥");
    EXPECT_EQ(reports, (std::vector<std::string> { "start", "mid" }));
    EXPECT_TRUE(typewriter->IsTyping());

    Step(0.2f);
    EXPECT_EQ(text->text, "냥냥냥냥");
    EXPECT_FALSE(typewriter->IsTyping());
    EXPECT_EQ(reports, (std::vector<std::string> { "start", "mid", "end", "(showed)" }));

    // Nothing is reported twice while the text stands.
    Step(1);
    EXPECT_EQ(reports.size(), 4u);
}

// A tap that skips may clear its button's actions right after the skip; the
// markers the skip jumps over must still arrive, and only afterwards.
TEST_F(TypewriterFixture, ASkipShowsEverythingAtOnceAndReportsTheJumpedMarkersAtTheNextUpdate)
{
    typewriter->ShowText("[[start]]오래된 시골집[[end]]");
    Step(0.1f);
    ASSERT_EQ(reports, (std::vector<std::string> { "start" }));

    typewriter->SkipTypewriter();
    EXPECT_EQ(text->text, "오래된 시골집");
    EXPECT_TRUE(typewriter->IsShown());
    EXPECT_EQ(reports.size(), 1u) << "reported from inside the skip";

    Step(TypingFrame);
    EXPECT_EQ(reports, (std::vector<std::string> { "start", "end", "(showed)" }));

    // Skipping a shown text changes nothing; a new text starts afresh.
    typewriter->SkipTypewriter();
    Step(TypingFrame);
    EXPECT_EQ(reports.size(), 3u);
    typewriter->ShowText("새 줄");
    EXPECT_EQ(text->text, "");
    EXPECT_TRUE(typewriter->IsTyping());
}

} // namespace
