/*
 * Keeps the player's progress and announces its changes through events. A gain enters at
 * UpdateExp, which raises OnExpChanged; the listener added in Awake answers with CheckCanLevelUp,
 * and that calls LevelUp once the threshold is met. LevelUp raises OnExpChanged again, so the
 * check runs a second time inside the first. Loading writes the fields without raising an event.
 * Decorations are kept in a plain list and found by id.
 */
#include "player/Player.h"

#include <algorithm>
#include <string>

#include "content/LevelExpTable.h"
#include "platform/Log.h"
#include "platform/ReferenceCheck.h"
#include "platform/SaturatingAdd.h"
#include "state/GameManager.h"

Player* Player::Instance = nullptr;

namespace {

constexpr int PoolStageLevel = 3;

} // namespace

Player::Player()
{
    Instance = this;
}

Player::~Player()
{
    // Another Player may have taken Instance over since, and its pointer must survive this
    // destructor.
    if (Instance == this)
        Instance = nullptr;
}

// Registered at creation so that the level-up check runs before any display
// that listens to the same event reads the level.
void Player::Awake()
{
    levelUpCheck = OnExpChanged.AddListener([this] { CheckCanLevelUp(); });
}

void Player::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("Player.inventory", inventory);
    check.Require("Player.playerResource", playerResource);
    check.Require("Player.craftTracker", craftTracker);
    check.Require("Player.playerQuestTracker", playerQuestTracker);
}

void Player::UpdateExp(int amount)
{
    GameManager* settings = GameManager::Instance;
    if (!settings) {
        Log::Write("Player: no GameManager, experience not added");
        return;
    }
    // At the cap the gain is dropped and no event is raised, so the level check does not run
    // either.
    if (level >= settings->MAX_LEVEL)
        return;
    exp = SaturatingAdd(exp, amount);
    OnExpChanged.Invoke();
}

void Player::CheckCanLevelUp()
{
    GameManager* settings = GameManager::Instance;
    if (!settings || !settings->levelExpTable) {
        Log::Write("Player: no level table, level-up not checked");
        return;
    }
    const LevelExpAndReward* row = settings->levelExpTable->Get(level);
    if (!row) {
        Log::Write("Player: level " + std::to_string(level) + " has no row in the level table");
        return;
    }
    // With a threshold of 100, an exp of 100 is enough, and an exp of 130 also raises the level
    // once and leaves 0, not 30.
    if (exp >= row->exp)
        LevelUp();
}

// Experience beyond the threshold is discarded, so one gain raises the level
// by one step unless the next threshold is zero or less.
void Player::LevelUp()
{
    level = SaturatingAdd(level, 1);
    exp = 0;
    // Raised after both fields are set, so listeners see the new level together with zero
    // experience. The nested check compares that zero with the new level's threshold.
    OnExpChanged.Invoke();
    OnLevelUp.Invoke();
    // A test for equality, so level-ups beyond 3 leave the stage alone, including one that a room
    // reward has set since.
    if (level != PoolStageLevel)
        return;
    itemPoolStage = ItemPoolStage::Soil;
    OnChangeItemPoolStage.Invoke();
}

void Player::LoadAndApply(const PlayerInfo& info)
{
    // No event is raised and the threshold is not tested here; loaded experience is first compared
    // with it at the next OnExpChanged.
    level = info.level;
    exp = info.exp;
    onboard1 = info.OnBoard1;
    onboard2 = info.OnBoard2;
    onboard3 = info.OnBoard3;
    itemPoolStage = info.itemPoolStage;
}

void Player::Capture(PlayerInfo& info, std::vector<PlayerDeco>& decos) const
{
    info.level = level;
    info.exp = exp;
    info.OnBoard1 = onboard1;
    info.OnBoard2 = onboard2;
    info.OnBoard3 = onboard3;
    info.itemPoolStage = itemPoolStage;
    decos = playerFurnitures;
}

void Player::Restore(const PlayerInfo& info, const std::vector<PlayerDeco>& decos)
{
    LoadAndApply(info);
    playerFurnitures = decos;
}

void Player::SaveOnBoard1()
{
    // The flag doubles as the guard for analytics: a repeated call, or one after loading a save
    // with the flag set, reports nothing.
    if (onboard1)
        return;
    onboard1 = true;
    if (analytics)
        analytics->TrackCompleteTutorial1();
}

void Player::SaveOnBoard2()
{
    onboard2 = true;
}

void Player::SaveOnBoard3()
{
    if (onboard3)
        return;
    onboard3 = true;
    if (analytics)
        analytics->TrackCompleteTutorial3();
}

OnboardFlags Player::ReadOnboardFlags() const
{
    return { onboard1, onboard2, onboard3 };
}

// The list size is the first guess: ids 0, 1, 2 give 3. After a removal that number can be taken:
// ids 0 and 2 give 2, which is held, so FreeDecoId is asked and returns 1.
int Player::AddDeco(Vector3 position, ItemType type)
{
    int id = static_cast<int>(playerFurnitures.size());
    if (HasDeco(id))
        id = FreeDecoId();
    return AddConstDeco(position, type, id);
}

// Stores the id as given, without a search; keeping it unique is up to the caller, as AddDeco
// does.
int Player::AddConstDeco(Vector3 position, ItemType type, int id)
{
    PlayerDeco deco;
    deco.id = id;
    deco.position = position;
    deco.itemType = type;
    playerFurnitures.push_back(deco);
    return id;
}

void Player::RemoveDeco(int id)
{
    auto found = std::find_if(playerFurnitures.begin(), playerFurnitures.end(),
        [id](const PlayerDeco& deco) { return deco.id == id; });
    // An unknown id is ignored.
    if (found == playerFurnitures.end())
        return;
    playerFurnitures.erase(found);
}

bool Player::HasDeco(int id) const
{
    return std::any_of(playerFurnitures.begin(), playerFurnitures.end(),
        [id](const PlayerDeco& deco) { return deco.id == id; });
}

// The smallest non-negative id that no decoration holds.
// The smallest free non-negative id, from the ids sorted once (a walk up
// from 0 asking each number in turn was quadratic in the decorations).
int Player::FreeDecoId() const
{
    std::vector<int> ids;
    ids.reserve(playerFurnitures.size());
    for (const PlayerDeco& deco : playerFurnitures)
        ids.push_back(deco.id);
    std::sort(ids.begin(), ids.end());
    int candidate = 0;
    for (int id : ids) {
        // Negative and repeated ids match neither branch. For -1, 0, 0, 3 the candidate goes from
        // 0 to 1, stays there at the second 0, and 3 ends the walk with 1 as the answer.
        if (id == candidate)
            ++candidate;
        else if (id > candidate)
            break;
    }
    return candidate;
}
