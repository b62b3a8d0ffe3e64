#pragma once

class GameObject;
class RewardIconMaker;
class UIManager;

// The layer of flying reward icons over every screen, with its pool of
// icons, wired into the UI hub.
RewardIconMaker* BuildRewardIcons(GameObject& screens, UIManager& ui);
