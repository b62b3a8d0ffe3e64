/*
 * Declares the component that launches flying reward icons, which quest code can drive through
 * QuestRewardEffect without knowing about icons or pools.
 */
#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "quest/QuestRewardEffect.h"
#include "reward/RewardIconEffectDTO.h"

#include <vector>

struct ItemSO;
class ObjectPoolMaker;
class FloatingRewardIcon;
class UI_RewardItem;

// Makes the small pictures that rise from a gain and fly to its counter.
class RewardIconMaker : public Component, public QuestRewardEffect {
public:
    // Has to be set before an effect is shown; without it the request is logged and no icon
    // appears.
    ObjectPoolMaker* objectPoolMaker = nullptr;

    void ShowRewardEffect(const std::vector<UI_RewardItem*>& uI_RewardItems) override;
    void MakeIcons(const std::vector<RewardIconEffectDTO>& rewardDTO);
    void ShowObtainEffect_FLY(const ItemSO* itemSO, Vector2 screenPosition);
    void ShowObtaineffect_UP(const ItemSO* itemSO, Vector2 screenPosition);

private:
    // Returns null when no usable icon can be had, so callers must check.
    FloatingRewardIcon* TakeIcon();
};
