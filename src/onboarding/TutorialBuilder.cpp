/*
 * Builds the tutorial in two phases. BuildTutorial creates the managers and one empty OnBoardSet
 * per OnBoardType, so other code can already hold pointers to them. BuildTutorialScreens then
 * needs that result: it adds the visible layer and fills the sets from the content's steps. The
 * Connect functions hand the MenuManager its buttons one group at a time, in whatever order the
 * buttons get built.
 */
#include "onboarding/TutorialBuilder.h"

#include "content/ContentDatabase.h"
#include "content/ContentError.h"
#include "onboarding/CatOnboardDialogue.h"
#include "onboarding/MenuManager.h"
#include "onboarding/OnBoardButton.h"
#include "onboarding/OnBoardClick.h"
#include "onboarding/OnBoardManager.h"
#include "onboarding/OnBoardSet.h"
#include "onboarding/OnboardingFocus.h"
#include "onboarding/PointingHand.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "state/GameManager.h"
#include "ui/audio/PopUpSound.h"
#include "ui/views/ViewParts.h"

#include <string>

namespace {

using namespace ViewParts;

constexpr Color SeeThrough { 0, 0, 0, 0 };
// Behind the speech box the house dims a little, so the line reads first.
constexpr Color SpeechDim { 30, 20, 16, 70 };

// A picture that catches presses without drawing anything.
Image* TouchArea(GameObject& object)
{
    auto* image = object.AddComponent<Image>();
    image->color = SeeThrough;
    return image;
}

// A button as large as the screen must not shrink or darken the screen while pressed.
Button* WholeScreenButton(GameObject& object)
{
    auto* button = object.AddComponent<Button>();
    button->pressedScale = 1;
    button->pressedTint = { 255, 255, 255, 255 };
    return button;
}

// A slow nod that keeps repeating: the hint that something waits for a tap.
AnimationClip NodClip(const std::string& name, float peak)
{
    AnimationClip clip = PopClip(name, 0.9f, peak);
    clip.loop = true;
    return clip;
}

::PointingHand* BuildHand(GameObject& parent)
{
    GameObject* hand = ViewParts::Rect(parent, "Hand", {}, { 120, 150 });
    auto* pointing = hand->AddComponent<::PointingHand>();
    // The picture is a child of its own because Aim sets the pivot and position of the hand
    // object. The nod plays on the child and so leaves the aimed fingertip position alone.
    GameObject* picture = Fill(*hand, "Picture");
    pointing->picture = Picture(*picture, "hand_pointer");
    auto* nod = picture->AddComponent<AnimationPlayer>();
    nod->clips.push_back(NodClip("Tap", 0.86f));
    return pointing;
}

CatOnboardDialogue* BuildSpeechBox(GameObject& layer)
{
    GameObject* root = Fill(layer, "CatOnboardDialogue");
    root->AddComponent<Image>()->color = SpeechDim;
    auto* dialogue = root->AddComponent<CatOnboardDialogue>();
    // The button sits on the root, which fills the layer, so a tap anywhere counts and not just
    // one on the box.
    dialogue->button = WholeScreenButton(*root);
    root->AddComponent<PopUpSound>();

    // Below the hud and above the cat, who sits low in the room.
    GameObject* box = ViewParts::Rect(*root, "Box", { 0, 215 }, { 1400, 300 });
    Picture(*box, "popup_panel")->type = ImageType::Sliced;
    auto* appear = box->AddComponent<AnimationPlayer>();
    appear->clips.push_back(AppearClip("Appear", 0.25f));

    // Positions are centre to centre. The portrait spans x -760 to -460 and so hangs 60 units over
    // the box's left edge at -700; the script below spans -360 to 640, which leaves 100 units
    // between them.
    GameObject* portrait = ViewParts::Rect(*box, "Portrait", { -610, 10 }, { 300, 257 });
    Picture(*portrait, "Cat")->preserveAspect = true;
    GameObject* name = ViewParts::Rect(*box, "Name", { -330, 140 }, { 260, 70 });
    Picture(*name, "title_ribbon")->type = ImageType::Sliced;
    GameObject* nameText = Fill(*name, "Text");
    RectOf(*nameText).anchoredPosition = { 0, 4 };
    ViewParts::Title(*nameText, "고양이", 34, RibbonOutline);

    GameObject* script = ViewParts::Rect(*box, "Script", { 140, 0 }, { 1000, 180 });
    dialogue->scriptText = Label(*script, "", 42, FontStyle::Bold);
    dialogue->scriptText->alignment = TextAnchor::MiddleLeft;

    // The box ends 150 units below its middle and the hint spans -165 to -215, so it stands 15
    // units clear of the bottom edge.
    GameObject* hint = ViewParts::Rect(*box, "Hint", { 140, -190 }, { 340, 50 });
    ViewParts::Title(*hint, "톡 눌러서 계속 ▶", 32, RibbonOutline);
    hint->AddComponent<AnimationPlayer>()->clips.push_back(NodClip("Nod", 1.08f));
    root->SetActive(false);
    return dialogue;
}

OnboardingFocus* BuildFocus(GameObject& layer)
{
    GameObject* root = Fill(layer, "Focus");
    auto* focus = root->AddComponent<OnboardingFocus>();
    focus->BlackBackGround = Fill(*root, "Dim");
    // Four strips instead of one sheet, so that the hole between them stays uncovered. They are
    // built without a size because it depends on where the hole lies.
    for (const char* side : { "Top", "Bottom", "Left", "Right" }) {
        // The dim takes the presses that miss the hole.
        ViewParts::Rect(*focus->BlackBackGround, side, {}, {})->AddComponent<Image>()->color = Dim;
    }
    // The starting size equals OnboardingFocus::WorldHoleSize; SetRect gives the hole its real
    // place and size for each target.
    focus->Mask = ViewParts::Rect(*root, "Mask", {}, { 220, 220 });
    focus->CirlcMask = Fill(*focus->Mask, "Circle");
    Picture(*focus->CirlcMask, "focus_circle");
    focus->RectMask = Fill(*focus->Mask, "Square");
    Picture(*focus->RectMask, "focus_square")->type = ImageType::Sliced;
    focus->hand = BuildHand(*root);
    // Created after the mask and the hand, so it lies in front of them and gets the press.
    GameObject* button = ViewParts::Rect(*root, "FocusButton", {}, { 220, 220 });
    TouchArea(*button);
    focus->buttonOnBoarding = button->AddComponent<Button>();
    // Called last, once all the parts it may touch have been assigned.
    focus->Clear();
    return focus;
}

// Builds the single exercise object that all tapExercise steps share. It keeps the address of cat,
// which must therefore outlive it.
OnBoardClick* BuildTapExercise(GameObject& layer, Cat& cat)
{
    GameObject* root = Fill(layer, "TapExercise");
    TouchArea(*root);
    auto* click = root->AddComponent<OnBoardClick>();
    click->button = WholeScreenButton(*root);
    click->cat = &cat;
    click->HandObject = BuildHand(*root)->gameObject;
    root->SetActive(false);
    return click;
}

// Turns a row's key name into its enum value. A name that converts to None is refused just like an
// unknown one, because None stands for no target at all. The error names the step and the bad key
// so that the content file can be corrected.
UIObjectKey TargetKey(const OnBoardStepRow& step, const OnBoardTargetRow& row)
{
    const auto key = EnumFromName<UIObjectKey>(row.key);
    if (!key || *key == UIObjectKey::None) {
        throw ContentError("content/onboarding.json: step \"" + std::string(EnumToName(step.type))
            + "\", field \"key\": unknown UIObjectKey name \"" + row.key + "\"");
    }
    return *key;
}

// Adds one child object per row to the set, in the order of the rows. Sets are appended to and not
// cleared, so two steps of the same type add up in one set.
void FillSet(OnBoardSet& set, const OnBoardStepRow& step)
{
    int number = 0;
    for (const OnBoardTargetRow& row : step.objects) {
        // The number is raised before use, so the first row becomes Target1. It restarts with each
        // step and serves only as a name.
        GameObject* object = set.gameObject->CreateChild("Target" + std::to_string(++number));
        // WORLD rows get an OnBoardButton and the others a plain OnBoardObject; both are kept
        // through the base pointer, so the rest of the loop treats them alike.
        OnBoardObject* target = row.onBoardLocation == OnBoardLocation::WORLD
            ? static_cast<OnBoardObject*>(object->AddComponent<OnBoardButton>())
            : object->AddComponent<OnBoardObject>();
        // A bad key throws out of BuildTutorialScreens, and the steps after it are then not
        // filled.
        target->key = TargetKey(step, row);
        target->onBoardLocation = row.onBoardLocation;
        target->circle = row.circle;
        target->offset = row.offset;
        set.onBoardObjects.push_back(target);
    }
}

// Returns the first set registered for the type, or null when there is none, which the caller must
// check.
OnBoardSet* SetOf(const OnBoardManager& manager, OnBoardType type)
{
    for (const OnBoardinfo& info : manager.onBoardInfo) {
        if (info.type == type)
            return info.onBoardset;
    }
    return nullptr;
}

} // namespace

