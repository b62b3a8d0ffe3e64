/*
 * Builds the house's screens in code: the lock notice, the trash and repair popups, the two popups
 * for opening a room and the button for a locked one. Each builder opens an assembly, makes the
 * tree of rectangles, pictures and texts, adds the component that runs the screen and points its
 * fields at the parts, then closes the assembly and returns the component. Later children lie over
 * earlier ones, so the order of creation matters. Where two marks, notes or button faces share one
 * place, they are alternatives to each other.
 */
#include "house/HouseViews.h"

#include <string>

#include "house/CloseFixPopup.h"
#include "house/FurnitureBuildPopup.h"
#include "house/Requriement.h"
#include "house/Room.h"
#include "house/UI_CleanTrash.h"
#include "house/UI_CleanTrashBackground.h"
#include "house/UI_FurnitureBuild.h"
#include "house/UI_FurnitureBuildItem.h"
#include "house/UI_RoomUnLockButton.h"
#include "house/UI_SetLockAlarm.h"
#include "house/UI_UnlockRoomPopup.h"
#include "house/UI_UnlockRoomRequirementItem.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/UI_NewAreaOpen.h"
#include "player/UI_RewardItem.h"
#include "ui/audio/PopUpSound.h"
#include "ui/popup/DelayedBackgroundPanel.h"
#include "ui/popup/OnOffShower.h"
#include "ui/registry/RegisterUIObject.h"
#include "ui/views/CenteredRowLayout.h"
#include "ui/views/PopupShell.h"
#include "ui/views/ViewParts.h"

// One by one: in a unity batch, `using namespace` would let ViewParts::Rect hide the type Rect.
using ViewParts::AppearClip;
using ViewParts::Dim;
using ViewParts::Fill;
using ViewParts::Label;
using ViewParts::LabelledButton;
using ViewParts::OrangeButtonOutline;
using ViewParts::Picture;
using ViewParts::PopClip;
using ViewParts::PressButton;
using ViewParts::RectOf;
using ViewParts::RibbonOutline;
using ViewParts::Title;

