#pragma once

#include "platform/Component.h"
#include "platform/EventList.h"

#include <string>

class Button;
class EndingReport;
class GameObject;
class Typewriter;

// The ending page shown when the house is finished: the ending typed out over
// the house at night; its button closes it and play goes on.
class EndingPage : public Component {
public:
    // Closes the page; shown once the text is on screen.
    Button* button = nullptr;
    // The page's own object: the game's all-clear shows it.
    GameObject* endingPage = nullptr;
    // A tap anywhere on the page while the text types shows it whole.
    Button* skipButton = nullptr;
    Typewriter* typewriter = nullptr;
    // The ending's text (content).
    std::string endingText;
    // May stay empty until the analytics sender is part of the scene.
    EndingReport* analytics = nullptr;

    void RequiredReferences(ReferenceCheck& check) const override;
    void Awake() override;
    // The game's all-clear shows the page's object; showing it is the ending.
    void OnEnable() override;

    void ShowEndingPage();
    void CloseEndingPage();

private:
    void BeginEnding();

    Subscription closeListener;
    Subscription skipListener;
    Subscription shownListener;
};
