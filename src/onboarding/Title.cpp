/*
 * Turns the first press of the start button into a delayed scene load. Awake connects the button
 * to StartGame, which locks out further presses and starts the FakeLoading sequence.
 */
#include "onboarding/Title.h"

#include "onboarding/SceneLoader.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ReferenceCheck.h"
#include "platform/anim/Typewriter.h"
#include "platform/ui/Button.h"

void Title::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("Title.startBtn", startBtn);
    check.Require("Title.loading", loading);
    check.Require("Title.sceneLoader", sceneLoader);
}

void Title::Awake()
{
    Typewriter::InitializeSettings();
    // The subscription is kept in a member because dropping it would disconnect the button.
    startListener = startBtn->onClick.AddListener([this] { StartGame(); });
}

// A second press while the paw turns would only load the same scene again.
void Title::StartGame()
{
    if (starting)
        return;
    starting = true;
    startBtn->interactable = false;
    StartSequence(FakeLoading());
}

Sequence Title::FakeLoading()
{
    loading->SetActive(true);
    co_await WaitSeconds(1);
    Log::Write("Title: loading " + GameScene);
    sceneLoader->LoadScene(GameScene);
}
