/*
 * Builds the layer that holds both the icon pool and the maker, then links the maker to the pool
 * and the UI hub to the maker. The pool's template function assembles an icon in code; its picture
 * is chosen later, when the icon is initialised for a gain.
 */
#include "reward/RewardIconBuilder.h"

#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "reward/FloatingRewardIcon.h"
#include "reward/RewardIconMaker.h"
#include "ui/UIManager.h"
#include "ui/pool/ObjectPoolMaker.h"
#include "ui/views/ViewParts.h"

RewardIconMaker* BuildRewardIcons(GameObject& screens, UIManager& ui)
{
    GameObject* layer = ViewParts::Fill(screens, "RewardIcons");
    auto* pool = layer->AddComponent<ObjectPoolMaker>();
    pool->objectPoolInfo.defaultCapacity = 8;
    pool->objectPoolInfo.maxPoolSize = 20;
    pool->objectPoolInfo.parent = layer;
    pool->objectPoolInfo.objectTemplate = [](GameObject& icon) {
        // The same side as FloatingRewardIcon::iconBox, the box pictures are fitted into.
        icon.AddComponent<RectTransform>()->sizeDelta = { 100, 100 };
        auto* floating = icon.AddComponent<FloatingRewardIcon>();
        floating->image = ViewParts::Picture(icon, "");
    };
    auto* maker = layer->AddComponent<RewardIconMaker>();
    maker->objectPoolMaker = pool;
    ui.rewardIconMaker = maker;
    return maker;
}
