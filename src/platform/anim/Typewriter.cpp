/*
 * Turns elapsed game time into a number of shown characters, then reports the markers that this
 * number has reached. ShowText resets all progress, Update types and reports, and SkipTypewriter
 * just moves the shown count to the end.
 */
#include "platform/anim/Typewriter.h"

#include "platform/ReferenceCheck.h"
#include "platform/Time.h"
#include "platform/Utf8.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

void Typewriter::InitializeSettings()
{
    defaultCharactersPerSecond = 24;
}

void Typewriter::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("Typewriter.text", text);
}

void Typewriter::ShowText(const std::string& written)
{
    current = MarkedText::Parse(written);
    totalCharacters = Utf8::CharacterCount(current.text);
    nextMarker = 0;
    typedTime = 0;
    typing = true;
    started = true;
    showedReported = false;
    ShowCharacters(0);
}

void Typewriter::SkipTypewriter()
{
    if (!typing)
        return;
    typing = false;
    ShowCharacters(totalCharacters);
}

void Typewriter::Update()
{
    if (typing) {
        const float speed = charactersPerSecond > 0 ? charactersPerSecond : defaultCharactersPerSecond;
        typedTime += Time::deltaTime;
        // Derived from the total time, so fractions of a character carry over between frames: 0.1
        // s at 24 per second gives floor(2.4) = 2.
        const auto typed = static_cast<size_t>(std::floor(typedTime * speed));
        ShowCharacters(std::min(typed, totalCharacters));
        if (shownCharacters >= totalCharacters)
            typing = false;
    }
    // Runs when typing is over too, which is how a skipped text gets its reports.
    ReportMarkers();
}

void Typewriter::ShowCharacters(size_t count)
{
    shownCharacters = count;
    if (text)
        text->text = current.text.substr(0, Utf8::BytesOfCharacters(current.text, count));
}

// A listener may start another text; the loop then stops at once, because
// ShowText resets the markers it walks.
void Typewriter::ReportMarkers()
{
    while (nextMarker < current.markers.size() && current.markers[nextMarker].character <= shownCharacters) {
        // Copied, since a listener that calls ShowText replaces the marker list during the call.
        const std::string name = current.markers[nextMarker].name;
        ++nextMarker;
        onMessage.Invoke(name);
        if (nextMarker == 0)
            return;
    }
    if (typing || showedReported || !started)
        return;
    // Set before the call, so that a listener's ShowText can clear it for the new text.
    showedReported = true;
    onTextShowed.Invoke();
}
