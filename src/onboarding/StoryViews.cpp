#include "onboarding/StoryViews.h"

#include "onboarding/DialoguePlayer.h"
#include "onboarding/EndingPage.h"
#include "onboarding/ProloguePage.h"
#include "onboarding/Title.h"
#include "platform/GameObject.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/anim/Typewriter.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/audio/PopUpSound.h"
#include "ui/effect/ButtonAnimator.h"
#include "ui/views/ViewParts.h"

// Typed texts stand at the top of their area, so that a line the typing
// begins does not move the lines above it.

// One by one: in a unity batch, `using namespace` would let ViewParts::Rect hide the type Rect.
using ViewParts::AppearClip;
using ViewParts::Fill;
using ViewParts::Ink;
using ViewParts::Label;
using ViewParts::Picture;
using ViewParts::PopClip;
using ViewParts::RectOf;
using ViewParts::RibbonOutline;

// The narrowest screen we lay out for (16:9) is 1920 UI units wide: what must
// stay in sight keeps within 960 of the centre.
namespace {

constexpr Color Black { 0, 0, 0, 255 };
constexpr Color Clear { 0, 0, 0, 0 };
constexpr float TypedFontSize = 46;
constexpr Vector2 PictureSize { 2337, 1080 };
// The dialogue box's margins from the screen's left edge (the portrait's
// place) and from its right edge.
constexpr float BoxLeft = 640;
constexpr float BoxRight = 50;

// The page's content fades; the black behind it stays, so the house does not
// show through while the page comes in.
void SetContentAlpha(GameObject& page, float alpha)
{
    GameObject* content = page.Find("Content");
    if (auto* group = content ? content->GetComponent<CanvasGroup>() : nullptr)
        group->alpha = alpha;
}

// Fades the page in from black while it settles from slightly large.
AnimationClip FadeIn(const std::string& name, float length)
{
    AnimationClip clip;
    clip.name = name;
    clip.length = length;
    clip.scaleKeys = { { 0, { 1.06f, 1.06f, 1 } }, { length, { 1, 1, 1 } } };
    clip.floatTracks.push_back({ SetContentAlpha, { { 0, 0 }, { length * 0.6f, 1 } } });
    return clip;
}

// The loading paw's hop while the game scene loads.
AnimationClip Hop(const std::string& name)
{
    AnimationClip clip;
    clip.name = name;
    clip.length = 0.5f;
    clip.loop = true;
    clip.offsetKeys = { { 0, {} }, { 0.25f, { 0, 18, 0 } }, { 0.5f, {} } };
    return clip;
}

void Anchor(GameObject& object, Vector2 anchor, Vector2 pivot, Vector2 position)
{
    RectTransform& rect = RectOf(object);
    rect.SetAnchors(anchor, anchor);
    rect.pivot = pivot;
    rect.anchoredPosition = position;
}

// A full-screen page: black, and over it the content (the picture first)
// that its opening fades in.
struct PageParts {
    GameObject* root = nullptr;
    GameObject* content = nullptr;
};

PageParts Page(GameObject& layer, const std::string& name, const std::string& picture)
{
    PageParts page;
    page.root = Fill(layer, name);
    // Black behind the picture fills the sides of screens wider than it.
    Picture(*Fill(*page.root, "Black"), "")->color = Black;
    page.content = Fill(*page.root, "Content");
    page.content->AddComponent<CanvasGroup>();
    // At the picture's own size, centred: a narrower screen crops its sides
    // rather than shrinking it between black bands.
    Picture(*ViewParts::Rect(*page.content, "Picture", {}, PictureSize), picture);
    return page;
}

// A tap area over the whole page. Its press plays the click sound and the
// pop of the mark that invites the tap.
Button* TapArea(GameObject& page, const std::string& name, AnimationPlayer* mark)
{
    GameObject* area = Fill(page, name);
    Image* catcher = Picture(*area, "");
    catcher->color = Clear;
    catcher->raycastTarget = true;
    auto* button = area->AddComponent<Button>();
    button->pressedScale = 1;
    button->pressedTint = { 255, 255, 255, 255 };
    auto* animator = area->AddComponent<ButtonAnimator>();
    animator->anim = mark;
    animator->button = button;
    return button;
}

// A small paw in the corner of the text that pops when the page is tapped.
AnimationPlayer* TapMark(GameObject& parent, Vector2 position)
{
    GameObject* mark = ViewParts::Rect(parent, "TapMark", position, { 72, 72 });
    Picture(*mark, "loading_paw");
    auto* anim = mark->AddComponent<AnimationPlayer>();
    anim->clips.push_back(PopClip("Press", 0.18f, 1.25f));
    anim->playAutomatically = false;
    return anim;
}

Typewriter* TypedText(GameObject& parent, Vector2 position, Vector2 size, TextAnchor alignment)
{
    GameObject* object = ViewParts::Rect(parent, "Script", position, size);
    Text* text = Label(*object, "", TypedFontSize, FontStyle::Regular, Ink);
    text->alignment = alignment;
    auto* typewriter = object->AddComponent<Typewriter>();
    typewriter->text = text;
    return typewriter;
}

} // namespace