Tutorial BuildTutorial(Scene& scene, GameManager& gameManager)
{
    GameObject* onboarding = scene.CreateObject("OnBoarding");
    Tutorial tutorial;
    tutorial.onBoardManager = onboarding->AddComponent<OnBoardManager>();
    tutorial.menuManager = onboarding->AddComponent<MenuManager>();
    tutorial.onBoardManager->menuManager = tutorial.menuManager;
    // Walks the enum's own member list, so a new OnBoardType gets its set here without further
    // code.
    for (const auto& [type, name] : EnumTraits<OnBoardType>::members) {
        auto* stage = onboarding->CreateChild(std::string(name))->AddComponent<OnBoardSet>();
        stage->type = type;
        tutorial.onBoardManager->onBoardInfo.push_back({ type, stage });
        // Enum order is a starting value; BuildTutorialScreens replaces it with the order from the
        // content.
        tutorial.onBoardManager->onboardOrder.push_back(type);
    }
    gameManager.onBoardManager = tutorial.onBoardManager;
    return tutorial;
}

// Call once, after BuildTutorial: a second call would append every target again.
void BuildTutorialScreens(Tutorial& tutorial, GameObject& screens, const ContentDatabase& content, Cat& cat)
{
    OnBoardManager& manager = *tutorial.onBoardManager;
    const OnBoardingSteps& steps = content.onBoardingSteps;
    // The manager keeps a pointer into content, so content must outlive it. The order on the next
    // line is copied.
    manager.OnBoardingGuideTable = &content.onBoardingGuideTable;
    manager.onboardOrder = steps.onboardOrder;

    GameObject* layer = Fill(screens, "Tutorial");
    // The tap exercise and the focus both hang under this object, so switching it off hides them
    // together. The speech box is its sibling and can show without it.
    manager.blackObject = Fill(*layer, "Black");
    OnBoardClick* tapExercise = BuildTapExercise(*manager.blackObject, cat);
    manager.OnboardingFocus = BuildFocus(*manager.blackObject);
    manager.blackObject->SetActive(false);
    manager.catOnboardDialogue = BuildSpeechBox(*layer);

    for (const OnBoardStepRow& step : steps.steps) {
        OnBoardSet* set = SetOf(manager, step.type);
        // A step whose type has no set is skipped silently, unlike a bad key, which throws.
        if (!set)
            continue;
        // A tapExercise step uses the shared exercise and ignores any target rows it has.
        if (step.tapExercise)
            set->onBoardObjects.push_back(tapExercise);
        else
            FillSet(*set, step);
    }
}

void ConnectMenuButtons(MenuManager& menu, GameObject* craftButton, GameObject* settingsButton)
{
    menu.Craft = craftButton;
    // Craft is overwritten by a repeated call, while etc grows by one more entry.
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

// Appends to the same list as the settings button, so it can be called once for each further
// button.
void ConnectOtherMenuButton(MenuManager& menu, GameObject* button)
{
    menu.etc.push_back(button);
}
