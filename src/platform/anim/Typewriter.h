#pragma once

#include "platform/Component.h"
#include "platform/EventList.h"
#include "platform/anim/TextMarkers.h"

#include <cstddef>
#include <string>

class Text;

// Types a text into a UI text over game time, character by character, and
// reports the [[markers]] written into it as the typing passes them.
class Typewriter : public Component {
public:
    // What every typewriter types at unless it has a speed of its own; the
    // title screen sets them once when the game starts.
    static inline float defaultCharactersPerSecond = 24;
    static void InitializeSettings();

    Text* text = nullptr;
    // 0 takes defaultCharactersPerSecond.
    float charactersPerSecond = 0;
    // A marker's name, in the order the markers stand in the text.
    EventList<std::string> onMessage;
    // Raised once the last character is on screen, typed or skipped to.
    EventList<> onTextShowed;

    void RequiredReferences(ReferenceCheck& check) const override;
    void Update() override;

    // Clears the text and starts typing the written one (with its markers).
    void ShowText(const std::string& written);
    // Shows the whole text at once. The markers it jumps over are reported
    // at the next update, not from inside this call: a tap that skips and
    // then clears its button's actions must not lose an action a marker adds.
    void SkipTypewriter();

    bool IsTyping() const { return typing; }
    // The whole text is on screen (typing finished or skipped).
    bool IsShown() const { return started && !typing; }
    size_t ShownCharacters() const { return shownCharacters; }
    const MarkedText& Current() const { return current; }

private:
    void ShowCharacters(size_t count);
    void ReportMarkers();

    MarkedText current;
    size_t totalCharacters = 0;
    size_t shownCharacters = 0;
    size_t nextMarker = 0;
    double typedTime = 0;
    bool typing = false;
    bool started = false;
    bool showedReported = false;
};
