/*
 * Builds the store popup as a tree of objects and wires their components to each other; it handles
 * no tap itself. BuildStorePanel makes the shell, the guide and the lock message first, because
 * the tabs, cards and close button built next keep pointers to them. Each table row becomes a card
 * handed to the manager, while the tabs and the section anchors go to the guide.
 * BuildStoreMenuButton comes last, since it takes the popup and the guide out of the returned
 * StorePanel. Children added later are drawn over earlier ones, so the order of the calls is also
 * the layering.
 */
#include "store/StorePanelView.h"

#include <string>

#include "content/StoreRowTable.h"
#include "platform/GameObject.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "store/CloseStorePopup.h"
#include "store/OffSellingItem.h"
#include "store/SellingItem.h"
#include "store/StoreAlamPopup.h"
#include "store/StoreAutoCard.h"
#include "store/StoreGuide.h"
#include "store/StoreManager.h"
#include "store/StorePopupButton.h"
#include "store/StoreTapButton.h"
#include "ui/popup/BackgroundPanel.h"
#include "ui/popup/DelayedBackgroundPanel.h"
#include "ui/registry/RegisterUIObject.h"
#include "ui/views/PopupShell.h"
#include "ui/views/ViewParts.h"

// One by one: in a unity batch, `using namespace` would let ViewParts::Rect hide the type Rect.
using ViewParts::AppearClip;
using ViewParts::Fill;
using ViewParts::Label;
using ViewParts::LabelledButton;
using ViewParts::Picture;
using ViewParts::PressButton;
using ViewParts::RectOf;
using ViewParts::RibbonOutline;
using ViewParts::Title;

