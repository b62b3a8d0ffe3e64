#pragma once

class GameObject;
class Player;
class UI_Level;
class UI_LevelUpPopup;
class UI_Money;

// The counters at the top-left corner of the screen. Build them inside the
// scene's assembly, after the player hub is wired; their rectangles are the
// anchors rewards fly to (UIManager.coinHolderRect, levelHolderRect).

// The coin counter: the coin pill with the balance, its gain pop and coin sound.
UI_Money* BuildMoneyView(GameObject& canvas, Player& player);

// The level badge: the star with the level, the experience gauge with its
// "exp/threshold" text, its gain pop and sound; it opens popup at a level-up.
UI_Level* BuildLevelView(GameObject& canvas, UI_LevelUpPopup* popup);
