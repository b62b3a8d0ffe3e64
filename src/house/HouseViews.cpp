#include "house/HouseViews.h"

#include <string>

#include "house/CloseFixPopup.h"
#include "house/FurnitureBuildPopup.h"
#include "house/UI_CleanTrash.h"
#include "house/UI_CleanTrashBackground.h"
#include "house/UI_FurnitureBuild.h"
#include "house/UI_FurnitureBuildItem.h"
#include "house/UI_SetLockAlarm.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/audio/PopUpSound.h"
#include "ui/popup/DelayedBackgroundPanel.h"
#include "ui/popup/OnOffShower.h"
#include "ui/registry/RegisterUIObject.h"
#include "ui/views/CenteredRowLayout.h"
#include "ui/views/ViewParts.h"

// One by one: in a unity batch, `using namespace` would let ViewParts::Rect hide the type Rect.
using ViewParts::AppearClip;
using ViewParts::Dim;
using ViewParts::Fill;
using ViewParts::Label;
using ViewParts::LabelledButton;
using ViewParts::Picture;
using ViewParts::PressButton;
using ViewParts::RectOf;
using ViewParts::RibbonOutline;
using ViewParts::Title;

namespace {

constexpr int RepairIngredientRows = 4;
constexpr Vector2 RepairPanelSize { 1240, 800 };

void Register(GameObject& object, UIObjectKey key)
{
    object.AddComponent<RegisterUIObject>()->key = key;
}

Image* Panel(GameObject& object)
{
    Image* image = Picture(object, "popup_panel");
    image->raycastTarget = true;
    return image;
}

UI_FurnitureBuildItem* IngredientRow(GameObject& parent, int number)
{
    GameObject* row = ViewParts::Rect(parent, "Ingredient" + std::to_string(number), {}, { 170, 240 });
    GameObject* frame = ViewParts::Rect(*row, "Frame", { 0, 30 }, { 170, 170 });
    Picture(*frame, "item_cell")->raycastTarget = true;
    GameObject* icon = ViewParts::Rect(*frame, "Icon", { 0, 6 }, { 100, 100 });
    Image* image = Picture(*icon, "");
    GameObject* onMark = ViewParts::Rect(*frame, "Enough", { 58, 58 }, { 54, 54 });
    Picture(*onMark, "checkbox_on");
    GameObject* offMark = ViewParts::Rect(*frame, "Short", { 58, 58 }, { 54, 54 });
    Picture(*offMark, "checkbox_off");
    GameObject* amount = ViewParts::Rect(*frame, "Amount", { 0, -118 }, { 170, 56 });
    Text* amountText = Label(*amount, "0/0", 40);

    auto* item = row->AddComponent<UI_FurnitureBuildItem>();
    item->Frame = frame;
    item->image = image;
    item->amountText = amountText;
    item->button = PressButton(*frame);
    item->onOffShower = row->AddComponent<OnOffShower>();
    item->onOffShower->onObjects = { onMark };
    item->onOffShower->offObjects = { offMark };
    GameObject* noNeed = ViewParts::Rect(*row, "NoNeedIngredint", { 0, 30 }, { 420, 120 });
    Label(*noNeed, "재료 없이 고칠 수 있어요", 38, FontStyle::Regular);
    noNeed->SetActive(false);
    item->NoNeedIngredint = noNeed;
    return item;
}

CloseFixPopup* RepairCloseButton(GameObject& panel, GameObject& root)
{
    GameObject* object = ViewParts::Rect(panel, "Close", { RepairPanelSize.x / 2 - 34, RepairPanelSize.y / 2 - 34 },
        { 110, 110 });
    Picture(*object, "close_button");
    auto* close = object->AddComponent<CloseFixPopup>();
    close->closeButton = PressButton(*object);
    close->targetClose = &root;
    Register(*object, UIObjectKey::FIX_FURNITURE_CLOSE_BUTTON);
    return close;
}

// The dim, the cream panel that pops in and the ribbon, as every popup of
// ours has; the repair dialogue's popup object is its own kind, so the frame
// is put together here rather than by the shared shell.
GameObject* RepairFrame(GameObject& root)
{
    GameObject* dim = Fill(root, "Background");
    Image* dimImage = Picture(*dim, "");
    dimImage->color = Dim;
    dimImage->raycastTarget = true;
    GameObject* panel = ViewParts::Rect(root, "Panel", {}, RepairPanelSize);
    Panel(*panel);
    panel->AddComponent<AnimationPlayer>()->clips.push_back(AppearClip("Appear", 0.22f));
    GameObject* ribbon = ViewParts::Rect(*panel, "Ribbon", { 0, RepairPanelSize.y / 2 - 6 }, { 660, 134 });
    Picture(*ribbon, "title_ribbon");
    GameObject* title = ViewParts::Rect(*ribbon, "Title", { 0, 14 }, { 520, 90 });
    Title(*title, "가구 수리", 54, RibbonOutline);
    return panel;
}

} // namespace

UI_SetLockAlarm* BuildSetLockAlarm(GameObject& canvas)
{
    Scene& scene = canvas.scene();
    scene.BeginAssembly();
    GameObject* notice = ViewParts::Rect(canvas, "SetLockAlarm", {}, { 380, 200 });
    // The note's tail points down at the lock, a little above it.
    RectOf(*notice).pivot = { 0.5f, -0.4f };
    Picture(*notice, "lock_notice")->raycastTarget = true;
    GameObject* text = ViewParts::Rect(*notice, "Text", { 34, 14 }, { 260, 130 });
    Text* label = Label(*text, "", 40);
    label->wrap = false;
    notice->AddComponent<AnimationPlayer>()->clips.push_back(AppearClip("Appear", 0.2f));
    auto* alarm = notice->AddComponent<UI_SetLockAlarm>();
    alarm->popup = notice;
    alarm->alramText = label;
    alarm->hideListener = PressButton(*notice)->onClick.AddListener([alarm] { alarm->Hide(); });
    notice->SetActive(false);
    scene.EndAssembly();
    return alarm;
}