namespace {

// The rows are made up front. Four of 170 with gaps of 14 take 4 x 170 + 3 x 14 = 722, about the
// 720 of their container; a fifth would need 906.
constexpr int RepairIngredientRows = 4;
// The level and the coins along the top, the menu buttons down the right and
// along the bottom (the bag, edit mode and the workbench) and a little air on
// the left, in reference units.
constexpr ScreenInsets CleanPopupInsets { 24, 240, 200, 250 };
constexpr Vector2 RepairPanelSize { 1240, 800 };

void Register(GameObject& object, UIObjectKey key)
{
    object.AddComponent<RegisterUIObject>()->key = key;
}

// A picture lets touches through unless told otherwise. The panel keeps its own, so that a tap
// between its buttons does not land on the background behind, whose component can close the popup.
Image* Panel(GameObject& object)
{
    Image* image = Picture(object, "popup_panel");
    image->raycastTarget = true;
    return image;
}

// The returned component holds pointers to the parts that change with the ingredient. number only
// goes into the object's name; the row's place is left to the container's CenteredRowLayout.
UI_FurnitureBuildItem* IngredientRow(GameObject& parent, int number)
{
    GameObject* row = ViewParts::Rect(parent, "Ingredient" + std::to_string(number), {}, { 170, 240 });
    GameObject* frame = ViewParts::Rect(*row, "Frame", { 0, 30 }, { 170, 170 });
    Picture(*frame, "item_cell")->raycastTarget = true;
    GameObject* icon = ViewParts::Rect(*frame, "Icon", { 0, 6 }, { 100, 100 });
    Image* image = Picture(*icon, "");
    // Both marks sit on the same corner of the frame; the OnOffShower below gets one as its on
    // object and the other as its off object.
    GameObject* onMark = ViewParts::Rect(*frame, "Enough", { 58, 58 }, { 54, 54 });
    Picture(*onMark, "checkbox_on");
    GameObject* offMark = ViewParts::Rect(*frame, "Short", { 58, 58 }, { 54, 54 });
    Picture(*offMark, "checkbox_off");
    GameObject* amount = ViewParts::Rect(*frame, "Amount", { 0, -110 }, { 170, 50 });
    Text* amountText = Label(*amount, "0/0", 38);
    GameObject* name = ViewParts::Rect(*frame, "Name", { 0, -148 }, { 190, 34 });
    Text* nameText = Label(*name, "", 27, FontStyle::Regular);
    nameText->wrap = false;

    auto* item = row->AddComponent<UI_FurnitureBuildItem>();
    item->Frame = frame;
    item->image = image;
    item->amountText = amountText;
    item->nameText = nameText;
    item->button = PressButton(*frame);
    item->onOffShower = row->AddComponent<OnOffShower>();
    item->onOffShower->onObjects = { onMark };
    item->onOffShower->offObjects = { offMark };
    // Hangs on the row rather than in the frame, so it can be shown while the frame is switched
    // off. It is 420 wide against the row's 170, and starts hidden.
    GameObject* noNeed = ViewParts::Rect(*row, "NoNeedIngredint", { 0, 30 }, { 420, 120 });
    Label(*noNeed, "재료 없이 고칠 수 있어요", 38, FontStyle::Regular);
    noNeed->SetActive(false);
    item->NoNeedIngredint = noNeed;
    return item;
}

// The centre lies 34 in from the panel's corner, at (586, 366). With a size of 110 the button
// reaches 55 - 34 = 21 past both edges. The component is returned because the background is given
// it too.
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
    // Made first, so it lies behind the panel. BuildFurnitureBuildPopup finds it again by the name
    // "Background", so a new name has to go in both places.
    GameObject* dim = Fill(root, "Background");
    Image* dimImage = Picture(*dim, "");
    dimImage->color = Dim;
    dimImage->raycastTarget = true;
    GameObject* panel = ViewParts::Rect(root, "Panel", {}, RepairPanelSize);
    Panel(*panel);
    panel->AddComponent<AnimationPlayer>()->clips.push_back(AppearClip("Appear", 0.22f));
    // Centred at 400 - 6 = 394 and 134 tall, the ribbon runs from 327 to 461 and so stands 61
    // above the panel's top edge.
    GameObject* ribbon = ViewParts::Rect(*panel, "Ribbon", { 0, RepairPanelSize.y / 2 - 6 }, { 660, 134 });
    Picture(*ribbon, "title_ribbon");
    GameObject* title = ViewParts::Rect(*ribbon, "Title", { 0, 14 }, { 520, 90 });
    Title(*title, "가구 수리", 54, RibbonOutline);
    return panel;
}

constexpr Vector2 UnlockPanelSize { 1100, 840 };
constexpr Vector2 NewAreaPanelSize { 1120, 780 };
// Four cells of 210 with gaps of 36 take 4 x 210 + 3 x 36 = 948, which just fits the 960 of the
// rewards' container.
constexpr int NewAreaRewardRows = 4;

using RequirementType = UI_UnlockRoomRequirementItem::RequirementType;