ProloguePage* BuildProloguePageView(GameObject& layer, const std::string& prologueText)
{
    PageParts parts = Page(layer, "ProloguePage", "prologue_background");
    GameObject* page = parts.root;
    auto* anim = page->AddComponent<AnimationPlayer>();
    anim->clips.push_back(FadeIn("Opening", 1.6f));

    GameObject* panel = ViewParts::Rect(*parts.content, "StoryPanel", { 0, 330 }, { 1640, 300 });
    Picture(*panel, "dialogue_box");
    Typewriter* typewriter = TypedText(*panel, { 0, -25 }, { 1480, 200 }, TextAnchor::UpperCenter);

    auto* prologue = page->AddComponent<ProloguePage>();
    prologue->prologuePage = page;
    prologue->anim = anim;
    prologue->typewriter = typewriter;
    prologue->prologueText = prologueText;
    // The mark at the text's corner comes and goes with the button it invites to.
    Button* button = TapArea(*page, "PrologueButton", nullptr);
    AnimationPlayer* mark = TapMark(*button->gameObject, { 730, 230 });
    button->gameObject->GetComponent<ButtonAnimator>()->anim = mark;
    prologue->button = button;
    page->SetActive(false);
    return prologue;
}

DialoguePlayer* BuildDialogueView(GameObject& layer, GameObject& hud, const DialogueTable& table)
{
    GameObject* group = Fill(layer, "DialogueGroup");
    Picture(*Fill(*group, "Shade"), "")->color = { 30, 20, 16, 70 };

    GameObject* portraitObject = ViewParts::Rect(*group, "Portrait", {}, { 716, 783 });
    Anchor(*portraitObject, { 0, 0 }, { 0.5f, 0 }, { 430, 0 });
    Image* portrait = Picture(*portraitObject, "Girl_Portrait");
    portraitObject->AddComponent<AnimationPlayer>()->clips.push_back(AppearClip("Appear", 0.25f));

    // The box runs from beside the portrait to the right edge of any screen.
    GameObject* box = ViewParts::Rect(*group, "Box", {}, {});
    RectTransform& boxRect = RectOf(*box);
    boxRect.SetAnchors({ 0, 0 }, { 1, 0 });
    boxRect.pivot = { 0.5f, 0 };
    boxRect.sizeDelta = { -(BoxLeft + BoxRight), 330 };
    boxRect.anchoredPosition = { (BoxLeft - BoxRight) / 2, 36 };
    Picture(*box, "dialogue_box");
    box->AddComponent<AnimationPlayer>()->clips.push_back(AppearClip("Appear", 0.25f));
    GameObject* plate = ViewParts::Rect(*box, "NamePlate", {}, { 400, 104 });
    Anchor(*plate, { 0, 1 }, { 0.5f, 0.5f }, { 250, -4 });
    Picture(*plate, "title_ribbon");
    GameObject* name = ViewParts::Rect(*plate, "Name", { 0, 10 }, { 300, 70 });
    Text* nameText = ViewParts::Title(*name, "", 44, RibbonOutline);
    GameObject* script = Fill(*box, "ScriptArea");
    RectOf(*script).sizeDelta = { -160, -130 };
    RectOf(*script).anchoredPosition = { 0, -22 };
    Typewriter* typewriter = TypedText(*script, {}, {}, TextAnchor::UpperLeft);
    RectOf(*typewriter->gameObject).Stretch();
    AnimationPlayer* mark = TapMark(*box, {});
    Anchor(*mark->gameObject, { 1, 0 }, { 0.5f, 0.5f }, { -70, 60 });
    auto* player = group->AddComponent<DialoguePlayer>();
    player->UIGroup = &hud;
    player->DialogueGroup = group;
    player->dialogueTable = &table;
    player->nameText = nameText;
    player->scriptText = typewriter->text;
    player->typewriter = typewriter;
    player->portrait = portrait;
    player->girlImage = "Girl_Portrait";
    player->catImage = "Cat_Portrait";
    player->nextButton = TapArea(*group, "DialogueNext", mark);
    group->SetActive(false);
    return player;
}