UI_CleanTrash* BuildCleanTrashPopup(GameObject& canvas)
{
    Scene& scene = canvas.scene();
    scene.BeginAssembly();
    GameObject* root = Fill(canvas, "CleanTrashPopup");
    GameObject* background = Fill(*root, "Background");
    Image* clear = Picture(*background, "");
    clear->color = { 0, 0, 0, 0 };
    clear->raycastTarget = true;

    GameObject* bubble = ViewParts::Rect(*root, "Bubble", {}, { 420, 290 });
    Panel(*bubble);
    bubble->AddComponent<AnimationPlayer>()->clips.push_back(AppearClip("Appear", 0.18f));
    root->AddComponent<PopUpSound>()->audioClipEnum = AudioClipEnum::POPUP_OPEN_SFX;
    GameObject* question = ViewParts::Rect(*bubble, "Question", { 0, 88 }, { 360, 60 });
    Label(*question, "쓰레기를 치울까요?", 38);
    GameObject* coin = ViewParts::Rect(*bubble, "Coin", { -56, 14 }, { 70, 70 });
    Picture(*coin, "Coin");
    GameObject* cost = ViewParts::Rect(*bubble, "Cost", { 40, 14 }, { 140, 70 });
    Text* costText = Label(*cost, "0", 48);
    costText->alignment = TextAnchor::MiddleLeft;
    Button* clean = LabelledButton(*bubble, "Clean", "button_green", "청소하기", { 0, -76 }, { 280, 100 });
    Register(*clean->gameObject, UIObjectKey::CLEAN_TRASH_BUTTON_IN_UI);

    auto* popup = root->AddComponent<UI_CleanTrash>();
    popup->popup = root;
    popup->CleanButton = clean;
    popup->costText = costText;
    popup->rt = &RectOf(*bubble);
    auto* panel = background->AddComponent<UI_CleanTrashBackground>();
    panel->popup = root;
    panel->popupCleanTrash = popup;
    root->SetActive(false);
    scene.EndAssembly();
    return popup;
}

UI_FurnitureBuild* BuildFurnitureBuildPopup(GameObject& canvas)
{
    Scene& scene = canvas.scene();
    scene.BeginAssembly();
    GameObject* root = Fill(canvas, "FurnitureBuildPopup");
    auto* popup = root->AddComponent<FurnitureBuildPopup>();
    root->AddComponent<PopUpSound>()->audioClipEnum = AudioClipEnum::POPUP_OPEN_SFX;
    GameObject* panel = RepairFrame(*root);

    GameObject* pictureFrame = ViewParts::Rect(*panel, "Furniture", { -330, 10 }, { 440, 440 });
    Picture(*pictureFrame, "item_cell");
    GameObject* picture = ViewParts::Rect(*pictureFrame, "Picture", {}, { 350, 350 });
    Image* furnitureImage = Picture(*picture, "");

    GameObject* heading = ViewParts::Rect(*panel, "IngredientsTitle", { 230, 230 }, { 640, 60 });
    Label(*heading, "필요한 재료", 42);
    GameObject* container = ViewParts::Rect(*panel, "Ingredients", { 230, 40 }, { 720, 240 });
    container->AddComponent<CenteredRowLayout>()->spacing = 14;
    // The dialogue stays switched on while its popup closes: confirming reads
    // its target after closing the popup, and switching it off forgets it.
    GameObject* holder = ViewParts::Rect(canvas, "FurnitureBuild", {}, {});
    auto* view = holder->AddComponent<UI_FurnitureBuild>();
    for (int row = 0; row < RepairIngredientRows; ++row)
        view->items.push_back(IngredientRow(*container, row + 1));

    GameObject* money = ViewParts::Rect(*panel, "Money", { 230, -150 }, { 640, 80 });
    GameObject* coin = ViewParts::Rect(*money, "Coin", { -210, 0 }, { 70, 70 });
    Picture(*coin, "Coin");
    GameObject* amount = ViewParts::Rect(*money, "Amount", { -110, 0 }, { 130, 70 });
    Text* moneyText = Label(*amount, "0", 46);
    moneyText->alignment = TextAnchor::MiddleRight;
    GameObject* note = ViewParts::Rect(*money, "Note", { 120, 0 }, { 320, 70 });
    Label(*note, "코인 이상 있어야 해요", 34, FontStyle::Regular)->alignment = TextAnchor::MiddleLeft;

    Button* make = LabelledButton(*panel, "Make", "button_green", "수리하기", { 230, -290 }, { 360, 120 });
    Register(*make->gameObject, UIObjectKey::FIX_FURNITURE_FIX_BUTTON);
    CloseFixPopup* close = RepairCloseButton(*panel, *root);
    auto* background = root->Find("Background")->AddComponent<DelayedBackgroundPanel>();
    background->popup = root;
    background->closePopUp = close;

    popup->uI_FurnitureBuild = view;
    view->container = container;
    view->moneyText = moneyText;
    view->popup = popup;
    view->MakeButton = make;
    view->furnitureImage = furnitureImage;
    root->SetActive(false);
    scene.EndAssembly();
    return view;
}
