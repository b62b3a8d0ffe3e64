/*
 * Loads the recipes and the ones each work bench starts with. Items must be in the database first,
 * since products and ingredients are stored as pointers to them. All recipes are read before they
 * are checked against each other, because an ingredient may have its own recipe further down the
 * file. Then the initial recipes are resolved by product name, which needs the finished recipe
 * table.
 */
#include "content/ContentLoaders.h"

#include <set>

namespace {

// An ingredient may be listed once for each recipe; a larger need goes into requiredAmount, not
// into a second line.
std::vector<RecipeIngredient> ReadIngredients(const ContentEntry& recipe, const ContentDatabase& content)
{
    std::vector<RecipeIngredient> ingredients;
    const auto& list = recipe.OptionalArray("recipeIngredients");
    UniqueKeys<ItemType> items("recipeIngredients");
    for (size_t i = 0; i < list.size(); ++i) {
        const ContentEntry entry(recipe.File(), list[i],
            recipe.Label() + ", recipeIngredients[" + std::to_string(i) + "]");
        const ItemSO& item = ItemField(entry, "requestItem", content);
        items.Add(entry, "requestItem", item.itemType, i);
        ingredients.push_back({ &item, IntAtLeast(entry, "requiredAmount", 1) });
        entry.RejectUnknownFields();
    }
    return ingredients;
}

RecipeSO ReadRecipe(const ContentEntry& entry, const ContentDatabase& content)
{
    RecipeSO recipe;
    recipe.ItemSo = &ItemField(entry, "ItemSo", content);
    recipe.recipeIngredients = ReadIngredients(entry, content);
    // The last two numbers are minimum and fallback: a recipe that gives no amount makes 1 and,
    // below, costs 0.
    recipe.productionAmount = IntAtLeast(entry, "productionAmount", 1, 1);
    recipe.requiredMoney = IntAtLeast(entry, "requiredMoney", 0, 0);
    recipe.workBenchType = entry.Enum<CraftTableType>("workBenchType");
    recipe.NoIngredient = entry.Bool("NoIngredient", false);
    // The flag and the list must agree. With no flag and no ingredients, false != true fails; with
    // the flag set and two ingredients, true != false fails as well.
    if (recipe.NoIngredient != recipe.recipeIngredients.empty()) {
        entry.Fail("NoIngredient",
            recipe.NoIngredient ? "set, but the recipe lists ingredients"
                                : "not set, but the recipe lists no ingredient");
    }
    return recipe;
}

// Whether recipe needs product through its ingredients' recipes; path collects
// the ingredients on the way. Each item is followed once, so other cycles end.
bool Needs(const RecipeSO& recipe, ItemType product, const ContentDatabase& content, std::set<ItemType>& followed,
    std::string& path)
{
    for (const RecipeIngredient& ingredient : recipe.recipeIngredients) {
        const ItemType type = ingredient.requestItem->itemType;
        // An item met before is skipped: its ingredients have been followed or are being followed
        // further up the call. The starting product is not entered beforehand, so it can still be
        // met and recognised.
        if (!followed.insert(type).second) {
            continue;
        }
        const std::string before = path;
        path += " -> " + std::string(EnumToName(type));
        // On success the path is left as it is. If A needs B and B needs A, it grows from "A" to
        // "A -> B" and then to "A -> B -> A", which the error message shows.
        if (type == product) {
            return true;
        }
        const RecipeSO* next = content.recipeTable.Get(type);
        // An ingredient without a recipe ends this branch, as it needs nothing further.
        if (next && Needs(*next, product, content, followed, path)) {
            return true;
        }
        // This branch did not lead to the product, so its steps are taken off before the next
        // ingredient is tried.
        path = before;
    }
    return false;
}

// A recipe that needs its own product, directly or through other recipes, can
// never be made the first time.
void RejectRecipeCycles(const ContentFile& file, const nlohmann::json& list, const ContentDatabase& content)
{
    for (size_t i = 0; i < content.recipeAssets.size(); ++i) {
        const RecipeSO& recipe = content.recipeAssets[i];
        // Starts empty for each recipe, since items skipped in one search may lie on the cycle of
        // another.
        std::set<ItemType> followed;
        std::string path(EnumToName(recipe.ItemSo->itemType));
        if (Needs(recipe, recipe.ItemSo->itemType, content, followed, path)) {
            // The recipes were stored in the order of the list, so index i finds the entry to
            // blame.
            ContentEntry(file, list[i], ContentEntry::LabelOf(list[i], "recipes", i, "ItemSo"))
                .Fail("recipeIngredients", "the recipe needs itself: " + path);
        }
    }
}

void LoadRecipes(const ContentFile& file, ContentDatabase& content)
{
    const auto& list = file.List("recipes");
    UniqueKeys<ItemType> products("recipes");
    for (size_t i = 0; i < list.size(); ++i) {
        const ContentEntry entry(file, list[i], ContentEntry::LabelOf(list[i], "recipes", i, "ItemSo"));
        RecipeSO recipe = ReadRecipe(entry, content);
        entry.RejectUnknownFields();
        // One recipe for each product keeps the lookup by item unambiguous.
        products.Add(entry, "ItemSo", recipe.ItemSo->itemType, i);
        content.recipeAssets.push_back(std::move(recipe));
        content.recipeTable.recipes.push_back(&content.recipeAssets.back());
    }
    // Follows ingredients through the recipe table, so it has to wait until the table is complete.
    RejectRecipeCycles(file, list, content);
    // The item info panel offers crafting for these, so each needs its recipe.
    for (const ItemSO& item : content.items) {
        // Works in one direction only: an item with another supplier may have a recipe too.
        if (item.supplierType == Supplier::Craft && !content.recipeTable.Get(item.itemType)) {
            file.Fail("recipes", "ItemSo",
                "no recipe for \"" + std::string(EnumToName(item.itemType)) + "\", whose supplierType is Craft");
        }
    }
}

// Gives every work bench type one entry with the recipes known from the start. LoadRecipes must
// have run, because the names are resolved to recipes already stored.
void LoadInitialRecipes(const ContentFile& file, ContentDatabase& content)
{
    const auto& list = file.List("initialRecipes");
    UniqueKeys<CraftTableType> types("initialRecipes");
    for (size_t i = 0; i < list.size(); ++i) {
        const ContentEntry entry(file, list[i], ContentEntry::LabelOf(list[i], "initialRecipes", i, "type"));
        InitialRecipe initial;
        initial.type = entry.Enum<CraftTableType>("type");
        types.Add(entry, "type", initial.type, i);
        initial.recipes = RecipeList(entry, "recipes", content);
        for (size_t r = 0; r < initial.recipes.size(); ++r) {
            // A recipe names its own bench, so listing it under a different one is a contradiction
            // and is refused.
            if (initial.recipes[r]->workBenchType != initial.type) {
                entry.Fail("recipes[" + std::to_string(r) + "]",
                    "the recipe is made at " + std::string(EnumToName(initial.recipes[r]->workBenchType)));
            }
        }
        entry.RejectUnknownFields();
        content.intialRecipeTable.initialRecipes.push_back(std::move(initial));
    }
    RequireEveryMember(file, "initialRecipes", "type", types);
}

}

void LoadRecipeFamily(const std::string& dir, ContentDatabase& content)
{
    const ContentFile file(dir, "recipes.json");
    LoadRecipes(file, content);
    LoadInitialRecipes(file, content);
    file.RejectUnknownKeys();
}