EndingPage* BuildEndingPageView(GameObject& layer, const std::string& endingText)
{
    PageParts parts = Page(layer, "EndingPage", "story_ending");
    GameObject* page = parts.root;
    page->AddComponent<AnimationPlayer>()->clips.push_back(FadeIn("Opening", 1.2f));
    page->AddComponent<PopUpSound>()->audioClipEnum = AudioClipEnum::FARM_OPEN_SFX;

    // Over the night sky, above the roof.
    GameObject* panel = ViewParts::Rect(*parts.content, "EndingPanel", { 0, 395 }, { 1640, 250 });
    Picture(*panel, "dialogue_box");
    Typewriter* typewriter = TypedText(*panel, { 0, -12 }, { 1480, 190 }, TextAnchor::UpperCenter);
    AnimationPlayer* mark = TapMark(*panel, { 730, -82 });

    auto* ending = page->AddComponent<EndingPage>();
    ending->endingPage = page;
    ending->typewriter = typewriter;
    ending->endingText = endingText;
    ending->skipButton = TapArea(*page, "EndingSkip", mark);
    ending->button = ViewParts::LabelledButton(*page, "EndingClose", "button_green", "계속하기", { 0, -420 },
        { 400, 130 });
    // Built inactive: EndingPage hides its page at creation.
    page->SetActive(false);
    return ending;
}

Title* BuildTitleView(GameObject& layer, const std::string& gameScene)
{
    GameObject* page = Page(layer, "Title", "title_background").content;
    GameObject* home = ViewParts::Rect(*page, "Home", { 400, -150 }, { 1100, 694 });
    Picture(*home, "story_title_home");

    GameObject* logo = ViewParts::Rect(*page, "Logo", { -520, 190 }, { 760, 439 });
    Picture(*logo, "title_logo");
    logo->AddComponent<AnimationPlayer>()->clips.push_back(AppearClip("Appear", 0.4f));
    // On the plaque the logo leaves free below its roof.
    GameObject* name = ViewParts::Rect(*logo, "GameName", { 0, -105 }, { 470, 140 });
    ViewParts::Title(*name, "냥집", 104, RibbonOutline);

    auto* title = page->AddComponent<Title>();
    title->GameScene = gameScene;
    title->startBtn = ViewParts::LabelledButton(*page, "StartButton", "button_orange", "시작하기", { -520, -200 },
        { 440, 150 }, ViewParts::OrangeButtonOutline);

    GameObject* loading = ViewParts::Rect(*page, "Loading", { -520, -350 }, { 520, 100 });
    GameObject* paw = ViewParts::Rect(*loading, "Paw", { -190, 0 }, { 90, 90 });
    Picture(*paw, "loading_paw");
    paw->AddComponent<AnimationPlayer>()->clips.push_back(Hop("Hop"));
    GameObject* label = ViewParts::Rect(*loading, "LoadingText", { 50, 0 }, { 380, 80 });
    ViewParts::Title(*label, "불러오는 중…", 44, RibbonOutline);
    loading->SetActive(false);
    title->loading = loading;
    return title;
}