namespace {

// The viewport leaves 60 units on each side of the panel. Set 60 below the centre, it spans y -390
// to 270, which keeps it 15 clear of the tabs, whose lower edge is at 330 - 45 = 285.
constexpr Vector2 StorePanelSize { 1900, 900 };
constexpr Vector2 ViewportSize { 1780, 660 };
// In the viewport 30 units remain above and below a card, enough for the new badge, which
// overhangs the card's top edge by 8.
constexpr Vector2 CardSize { 400, 600 };
constexpr float CardGap = 40;
constexpr Color LockedShade { 60, 50, 45, 170 };
constexpr Color NewOutline { 170, 60, 60, 255 };
constexpr Color ReadyOutline { 110, 96, 86, 255 };
// As on the buff's menu button.
constexpr Color FreeBadgeOutline { 60, 110, 70, 255 };
constexpr Color TimerBadgeOutline { 150, 95, 40, 255 };

void MarkStoreKey(GameObject& object, UIObjectKey key)
{
    object.AddComponent<RegisterUIObject>()->key = key;
}

// A child placed from the left edge of its parent, centred vertically.
GameObject* FromLeft(GameObject& parent, const std::string& name, float x, Vector2 size)
{
    GameObject* object = ViewParts::Rect(parent, name, { x, 0 }, size);
    // Only the anchors move to the left edge; x still measures to the object's pivot, so a card
    // 400 wide needs x = 240 to start at 40.
    RectOf(*object).SetAnchors({ 0, 0.5f }, { 0, 0.5f });
    return object;
}

// One message is shared by the whole store: each locked overlay gets a pointer to it and brings
// its own text and anchor. It starts hidden with both labels empty.
StoreAlamPopup* LockMessage(GameObject& root)
{
    GameObject* message = Fill(root, "LockMessage");
    Image* dim = Picture(*message, "");
    dim->color = { 0, 0, 0, 40 };
    // The nearly clear dim covers the whole store and takes the taps, so the cards beneath cannot
    // be pressed while the message is up.
    dim->raycastTarget = true;
    // A tap beside the bubble puts it away; so does closing the store.
    message->AddComponent<BackgroundPanel>()->popup = message;
    // The pivot set below lies on the bottom edge, 0.16 x 620 or about 99 units from the left, so
    // positioning the bubble at a point puts the tail there.
    GameObject* bubble = ViewParts::Rect(*message, "Bubble", {}, { 620, 250 });
    // The bubble's tail, near its bottom-left corner, points at the anchor.
    RectOf(*bubble).pivot = { 0.16f, 0 };
    Picture(*bubble, "speech_bubble")->raycastTarget = true;
    auto* alarm = message->AddComponent<StoreAlamPopup>();
    alarm->requiredPopupWithBG = message;
    alarm->requiredPopup = &RectOf(*bubble);
    GameObject* name = ViewParts::Rect(*bubble, "Name", { 0, 52 }, { 540, 66 });
    alarm->nameText = Label(*name, "", 46);
    GameObject* text = ViewParts::Rect(*bubble, "Message", { 0, -18 }, { 540, 80 });
    alarm->alramTextUI = Label(*text, "", 36, FontStyle::Regular);
    message->SetActive(false);
    return alarm;
}

void AddNewBadge(GameObject& card, SellingItem& row)
{
    GameObject* badge = ViewParts::Rect(card, "New", { CardSize.x / 2 - 60, CardSize.y / 2 - 30 }, { 150, 76 });
    Picture(*badge, "store_new_badge");
    GameObject* text = ViewParts::Rect(*badge, "Text", { 0, 2 }, { 130, 56 });
    Title(*text, "새 상품", 30, NewOutline);
    badge->AddComponent<AnimationPlayer>()->clips.push_back(AppearClip("Appear", 0.3f));
    badge->SetActive(false);
    row.newObject = badge;
}

// The overlay is built for open rows too and merely left inactive, so row.OffObject is set either
// way and the look can change by switching one object.
void AddLockedOverlay(GameObject& card, SellingItem& row, const StoreRowDefinition& definition, StoreAlamPopup& alarm)
{
    GameObject* locked = Fill(card, "Locked");
    Image* shade = Picture(*locked, "item_cell");
    shade->color = LockedShade;
    // The shade lies over the buy button and takes its taps, so a locked row answers with the
    // message instead of a sale.
    shade->raycastTarget = true;
    auto* off = locked->AddComponent<OffSellingItem>();
    off->button = PressButton(*locked);
    off->sellingItem = &row;
    off->alramText = definition.alramText;
    off->storeAlamPopup = &alarm;
    // The name and the price stay readable through the shade.
    GameObject* padlock = ViewParts::Rect(*locked, "Padlock", { 0, 120 }, { 110, 132 });
    Picture(*padlock, "lock_padlock")->preserveAspect = true;
    // Over the buy button, which a locked row does not offer.
    GameObject* caption = ViewParts::Rect(*locked, "Caption", { 0, -206 }, { 280, 110 });
    Picture(*caption, "button_grey");
    GameObject* captionText = ViewParts::Rect(*caption, "Text", { 0, 4 }, { 260, 70 });
    Title(*captionText, "잠겨 있어요", 38, ReadyOutline);
    GameObject* anchor = ViewParts::Rect(*locked, "Anchor", { 0, 190 }, { 0, 0 });
    off->anchor = &RectOf(*anchor);
    locked->SetActive(!definition.Opend);
    row.OffObject = locked;
}

// definition.itemSO must not be null, as it is read at once. The row keeps a pointer to the item,
// so the item must outlive the card.
SellingItem* BuildRowCard(GameObject& content, const StoreRowDefinition& definition, float x, StoreAlamPopup& alarm)
{
    const ItemSO& item = *definition.itemSO;
    GameObject* card = FromLeft(content, std::string(EnumToName(item.itemType)), x, CardSize);
    Picture(*card, "item_cell");
    auto* row = card->AddComponent<SellingItem>();
    row->itemSO = &item;
    row->price = definition.price;
    row->Opend = definition.Opend;
    // Every row is new until the player has looked at the store once.
    row->IsNew = true;

    GameObject* picture = ViewParts::Rect(*card, "Picture", { 0, 140 }, { 220, 220 });
    Picture(*picture, item.sprite)->preserveAspect = true;
    row->effectTF = &RectOf(*picture);
    GameObject* name = ViewParts::Rect(*card, "Name", { 0, -6 }, { 360, 70 });
    Label(*name, item.itemName, 50);
    // A little air between the coin and its number.
    GameObject* coin = ViewParts::Rect(*card, "Coin", { -60, -92 }, { 60, 60 });
    Picture(*coin, "Coin")->preserveAspect = true;
    GameObject* price = ViewParts::Rect(*card, "Price", { 52, -92 }, { 140, 64 });
    row->priceText = Label(*price, "", 46);
    row->priceText->alignment = TextAnchor::MiddleLeft;
    row->buyButon = LabelledButton(*card, "Buy", "button_green", "사기", { 0, -206 }, { 280, 110 });
    // Only the wood card's buy button is registered by key; a second row of wood would register
    // the same key again.
    if (item.itemType == ItemType::Wood)
        MarkStoreKey(*row->buyButon->gameObject, UIObjectKey::STORE_BUY_WOOD_BUTTON);
    // The overlay comes after the card's own parts in order to cover them, and the badge after the
    // overlay so that it is not shaded on a locked row.
    AddLockedOverlay(*card, *row, definition, alarm);
    AddNewBadge(*card, *row);
    return row;
}

GameObject* AutoCardLine(GameObject& card, const std::string& name, float y, const std::string& text, float size,
    FontStyle style)
{
    GameObject* line = ViewParts::Rect(card, name, { -60, y }, { 860, 70 });
    Label(*line, text, size, style)->alignment = TextAnchor::MiddleLeft;
    return line;
}

// The auto-tap buff, offered here as well as on its menu button; the
// assembly connects the card to the buff.
void BuildAutoSection(GameObject& content, float x)
{
    GameObject* card = FromLeft(content, "AutoTap", x, { ViewportSize.x - 80, CardSize.y - 40 });
    Picture(*card, "list_row");
    auto* offerCard = card->AddComponent<StoreAutoCard>();
    GameObject* paw = ViewParts::Rect(*card, "Picture", { -660, 0 }, { 240, 240 });
    Picture(*paw, "menu_buff")->preserveAspect = true;
    AutoCardLine(*card, "Title", 110, "자동 터치", 56, FontStyle::Bold);
    AutoCardLine(*card, "Line", 10, "고양이가 3분 동안 1초에 세 번씩 혼자서 터치해요.", 38, FontStyle::Regular);
    AutoCardLine(*card, "Note", -80, "무료예요. 끝나면 언제든 다시 켤 수 있어요.", 38, FontStyle::Regular);

    // The free and timer badges share one spot, as do the start button and the running note. The
    // timer badge and the note are switched off at the end, so the card starts out on offer.
    offerCard->freeImage = ViewParts::Rect(*card, "AutoFreeBadge", { 610, 100 }, { 150, 72 });
    Picture(*offerCard->freeImage, "buff_badge_free");
    Title(*Fill(*offerCard->freeImage, "Label"), "무료", 38, FreeBadgeOutline);
    offerCard->timerImage = ViewParts::Rect(*card, "AutoTimerBadge", { 610, 100 }, { 186, 78 });
    Picture(*offerCard->timerImage, "buff_badge_timer");
    offerCard->timerText = Title(*Fill(*offerCard->timerImage, "AutoTimerText"), "", 40, TimerBadgeOutline);
    offerCard->button = LabelledButton(*card, "AutoTapStart", "button_green", "시작하기", { 610, -40 }, { 280, 110 });
    offerCard->runningNote = ViewParts::Rect(*card, "AutoTapRunning", { 610, -40 }, { 280, 110 });
    Picture(*offerCard->runningNote, "button_grey");
    Title(*ViewParts::Rect(*offerCard->runningNote, "Text", { 0, 4 }, { 240, 70 }), "사용 중", 42, ReadyOutline);
    offerCard->timerImage->SetActive(false);
    offerCard->runningNote->SetActive(false);
}

// The tab adds itself to the guide's list, so the guide must exist before it, and the list follows
// the order in which the tabs are built.
StoreTapButton* BuildStoreTab(GameObject& bar, const std::string& label, StoreType type, float x, StoreGuide& guide)
{
    GameObject* object = ViewParts::Rect(bar, label, { x, 0 }, { 220, 90 });
    Picture(*object, "")->color = { 0, 0, 0, 0 };
    GameObject* off = Fill(*object, "Off");
    Picture(*off, "tab_off");
    GameObject* on = Fill(*object, "On");
    Picture(*on, "tab_on");
    on->SetActive(false);
    GameObject* text = Fill(*object, "Label");
    Label(*text, label, 38);
    auto* tab = object->AddComponent<StoreTapButton>();
    tab->button = PressButton(*object);
    tab->type = type;
    tab->storeGuide = &guide;
    tab->off = { off };
    tab->on = { on };
    guide.tabBtns.push_back(tab);
    return tab;
}

// The scrolled sections. Each section's anchor lies `padding` to the right
// of the section's left edge, so that scrolling to it brings that edge to
// the viewport's left edge; the last section is a viewport wide, so that the
// scrolling can reach it.
void BuildSections(GameObject& panel, StoreGuide& guide, StoreManager& manager, const StoreRowTable& rows,
    StoreAlamPopup& alarm)
{
    GameObject* view = ViewParts::Rect(panel, "Sections", { 0, -60 }, ViewportSize);
    view->AddComponent<RectMask>();
    Image* catcher = Picture(*view, "");
    catcher->color = { 0, 0, 0, 0 };
    catcher->raycastTarget = true;
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->vertical = false;

    // With three rows, the cards and their gaps take 40 + 3 x 440 = 1360, the automatic section
    // starts at 1400, and the content is 1400 + 1780 = 3180 wide. An empty table gives 40 and 80,
    // and the second section still has its full width.
    const float ingredientWidth = CardGap + rows.rows.size() * (CardSize.x + CardGap);
    const float autoStart = ingredientWidth + CardGap;
    GameObject* content = FromLeft(*view, "Content", 0, { autoStart + ViewportSize.x, ViewportSize.y });
    RectTransform& contentRect = RectOf(*content);
    // With the pivot on the left edge, position 0 puts the start of the content at the left edge
    // of the viewport.
    contentRect.pivot = { 0, 0.5f };
    scroll->content = &contentRect;

    // x is the centre of a card: 240, 680, 1120 and so on, one card and one gap apart.
    float x = CardGap + CardSize.x / 2;
    for (const StoreRowDefinition& definition : rows.rows) {
        SellingItem* row = BuildRowCard(*content, definition, x, alarm);
        // Rows are appended in table order, which becomes the manager's row order; building a
        // second panel for the same manager would add them all again.
        manager.sellingItemInfos.push_back({ definition.itemSO->itemType, row });
        x += CardSize.x + CardGap;
    }
    BuildAutoSection(*content, autoStart + ViewportSize.x / 2);

    GameObject* ingredient = FromLeft(*content, "IngredientPosition", StoreGuide::padding, {});
    GameObject* lightning = FromLeft(*content, "LightningPosition", autoStart + StoreGuide::padding, {});
    guide.IngredientPosition = &RectOf(*ingredient);
    guide.LightningPosition = &RectOf(*lightning);
    guide.contentRect = &contentRect;
    guide.viewportRect = &RectOf(*view);
}

// Both ways out, the button and the background, lead to the same CloseStorePopup, so that
// component is made first. The shell must contain a child named Background, because the result of
// the search is used directly.
void AddStoreCloseControls(PopupShell& shell, StorePanel& panel, StoreManager& manager, StoreAlamPopup& alarm)
{
    GameObject* object = ViewParts::Rect(*shell.panel, "Close",
        { StorePanelSize.x / 2 - 34, StorePanelSize.y / 2 - 34 }, { 110, 110 });
    Picture(*object, "close_button");
    MarkStoreKey(*object, UIObjectKey::STORE_CLOSE_BUTTON);
    panel.close = object->AddComponent<CloseStorePopup>();
    panel.close->closeButton = PressButton(*object);
    panel.close->targetClose = shell.root;
    panel.close->storeManager = &manager;
    panel.close->storeAlamPopup = &alarm;
    auto* background = shell.root->Find("Background")->AddComponent<DelayedBackgroundPanel>();
    background->popup = shell.root;
    background->closePopUp = panel.close;
}

} // namespace

