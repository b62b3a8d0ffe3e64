/*
 * Turns gains into flying icons taken from a pool. Reward rows are first reduced to plain entries
 * of picture, category and start point, and MakeIcons launches an icon for each; a single obtained
 * item goes straight to an icon. Both routes go through TakeIcon, which logs and returns null when
 * there is no icon to use.
 */
#include "reward/RewardIconMaker.h"

#include "content/ItemSO.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/pool/ObjectPool.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "player/UI_RewardItem.h"
#include "reward/FloatingRewardIcon.h"
#include "ui/pool/ObjectPoolMaker.h"

void RewardIconMaker::ShowRewardEffect(const std::vector<UI_RewardItem*>& uI_RewardItems)
{
    std::vector<RewardIconEffectDTO> entries;
    for (const UI_RewardItem* row : uI_RewardItems) {
        // Missing or hidden rows, and rows without a picture, have nothing to launch.
        if (!row || !row->gameObject->ActiveInHierarchy() || !row->image)
            continue;
        auto* rect = row->image->gameObject->GetComponent<RectTransform>();
        // The flight starts at the picture's centre on screen, or at a default point if the
        // picture has no rectangle.
        Vector2 start = rect ? rect->ScreenRect().Center() : Vector2 {};
        entries.push_back({ row->image->sprite, row->itemCategory, start });
    }
    MakeIcons(entries);
}

void RewardIconMaker::MakeIcons(const std::vector<RewardIconEffectDTO>& rewardDTO)
{
    for (const auto& entry : rewardDTO) {
        FloatingRewardIcon* icon = TakeIcon();
        // A failed take ends the whole batch, so the failure is logged once and not again for the
        // entries after it.
        if (!icon)
            return;
        icon->Initialize(entry.image, entry.itemCategory, entry.position);
        icon->Animate_FLY();
    }
}

void RewardIconMaker::ShowObtainEffect_FLY(const ItemSO* itemSO, Vector2 screenPosition)
{
    // The item is checked before the pool is asked, so a null item takes no icon out of it.
    FloatingRewardIcon* icon = itemSO ? TakeIcon() : nullptr;
    if (!icon)
        return;
    icon->Initialize(itemSO->sprite, itemSO->itemCategory, screenPosition);
    icon->Animate_FLY();
}

void RewardIconMaker::ShowObtaineffect_UP(const ItemSO* itemSO, Vector2 screenPosition)
{
    FloatingRewardIcon* icon = itemSO ? TakeIcon() : nullptr;
    if (!icon)
        return;
    icon->Initialize(itemSO->sprite, itemSO->itemCategory, screenPosition);
    icon->Animate_UP();
}

FloatingRewardIcon* RewardIconMaker::TakeIcon()
{
    if (!objectPoolMaker || !objectPoolMaker->Pool) {
        Log::Write("reward icon pool is missing");
        return nullptr;
    }
    GameObject* object = objectPoolMaker->Pool->Get();
    auto* icon = object ? object->GetComponent<FloatingRewardIcon>() : nullptr;
    if (!icon)
        Log::Write("reward icon template has no FloatingRewardIcon");
    return icon;
}
