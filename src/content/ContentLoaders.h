#pragma once

#include <map>
#include <string>

#include "content/ContentDatabase.h"
#include "content/ContentJson.h"

// The loaders of the content file families, in the order LoadContent runs them:
// a family may refer only to what an earlier one defined.
void LoadItemFamily(const std::string& dir, ContentDatabase& content);
void LoadRecipeFamily(const std::string& dir, ContentDatabase& content);
void LoadWorkBenchFamily(const std::string& dir, ContentDatabase& content);
void LoadLevelFamily(const std::string& dir, ContentDatabase& content);
void LoadRoomRewardFamily(const std::string& dir, ContentDatabase& content);
void LoadQuestFamily(const std::string& dir, ContentDatabase& content);
void LoadFurnitureSetFamily(const std::string& dir, ContentDatabase& content);
void LoadDialogueFamily(const std::string& dir, ContentDatabase& content);
void LoadOnBoardingFamily(const std::string& dir, ContentDatabase& content);
void LoadSoundFamily(const std::string& dir, ContentDatabase& content);
void LoadColorFamily(const std::string& dir, ContentDatabase& content);
void LoadStyleFamily(const std::string& dir, ContentDatabase& content);
void LoadCatFamily(const std::string& dir, ContentDatabase& content);
void LoadStoreFamily(const std::string& dir, ContentDatabase& content);

// Remembers the keys of one list so that a second entry with the same key fails.
template <typename Key>
class UniqueKeys {
public:
    explicit UniqueKeys(std::string listName)
        : listName(std::move(listName))
    {
    }

    void Add(const ContentEntry& entry, std::string_view field, Key key, size_t index)
    {
        const auto [found, added] = firstIndex.emplace(key, index);
        if (!added) {
            entry.Fail(field, "duplicate key, already used by " + listName + "[" + std::to_string(found->second) + "]");
        }
    }

    bool Contains(Key key) const { return firstIndex.contains(key); }

private:
    std::string listName;
    std::map<Key, size_t> firstIndex;
};

// Every member of E must have been added, else the file fails on field.
template <typename E>
void RequireEveryMember(const ContentFile& file, std::string_view listName, std::string_view field,
    const UniqueKeys<E>& keys)
{
    for (const auto& [member, name] : EnumTraits<E>::members) {
        if (!keys.Contains(member)) {
            file.Fail(listName, field,
                "no entry for " + std::string(EnumTraits<E>::typeName) + " " + std::string(name));
        }
    }
}

// References between definitions, by ItemType name.
const ItemSO& ItemNamed(const ContentEntry& entry, std::string_view field, const ContentDatabase& content,
    const std::string& name);
const ItemSO& ItemField(const ContentEntry& entry, std::string_view field, const ContentDatabase& content);
const RecipeSO& RecipeNamed(const ContentEntry& entry, std::string_view field, const ContentDatabase& content,
    const std::string& productName);
const RecipeSO& RecipeField(const ContentEntry& entry, std::string_view field, const ContentDatabase& content);
// A required array of texts, each the ItemType name of a recipe's product.
std::vector<const RecipeSO*> RecipeList(const ContentEntry& entry, std::string_view field,
    const ContentDatabase& content);
// A number that must be at least minimum.
int32_t IntAtLeast(const ContentEntry& entry, std::string_view field, int32_t minimum);
int32_t IntAtLeast(const ContentEntry& entry, std::string_view field, int32_t minimum, int32_t fallback);
// The largest amount of coins or items content may give at once. Money and
// amounts are 32-bit sums: a million is 500 times the largest value the balance
// uses and still leaves over two thousand of the largest gifts before a sum
// could pass 2147483647.
constexpr int32_t maxContentAmount = 1'000'000;
// A number from minimum to maximum.
int32_t IntWithin(const ContentEntry& entry, std::string_view field, int32_t minimum, int32_t maximum);
// A list of {"itemSO": name, "amount": n} objects.
std::vector<Reward_Item> RewardItems(const ContentEntry& entry, std::string_view field, const ContentDatabase& content);
