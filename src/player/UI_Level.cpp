/*
 * Mirrors the player's level and experience in the badge. Start subscribes to the player's two
 * events and fills the badge once. An experience change then redraws only the gauge, while a
 * level-up reloads level and threshold before it opens the popup. The gauge is measured against
 * the threshold cached by the last InitializeLevelInfo.
 */
#include "player/UI_Level.h"

#include <string>

#include "content/LevelExpTable.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ReferenceCheck.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/Player.h"
#include "player/UI_LevelUpPopup.h"
#include "state/GameManager.h"
#include "ui/effect/GetAnimator.h"

void UI_Level::Start()
{
    // The player is picked once, here; without one nothing is subscribed and the badge is not
    // filled.
    listened = Player::Instance;
    if (!listened) {
        Log::Write("UI_Level: no player to follow");
        return;
    }
    expListener = listened->OnExpChanged.AddListener([this] { UpdateLevelGauge(); });
    levelListener = listened->OnLevelUp.AddListener([this] { ShowLevelupPopup(); });
    InitializeLevelInfo();
}

void UI_Level::InitializeLevelInfo()
{
    if (!listened)
        return;
    PlayerLevel = listened->level;
    const LevelExpTable* table = GameManager::Instance ? GameManager::Instance->levelExpTable : nullptr;
    const LevelExpAndReward* row = table ? table->Get(PlayerLevel) : nullptr;
    if (!row)
        Log::Write("UI_Level: level " + std::to_string(PlayerLevel) + " has no row in the level table");
    // A missing row gives threshold 0, which ShowGauge draws as full, with a text such as "30/0".
    LevelGauge = row ? row->exp : 0;
    levelText->text = std::to_string(PlayerLevel);
    ShowGauge();
}

void UI_Level::UpdateLevelGauge()
{
    ShowGauge();
    getAnimator->PlayAnimationWithSound();
}

void UI_Level::ShowLevelupPopup()
{
    // Must come first: it refreshes PlayerLevel, which the popup is given next.
    InitializeLevelInfo();
    UI_popup->Show(PlayerLevel);
}

void UI_Level::ShowGauge()
{
    if (!listened)
        return;
    // With 30 gathered of 120 the fill is 0.25 and the text "30/120".
    int exp = listened->exp;
    // A level without a threshold shows a full gauge rather than a division by zero.
    levelFillImage->fillAmount = LevelGauge > 0 ? static_cast<float>(exp) / static_cast<float>(LevelGauge) : 1.0f;
    gaugeText->text = std::to_string(exp) + "/" + std::to_string(LevelGauge);
}

void UI_Level::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("UI_Level.levelFillImage", levelFillImage);
    check.Require("UI_Level.levelText", levelText);
    check.Require("UI_Level.gaugeText", gaugeText);
    check.Require("UI_Level.getAnimator", getAnimator);
    check.Require("UI_Level.UI_popup", UI_popup);
}
