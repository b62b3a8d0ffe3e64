#include "player/Item.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/pool/ObjectPool.h"
#include "platform/render/SpriteManifest.h"
#include "platform/render/SpriteRenderer.h"
#include "player/Inventory.h"
#include "player/ItemLibrary.h"
#include "player/Player.h"
#include "player/PlayerResource.h"
#include "player/QuestProgressSink.h"
#include "state/GameManager.h"
#include "ui/UIManager.h"

namespace {

constexpr float JumpPower = 2.0f;
constexpr int JumpCount = 1;
constexpr float JumpSeconds = 0.5f;
constexpr float FlySeconds = 0.5f;

} // namespace

void Item::SetItemInfo(ItemType itemType, int itemIndex, Vector3 startPos, Vector3 endPosition)
{
    ItemLibrary* library = ItemLibrary::Instance;
    itemSO = library ? library->itemTable->Get(itemType) : nullptr;
    if (!itemSO) {
        Log::Write("Item: no definition of " + std::string(EnumToName(itemType)) + " in the item table");
        return;
    }
    Initialize(itemIndex, startPos, endPosition);
}

void Item::Initialize(int itemIndex, Vector3 startPos, Vector3 endPos)
{
    if (!itemSO) {
        Log::Write("Item: initialised without an item definition");
        return;
    }
    index = itemIndex;
    ShowPicture();
    FitCollider();
    if (dragAndGet)
        dragAndGet->touched = false;
    gameObject->SetPosition(startPos);
    PlayCreateAnimation(endPos);
}

// An index beyond the definition's alternatives falls back to its own picture.
void Item::ShowPicture()
{
    const bool alternative = index >= 0 && static_cast<size_t>(index) < itemSO->sprites.size()
        && static_cast<size_t>(index) < itemSO->amounts.size();
    if (index >= 0 && !alternative)
        Log::Write("Item: " + itemSO->itemName + " has no picture " + std::to_string(index));
    amount = alternative ? itemSO->amounts[index] : itemSO->amount;
    if (sprite)
        sprite->sprite = alternative ? itemSO->sprites[index] : itemSO->sprite;
}

// The touch area is the picture's own size; the object's scale applies to both.
void Item::FitCollider()
{
    if (!sprite || !colider)
        return;
    Vector2 size = sprite->size;
    if (size.x == 0 && size.y == 0)
        size = SpriteManifest::SizeIn(sprite->sprite, SpriteSpace::World);
    colider->size = size;
}

void Item::PlayCreateAnimation(Vector3 position)
{
    createTween = Tween::DoJump(gameObject, position, JumpPower, JumpCount, JumpSeconds).SetEase(Ease::Linear);
}

// A non-coin item counts as one piece in the inventory but its whole worth
// toward obtain quests; coin pickups are not reported to quests.
void Item::ObtainItem()
{
    onObtained.Invoke();
    Player* player = Player::Instance;
    if (!player || !itemSO) {
        Log::Write("Item: nobody to collect the item");
        return;
    }
    if (itemSO->itemCategory != ItemCategory::Coin) {
        player->inventory->PutItemInInventory(itemSO, 1);
        if (player->questProgress)
            player->questProgress->CheckQuestByBehavior(QuestBehavior::Obtain, itemSO, amount);
        Animate(ItemCategory::Inventory);
        return;
    }
    player->playerResource->UpdateMoney(amount);
    Animate(ItemCategory::Coin);
}

// The item flies from where it is, so a jump still under way is stopped.
// The vertical move takes easeX and the horizontal one easeY, as the
// designers tuned them.
void Item::Animate(ItemCategory category)
{
    createTween.Kill();
    const Vector3 target = UIManager::Instance ? UIManager::Instance->GetWorldPos(category) : Vector3 {};
    GameManager* settings = GameManager::Instance;
    const Ease easeX = settings ? settings->easeX : Ease::Linear;
    const Ease easeY = settings ? settings->easeY : Ease::Linear;
    Tween::DoMoveY(gameObject, target.y, FlySeconds).SetEase(easeX);
    Tween::DoMoveX(gameObject, target.x, FlySeconds).SetEase(easeY).OnComplete([this] { ReleaseObject(); });
}

void Item::ReleaseObject()
{
    if (!Pool) {
        Log::Write("Item: no pool to return to");
        gameObject->SetActive(false);
        return;
    }
    Pool->Release(gameObject);
}