// A requirement row: the picture in a cell with its met / not-met mark, the
// amount under it and what it is in words.
UI_UnlockRoomRequirementItem* RequirementRow(GameObject& parent, const std::string& name, RequirementType type,
    Vector2 position)
{
    GameObject* row = ViewParts::Rect(parent, name, position, { 240, 330 });
    GameObject* frame = ViewParts::Rect(*row, "Frame", { 0, 50 }, { 200, 200 });
    Picture(*frame, "item_cell");
    GameObject* icon = ViewParts::Rect(*frame, "Icon", { 0, 4 }, { 120, 120 });
    Image* image = Picture(*icon, type == RequirementType::Level ? "level_badge" : "");
    image->preserveAspect = true;
    GameObject* onMark = ViewParts::Rect(*frame, "Met", { 70, 70 }, { 64, 64 });
    Picture(*onMark, "checkbox_on");
    GameObject* offMark = ViewParts::Rect(*frame, "NotMet", { 70, 70 }, { 64, 64 });
    Picture(*offMark, "checkbox_off");
    // The level stands in the star, as on the hud's badge; the other amounts go under their pictures.
    GameObject* amount = type == RequirementType::Level ? ViewParts::Rect(*icon, "Amount", { 0, -6 }, { 90, 70 })
                                                        : ViewParts::Rect(*row, "Amount", { 0, -90 }, { 240, 60 });
    Text* amountText = Label(*amount, "0", 46);
    amountText->wrap = false;
    // With the level written inside its star, the place at -90 is free and the caption moves up
    // into it; in the other rows it goes to -140, below the amount.
    GameObject* caption = ViewParts::Rect(*row, "Name", { 0, type == RequirementType::Level ? -90.0f : -140.0f },
        { 240, 50 });
    Text* nameText = Label(*caption, type == RequirementType::Level ? "레벨" : "", 36, FontStyle::Regular);

    auto* item = row->AddComponent<UI_UnlockRoomRequirementItem>();
    item->requirementType = type;
    item->image = image;
    item->amount = amountText;
    // The level row has no item to take a name from. Its caption is fixed above and kept from the
    // component, so code that uses nameText must allow for null.
    item->nameText = type == RequirementType::Level ? nullptr : nameText;
    item->onOffShower = row->AddComponent<OnOffShower>();
    item->onOffShower->onObjects = { onMark };
    item->onOffShower->offObjects = { offMark };
    return item;
}

// A reward row of the new-area popup: the picture fitted into its cell and a
// short text under it.
UI_RewardItem* RewardRow(GameObject& container, int number)
{
    GameObject* cell = ViewParts::Rect(container, "Reward" + std::to_string(number), {}, { 210, 230 });
    Picture(*cell, "item_cell");
    GameObject* icon = ViewParts::Rect(*cell, "Icon", { 0, 40 }, { 110, 110 });
    Image* image = Picture(*icon, "");
    image->preserveAspect = true;
    GameObject* name = ViewParts::Rect(*cell, "Name", { 0, -34 }, { 196, 36 });
    Text* nameText = Label(*name, "", 27, FontStyle::Regular);
    nameText->wrap = false;
    GameObject* amount = ViewParts::Rect(*cell, "Amount", { 0, -76 }, { 196, 50 });
    Text* amountText = Title(*amount, "", 30, OrangeButtonOutline);
    amountText->wrap = true;
    auto* row = cell->AddComponent<UI_RewardItem>();
    row->image = image;
    row->amountText = amountText;
    row->nameText = nameText;
    row->bigSpec = 120;
    row->smallSpec = 100;
    row->gameObject->SetActive(false);
    return row;
}

} // namespace

UI_SetLockAlarm* BuildSetLockAlarm(GameObject& canvas, const std::string& lockText)
{
    Scene& scene = canvas.scene();
    // What lies between BeginAssembly and EndAssembly must run to the end: an early return would
    // leave the assembly open. Components are added first and get their fields afterwards, still
    // within it.
    scene.BeginAssembly();
    GameObject* notice = ViewParts::Rect(canvas, "SetLockAlarm", {}, { 380, 200 });
    // The note's tail points down at the lock, a little above it.
    RectOf(*notice).pivot = { 0.5f, -0.4f };
    // Touches go through to the house: a drag that starts on the note pans.
    Picture(*notice, "lock_notice");
    GameObject* text = ViewParts::Rect(*notice, "Text", { 34, 14 }, { 260, 130 });
    Text* label = Label(*text, "", 40);
    label->wrap = false;
    notice->AddComponent<AnimationPlayer>()->clips.push_back(AppearClip("Appear", 0.2f));
    auto* alarm = notice->AddComponent<UI_SetLockAlarm>();
    // The component sits on the very object it is given as popup. The text is passed on with its
    // {0} still in place, and the label starts out empty.
    alarm->popup = notice;
    alarm->alramText = label;
    alarm->lockText = lockText;
    notice->SetActive(false);
    scene.EndAssembly();
    return alarm;
}

