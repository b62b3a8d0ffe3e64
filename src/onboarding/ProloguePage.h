#pragma once

#include "platform/Component.h"
#include "platform/EventList.h"
#include "platform/Sequence.h"

#include <string>
#include <vector>

class AnimationPlayer;
class Button;
class DialoguePlayer;
class GameObject;
class Typewriter;

// The prologue page shown to a player who has not cleaned any trash yet: an
// opening animation, then the story typed out, then the story dialogue.
class ProloguePage : public Component {
public:
    // Full-page tap button; hidden during the opening animation.
    Button* button = nullptr;
    GameObject* prologuePage = nullptr;
    Typewriter* typewriter = nullptr;
    // The page's text with its "start" and "end" markers (content).
    std::string prologueText;
    DialoguePlayer* dialoguePlayer = nullptr;
    AnimationPlayer* anim = nullptr;
    // The opening animation's length, read at creation.
    float duration = 0;

    void RequiredReferences(ReferenceCheck& check) const override;
    void Awake() override;

    void ShowPrologue();
    void SkipText();
    void LoadFirstStage();
    void OnEvent(const std::string& message);

    // The actions a tap on the button runs now, in the order they were added.
    size_t ButtonActionCount() const { return buttonActions.size(); }

private:
    Sequence OpenPrologue();
    void AddButtonAction(void (ProloguePage::*action)());

    Subscription messageListener;
    // Only the page's own actions: the button's press sound stays.
    std::vector<Subscription> buttonActions;
};
