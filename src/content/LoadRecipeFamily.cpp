#include "content/ContentLoaders.h"

namespace {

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
    recipe.productionAmount = IntAtLeast(entry, "productionAmount", 1, 1);
    recipe.requiredMoney = IntAtLeast(entry, "requiredMoney", 0, 0);
    recipe.workBenchType = entry.Enum<CraftTableType>("workBenchType");
    recipe.NoIngredient = entry.Bool("NoIngredient", false);
    if (recipe.NoIngredient != recipe.recipeIngredients.empty()) {
        entry.Fail("NoIngredient",
            recipe.NoIngredient ? "set, but the recipe lists ingredients"
                                : "not set, but the recipe lists no ingredient");
    }
    return recipe;
}

void LoadRecipes(const ContentFile& file, ContentDatabase& content)
{
    const auto& list = file.List("recipes");
    UniqueKeys<ItemType> products("recipes");
    for (size_t i = 0; i < list.size(); ++i) {
        const ContentEntry entry(file, list[i], ContentEntry::LabelOf(list[i], "recipes", i, "ItemSo"));
        RecipeSO recipe = ReadRecipe(entry, content);
        entry.RejectUnknownFields();
        products.Add(entry, "ItemSo", recipe.ItemSo->itemType, i);
        content.recipeAssets.push_back(std::move(recipe));
        content.recipeTable.recipes.push_back(&content.recipeAssets.back());
    }
    // The item info panel offers crafting for these, so each needs its recipe.
    for (const ItemSO& item : content.items) {
        if (item.supplierType == Supplier::Craft && !content.recipeTable.Get(item.itemType)) {
            file.Fail("recipes", "ItemSo",
                "no recipe for \"" + std::string(EnumToName(item.itemType)) + "\", whose supplierType is Craft");
        }
    }
}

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
}