UI_CleanTrash* BuildCleanTrashPopup(GameObject& canvas)
{
    Scene& scene = canvas.scene();
    scene.BeginAssembly();
    GameObject* root = Fill(canvas, "CleanTrashPopup");
    // Invisible but touchable: it covers the whole canvas and catches the taps beside the bubble
    // for UI_CleanTrashBackground. As it is made before the bubble, taps on the bubble do not
    // reach it.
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
    GameObject* coin = ViewParts::Rect(*bubble, "Coin", { -64, 14 }, { 70, 70 });
    Picture(*coin, "Coin");
    GameObject* cost = ViewParts::Rect(*bubble, "Cost", { 67, 14 }, { 160, 70 });
    Text* costText = Label(*cost, "0", 48);
    // Aligned left, the number starts at 67 - 80 = -13, just right of the coin's edge at -64 + 35
    // = -29, and grows away from the coin as it gets longer.
    costText->alignment = TextAnchor::MiddleLeft;
    Button* clean = LabelledButton(*bubble, "Clean", "button_green", "청소하기", { 0, -76 }, { 280, 100 });
    Register(*clean->gameObject, UIObjectKey::CLEAN_TRASH_BUTTON_IN_UI);

    auto* popup = root->AddComponent<UI_CleanTrash>();
    popup->popup = root;
    popup->CleanButton = clean;
    popup->costText = costText;
    // The bubble's rectangle, not the root's: the root fills the canvas, and only the bubble is to
    // be placed beside the pile.
    popup->rt = &RectOf(*bubble);
    // Level with the middle of a pile, beside it, and never under the hud.
    popup->yPivot = 0.8f;
    popup->screenInsets = CleanPopupInsets;
    auto* panel = background->AddComponent<UI_CleanTrashBackground>();
    panel->popup = root;
    panel->popupCleanTrash = popup;
    root->SetActive(false);
    scene.EndAssembly();
    return popup;
}

// Two objects make up the dialogue: the popup root, which starts switched off, and the holder with
// the UI_FurnitureBuild that works on its parts. The holder is a child of the canvas, not of the
// root, so that hiding the root leaves it on. The two components point at each other through
// uI_FurnitureBuild and popup.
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
    GameObject* name = ViewParts::Rect(*panel, "FurnitureName", { -330, -262 }, { 440, 70 });
    Text* nameText = Label(*name, "", 46);
    nameText->wrap = false;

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
    // Aligned right so that the number ends at -110 + 65 = -45, right before the note that starts
    // at 120 - 160 = -40. The two read as one sentence whether the number is short or long.
    moneyText->alignment = TextAnchor::MiddleRight;
    GameObject* note = ViewParts::Rect(*money, "Note", { 120, 0 }, { 320, 70 });
    Label(*note, "코인 이상 있어야 해요", 34, FontStyle::Regular)->alignment = TextAnchor::MiddleLeft;
    GameObject* noMoney = ViewParts::Rect(*panel, "NoMoneyNeeded", { 230, -150 }, { 640, 80 });
    Label(*noMoney, "코인 없이 고칠 수 있어요", 34, FontStyle::Regular);

    Button* make = LabelledButton(*panel, "Make", "button_green", "수리하기", { 230, -290 }, { 360, 120 });
    Register(*make->gameObject, UIObjectKey::FIX_FURNITURE_FIX_BUTTON);
    CloseFixPopup* close = RepairCloseButton(*panel, *root);
    // RepairFrame made this object, but the close button exists only now, so the component is
    // added here. It shares the button's CloseFixPopup, which gives both ways out the same
    // closing.
    auto* background = root->Find("Background")->AddComponent<DelayedBackgroundPanel>();
    background->popup = root;
    background->closePopUp = close;

    popup->uI_FurnitureBuild = view;
    view->container = container;
    view->moneyText = moneyText;
    view->popup = popup;
    view->MakeButton = make;
    view->furnitureImage = furnitureImage;
    view->nameText = nameText;
    view->moneyRow = money;
    view->noMoneyNote = noMoney;
    root->SetActive(false);
    scene.EndAssembly();
    return view;
}

