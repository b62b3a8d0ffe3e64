#pragma once

class ADManager;
class ADMenuButton;
class ADPopup;
class GameObject;
class RewardedAdService;

// The auto-click buff's screens: its round menu button under the level badge
// with the free and timer badges, and the offer popup it opens.
struct BuffScreens {
    ADMenuButton* menuButton = nullptr;
    ADPopup* offer = nullptr;
};
BuffScreens BuildBuffScreens(GameObject& hud, GameObject& popups, ADManager& manager, RewardedAdService& ads);
