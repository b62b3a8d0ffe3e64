/*
 * Assembles the tree shared by the popups: a full-screen root holding a dim and a panel, a ribbon
 * with the title on the panel and, if asked for, two ways to close. The helpers write what they
 * create into the PopupShell, which goes back to the caller so that it can add content to the
 * panel. The root is switched off last.
 */
#include "ui/views/PopupShell.h"

#include "platform/GameObject.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/audio/PopUpSound.h"
#include "ui/popup/ClosePopUp.h"
#include "ui/popup/DelayedBackgroundPanel.h"
#include "ui/popup/PopupObject.h"
#include "ui/views/ViewParts.h"

// One by one: in a unity batch, `using namespace` would let ViewParts::Rect hide the type Rect.
using ViewParts::AppearClip;
using ViewParts::Dim;
using ViewParts::Fill;
using ViewParts::Picture;
using ViewParts::PressButton;
using ViewParts::RibbonOutline;
using ViewParts::Title;

namespace {

void AddRibbon(PopupShell& shell, const std::string& title, Vector2 panelSize)
{
    // Centres the ribbon 6 units below the panel's top edge, so it sticks out above it: a 600-high
    // panel gives y 294.
    GameObject* ribbon = ViewParts::Rect(*shell.panel, "Ribbon", { 0, panelSize.y / 2 - 6 }, { 660, 134 });
    Picture(*ribbon, "title_ribbon");
    GameObject* text = ViewParts::Rect(*ribbon, "Title", { 0, 14 }, { 520, 90 });
    shell.title = Title(*text, title, 54, RibbonOutline);
}

void AddCloseButton(PopupShell& shell, Vector2 panelSize)
{
    // On a 900 by 600 panel the centre is (416, 266), and the 110-unit button reaches 21 units
    // past both edges.
    GameObject* object = ViewParts::Rect(*shell.panel, "Close", { panelSize.x / 2 - 34, panelSize.y / 2 - 34 },
        { 110, 110 });
    Picture(*object, "close_button");
    Button* button = PressButton(*object);
    shell.close = object->AddComponent<ClosePopUp>();
    shell.close->closeButton = button;
    // Targets the root rather than the panel, so that the dim disappears along with it.
    shell.close->targetClose = shell.root;
}

} // namespace

PopupShell BuildPopupShell(GameObject& canvas, const std::string& name, const std::string& title, Vector2 panelSize,
    PopupClosing closing)
{
    PopupShell shell;
    shell.root = Fill(canvas, name);
    shell.popup = shell.root->AddComponent<PopupObject>();
    shell.root->AddComponent<PopUpSound>()->audioClipEnum = AudioClipEnum::POPUP_OPEN_SFX;

    GameObject* dim = Fill(*shell.root, "Background");
    Image* dimImage = Picture(*dim, "");
    dimImage->color = Dim;
    dimImage->raycastTarget = true;

    shell.panel = ViewParts::Rect(*shell.root, "Panel", {}, panelSize);
    Image* panelImage = Picture(*shell.panel, "popup_panel");
    // The panel takes taps itself; otherwise one between its contents could fall through to the
    // dim and close the popup.
    panelImage->raycastTarget = true;
    auto* appear = shell.panel->AddComponent<AnimationPlayer>();
    appear->clips.push_back(AppearClip("Appear", 0.22f));

    AddRibbon(shell, title, panelSize);
    // With OwnButtons, close and background stay null, so callers must not use them unchecked.
    if (closing == PopupClosing::CloseButtonAndBackground) {
        // Must run before the background is wired, because that step copies shell.close, which is
        // null until then.
        AddCloseButton(shell, panelSize);
        auto* background = dim->AddComponent<DelayedBackgroundPanel>();
        background->popup = shell.root;
        background->closePopUp = shell.close;
        shell.background = background;
    }
    shell.root->SetActive(false);
    return shell;
}