// rewards, rewardAcceter and stage are kept as plain pointers and must outlive the popup;
// areaNames is taken by value and moved into the view, which then owns its names.
UI_NewAreaOpen* BuildNewAreaPopup(GameObject& canvas, const UnLockRoomRewardTable& rewards,
    RewardAcceter& rewardAcceter, RoomSetOpener& stage, std::map<RoomType, std::string> areaNames)
{
    Scene& scene = canvas.scene();
    scene.BeginAssembly();
    PopupShell shell = BuildPopupShell(canvas, "NewAreaPopup", "새로운 방", NewAreaPanelSize, PopupClosing::OwnButtons);
    GameObject& panel = *shell.panel;
    GameObject* glow = ViewParts::Rect(panel, "Glow", { 0, 180 }, { 400, 400 });
    Picture(*glow, "sunburst")->color = { 255, 255, 255, 150 };
    // Made after whatever the shell put on the panel, the glow would cover it; index 0 moves it
    // behind its siblings.
    glow->SetSiblingIndex(0);
    GameObject* area = ViewParts::Rect(panel, "AreaName", { 0, 210 }, { 800, 110 });
    Text* areaText = Title(*area, "", 84, OrangeButtonOutline);
    area->AddComponent<AnimationPlayer>()->clips.push_back(PopClip("Pop", 0.5f, 1.12f));
    GameObject* subtitle = ViewParts::Rect(panel, "Subtitle", { 0, 110 }, { 860, 60 });
    Label(*subtitle, "새로운 방이 열렸어요! 이런 것을 받았어요", 36, FontStyle::Regular);

    GameObject* container = ViewParts::Rect(panel, "Rewards", { 0, -70 }, { 960, 210 });
    container->AddComponent<CenteredRowLayout>()->spacing = 36;
    GameObject* none = ViewParts::Rect(panel, "NoReward", { 0, -70 }, { 860, 80 });
    Label(*none, "이번에는 받을 보상이 없어요", 38, FontStyle::Regular);
    none->SetActive(false);

    auto* view = shell.root->AddComponent<UI_NewAreaOpen>();
    for (int row = 0; row < NewAreaRewardRows; ++row)
        view->rewardItems.push_back(RewardRow(*container, row + 1));
    view->areaText = areaText;
    view->newAreaPopup = shell.root;
    view->button = LabelledButton(panel, "Accept", "button_green", "좋아요", { 0, -280 }, { 320, 116 });
    view->rewardAcceter = &rewardAcceter;
    view->unLockRoomRewardTable = &rewards;
    view->stageManager = &stage;
    view->areaNames = std::move(areaNames);
    view->noRewardNotice = none;
    scene.EndAssembly();
    return view;
}

