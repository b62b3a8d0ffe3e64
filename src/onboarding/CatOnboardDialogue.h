#pragma once

#include <string>

#include "content/ContentEnums.h"
#include "platform/Component.h"
#include "platform/EventList.h"

class Button;
class Text;

// The cat's speech box of the tutorial. A tap on it leads, 0.8 seconds
// later, to what the step asks the player to press.
class CatOnboardDialogue : public Component {
public:
    Text* scriptText = nullptr;
    Button* button = nullptr;
    OnBoardType onBoardType = OnBoardType::CLICK;

    void Awake() override;
    void RequiredReferences(ReferenceCheck& check) const override;

    void Show(std::string catScript, OnBoardType type);
    void SetScript(std::string script);
    void ClickAction();

    static constexpr float FocusDelay = 0.8f;
    // Taps this soon after the box appears are not taken: the tap that
    // brought the line up must not also send it away unread.
    static constexpr float ReadingGrace = 0.3f;

private:
    Sequence FocusAfterDelay(OnBoardType type);

    Subscription clickListener;
    SequenceHandle waiting = 0;
    double shownAt = 0;
};