StorePanel BuildStorePanel(GameObject& canvas, StoreManager& manager, const StoreRowTable& rows)
{
    PopupShell shell = BuildPopupShell(canvas, "StorePopup", "상점", StorePanelSize, PopupClosing::OwnButtons);
    StorePanel panel;
    panel.root = shell.root;
    panel.popup = shell.popup;
    panel.guide = shell.root->AddComponent<StoreGuide>();
    panel.guide->popup = shell.popup;
    // After the panel, so that the bubble lies over the cards.
    StoreAlamPopup* alarm = LockMessage(*shell.root);

    GameObject* tabs = ViewParts::Rect(*shell.panel, "Tabs", { -660, 330 }, { 480, 90 });
    // The first tab is lit at once, matching the content, which starts at the ingredient section.
    // The tabs are 220 wide at -120 and 120, so 20 units lie between them.
    BuildStoreTab(*tabs, "재료", StoreType::Ingredient, -120, *panel.guide)->On();
    BuildStoreTab(*tabs, "자동", StoreType::Auto, 120, *panel.guide);
    BuildSections(*shell.panel, *panel.guide, manager, rows, *alarm);
    AddStoreCloseControls(shell, panel, manager, *alarm);
    manager.popup = shell.root;
    return panel;
}

StorePopupButton* BuildStoreMenuButton(GameObject& parent, const StorePanel& panel)
{
    ViewParts::MenuButtonParts parts = ViewParts::MenuButtonShell(parent, "StoreButton", "menu_store", "상점");
    GameObject* object = parts.object;
    MarkStoreKey(*object, UIObjectKey::STORE_BUTTON);
    auto* button = object->AddComponent<StorePopupButton>();
    button->Button = PressButton(*object);
    button->popup = panel.popup;
    button->storeGuide = panel.guide;
    button->AlarmImage = parts.alarm;
    return button;
}