UI_UnlockRoomPopup* BuildUnlockRoomPopup(GameObject& canvas, UI_NewAreaOpen& newArea)
{
    Scene& scene = canvas.scene();
    scene.BeginAssembly();
    PopupShell shell = BuildPopupShell(canvas, "UnlockRoomPopup", "문 열기", UnlockPanelSize,
        PopupClosing::CloseButtonAndBackground);
    GameObject& panel = *shell.panel;
    GameObject* subtitle = ViewParts::Rect(panel, "Subtitle", { 0, 270 }, { 900, 60 });
    Label(*subtitle, "이것들이 모두 준비되면 문을 열 수 있어요", 38, FontStyle::Regular);

    auto* view = shell.root->AddComponent<UI_UnlockRoomPopup>();
    // The order has to match what ReadRequirement lets through: the coin, the item the room asks
    // for, then the level. At 300 apart and 240 wide the rows leave gaps of 60.
    view->items = { RequirementRow(panel, "Requirement1", RequirementType::Coin, { -300, 40 }),
        RequirementRow(panel, "Requirement2", RequirementType::Key, { 0, 40 }),
        RequirementRow(panel, "Requirement3", RequirementType::Level, { 300, 40 }) };

    GameObject* price = ViewParts::Rect(panel, "Price", { 0, -190 }, { 700, 70 });
    GameObject* coin = ViewParts::Rect(*price, "Coin", { -270, 0 }, { 66, 66 });
    Picture(*coin, "Coin")->preserveAspect = true;
    GameObject* priceText = ViewParts::Rect(*price, "Text", { 50, 0 }, { 560, 70 });
    // This text and the lowest coin amount the layout accepts both come from UnlockPrice, so the
    // price is changed in one place. The first row may ask for more coins than this line says: the
    // rows are a condition, and this is what is paid.
    Label(*priceText, "동전 " + std::to_string(UI_UnlockRoomPopup::UnlockPrice) + "개를 내고 열어요", 38)->alignment
        = TextAnchor::MiddleLeft;

    Button* unlock = LabelledButton(panel, "Unlock", "button_green", "문 열기", { 0, -310 }, { 400, 124 });
    // Same place and size as the unlock button, but with no Button on it, so the grey face does
    // not answer a tap. The shower that swaps the two sits on the panel, outside both, and so is
    // not switched off with either.
    GameObject* notYet = ViewParts::Rect(panel, "NotYet", { 0, -310 }, { 400, 124 });
    Picture(*notYet, "button_grey");
    GameObject* notYetLabel = Fill(*notYet, "Label");
    RectOf(*notYetLabel).anchoredPosition = { 0, 6 };
    Title(*notYetLabel, "아직 열 수 없어요", 40, ViewParts::Ink);
    auto* shower = panel.AddComponent<OnOffShower>();
    shower->onObjects = { unlock->gameObject };
    shower->offObjects = { notYet };

    view->button = unlock;
    view->popup = shell.root;
    view->onOffShower = shower;
    view->newAreaPopup = &newArea;
    scene.EndAssembly();
    return view;
}

UI_RoomUnLockButton* BuildRoomUnLockButton(GameObject& hud, Room& room, const std::string& roomName,
    const Requriement& requirement, Vector2 offset)
{
    Scene& scene = hud.scene();
    scene.BeginAssembly();
    GameObject* root = ViewParts::Rect(hud, "UnLockButton_" + std::string(EnumToName(room.roomType)), {}, { 330, 116 });
    Picture(*root, "button_orange");
    GameObject* padlock = ViewParts::Rect(*root, "Padlock", { -112, 6 }, { 64, 78 });
    Picture(*padlock, "lock_padlock")->preserveAspect = true;
    // The padlock wiggles gently so that the eye finds the way on.
    AnimationClip wiggle = PopClip("Wiggle", 1.4f, 1.12f);
    // Set before push_back, which stores a copy; a later change to wiggle would not reach the
    // player.
    wiggle.loop = true;
    padlock->AddComponent<AnimationPlayer>()->clips.push_back(wiggle);
    GameObject* caption = ViewParts::Rect(*root, "Label", { 30, 6 }, { 230, 90 });
    Title(*caption, roomName + " 열기", 42, OrangeButtonOutline);

    auto* unlock = root->AddComponent<UI_RoomUnLockButton>();
    unlock->button = PressButton(*root);
    // The requirement is copied, but its items are still pointers; the room is held by address and
    // must outlive the button.
    unlock->requirement = requirement;
    unlock->LockState = room.LockState;
    unlock->room = &room;
    // LockState is read once, here, so the room must already have its lock cover when the button
    // is built. Without a cover it is null, and the test keeps GetComponent from being called on
    // it.
    unlock->coverButton = room.LockState ? room.LockState->GetComponent<Button>() : nullptr;
    unlock->worldOffset = { offset.x, offset.y, 0 };
    scene.EndAssembly();
    return unlock;
}
