#pragma once

class GameObject;
class LevelRewardAccepter;
class NextSetOpener;
class OnboardSteps;
class Player;
class UI_Level;
class UI_LevelUpPopup;
class UI_Money;
struct LevelExpTable;

// The player's views: the counters at the top-left corner of the screen and
// the level-up popup. Build them inside the scene's assembly, after the
// player hub is wired; the counters' rectangles are the anchors rewards fly
// to (UIManager.coinHolderRect, levelHolderRect). Each builder opens its own
// assembly, so the components wake once every field is set.

// The coin counter: the coin pill with the balance, its gain pop and coin
// sound. The first coins begin the tutorial's cleaning step through onBoardManager.
UI_Money* BuildMoneyView(GameObject& canvas, Player& player, OnboardSteps* onBoardManager);

// The level badge: the star with the level, the experience gauge with its
// "exp/threshold" text, its gain pop and sound; it opens popup at a level-up.
UI_Level* BuildLevelView(GameObject& canvas, UI_LevelUpPopup* popup);

// The level-up popup: ribbon "레벨 업!", the star with the new level, a
// reward row for every reward of the most generous level (centred lines of
// four, the popup growing a line for each further four), and the accept button "받기". It starts
// hidden; showing and accepting it open the next furniture set through stageManager.
UI_LevelUpPopup* BuildLevelUpPopup(GameObject& canvas, const LevelExpTable& levelExpTable,
    LevelRewardAccepter* levelRewardAccepter, NextSetOpener* stageManager);
