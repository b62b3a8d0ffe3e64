/*
 * Assembles the story pages and the title screen from the view builders, then stores the results
 * in the objects that use them. The prologue, for example, goes to both the Tutorial and its
 * manager. BuildStoryScreens writes through tutorial.onBoardManager, so that pointer must be set
 * before the call.
 */
#include "onboarding/StoryBuilder.h"

#include "camera/CameraRig.h"
#include "content/ContentDatabase.h"
#include "onboarding/DialoguePlayer.h"
#include "onboarding/EndingPage.h"
#include "onboarding/OnBoardManager.h"
#include "onboarding/ProloguePage.h"
#include "onboarding/StoryViews.h"
#include "onboarding/Title.h"
#include "onboarding/TutorialBuilder.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/render/RenderLayers.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "state/GameManager.h"
#include "ui/views/ViewParts.h"

StoryScreens BuildStoryScreens(GameObject& screens, GameObject& hud, const ContentDatabase& content, Tutorial& tutorial,
    GameManager& gameManager)
{
    GameObject* layer = ViewParts::Fill(screens, "Story");
    StoryScreens story;
    story.prologue = BuildProloguePageView(*layer, content.prologueText);
    // The dialogue player keeps a pointer to this table, so content must outlive the story
    // screens.
    story.dialogue = BuildDialogueView(*layer, hud, content.dialogueTable);
    story.ending = BuildEndingPageView(*layer, content.endingText);
    // The prologue ends by calling PlayDialogue through this pointer, so the link waits until both
    // views exist.
    story.prologue->dialoguePlayer = story.dialogue;
    tutorial.prologuePage = story.prologue;
    tutorial.onBoardManager->prologuePage = story.prologue;
    gameManager.endingPopup = story.ending->gameObject;
    return story;
}

Title* BuildTitleScreen(Scene& scene, SceneLoader& loader, const std::string& gameScene)
{
    GameObject* canvas = scene.CreateObject("Canvas");
    canvas->layer = RenderLayers::UI;
    auto* canvasRect = canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    GameObject* screens = ViewParts::Fill(*canvas, "Screens");
    AddCanvasResoultion(*screens, canvasRect);
    Title* title = BuildTitleView(*screens, gameScene);
    // Only the address is kept, so the loader must outlive the title.
    title->sceneLoader = &loader;
    return title;
}
