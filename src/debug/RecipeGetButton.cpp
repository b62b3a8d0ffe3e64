/*
 * Each click hands the configured recipe to the configured craft tracker, again on every further
 * click.
 */
#include "debug/RecipeGetButton.h"

#include "craft/CraftTracker.h"
#include "platform/ReferenceCheck.h"
#include "platform/ui/Button.h"

void RecipeGetButton::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("RecipeGetButton.button", button);
    check.Require("RecipeGetButton.recipeSO", recipeSO);
    check.Require("RecipeGetButton.workBenchProduct", workBenchProduct);
}

void RecipeGetButton::Awake()
{
    clickListener = button->onClick.AddListener([this] { GetRecipe(); });
}

void RecipeGetButton::GetRecipe()
{
    // Used without null tests, as RequiredReferences names both pointers as required.
    workBenchProduct->AddRecipe(recipeSO);
}
