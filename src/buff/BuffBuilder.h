#pragma once

class ADManager;
class ADMenuButton;
class ADPopup;
class AdPanel;
class GameObject;
class RewardedAdService;

// The auto-click buff's screens: its round menu button under the level badge
// with the free and timer badges, the offer popup it opens, and the countdown
// panel that the store's auto card opens.
struct BuffScreens {
    ADMenuButton* menuButton = nullptr;
    ADPopup* offer = nullptr;
    AdPanel* panel = nullptr;
};
BuffScreens BuildBuffScreens(GameObject& hud, GameObject& popups, ADManager& manager, RewardedAdService& ads);
