#include "onboarding/TutorialBuilder.h"

#include "onboarding/MenuManager.h"
#include "onboarding/OnBoardManager.h"
#include "onboarding/OnBoardSet.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "state/GameManager.h"

#include <string>

Tutorial BuildTutorial(Scene& scene, GameManager& gameManager)
{
    GameObject* onboarding = scene.CreateObject("OnBoarding");
    Tutorial tutorial;
    tutorial.onBoardManager = onboarding->AddComponent<OnBoardManager>();
    tutorial.menuManager = onboarding->AddComponent<MenuManager>();
    tutorial.onBoardManager->menuManager = tutorial.menuManager;
    for (const auto& [type, name] : EnumTraits<OnBoardType>::members) {
        auto* stage = onboarding->CreateChild(std::string(name))->AddComponent<OnBoardSet>();
        stage->type = type;
        tutorial.onBoardManager->onBoardInfo.push_back({ type, stage });
        tutorial.onBoardManager->onboardOrder.push_back(type);
    }
    gameManager.onBoardManager = tutorial.onBoardManager;
    return tutorial;
}

void ConnectMenuButtons(MenuManager& menu, GameObject* craftButton, GameObject* settingsButton)
{
    menu.Craft = craftButton;
    menu.etc.push_back(settingsButton);
}

void ConnectQuestButton(MenuManager& menu, GameObject* questButton)
{
    menu.Quest = questButton;
}

void ConnectStoreButton(MenuManager& menu, GameObject* storeButton)
{
    menu.Store = storeButton;
}

void ConnectOtherMenuButton(MenuManager& menu, GameObject* button)
{
    menu.etc.push_back(button);
}
