/*
 * Declares a button component that works on pointers assigned from outside and keeps its click
 * subscription as a member.
 */
#pragma once

#include "platform/Component.h"
#include "platform/EventList.h"

class Button;
class CraftTracker;
struct RecipeSO;

// Teaches one recipe to its workbench.
class RecipeGetButton : public Component {
public:
    Button* button = nullptr;
    const RecipeSO* recipeSO = nullptr;
    // Receives the recipe on a click.
    CraftTracker* workBenchProduct = nullptr;

    void RequiredReferences(ReferenceCheck& check) const override;
    void Awake() override;
    void GetRecipe();

private:
    Subscription clickListener;
};
