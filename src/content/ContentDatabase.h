#pragma once

#include <deque>
#include <string>
#include <vector>

#include "content/CatDialgoueTable.h"
#include "content/CatProductionTable.h"
#include "content/ColorTable.h"
#include "content/CorriderWallTableSO.h"
#include "content/CraftTableTextTable.h"
#include "content/DialogueTable.h"
#include "content/FloorTableSO.h"
#include "content/FurnitureSetTable.h"
#include "content/IntialRecipeTable.h"
#include "content/ItemTableSO.h"
#include "content/LevelExpTable.h"
#include "content/OnBoardingGuideTable.h"
#include "content/OnBoardingSteps.h"
#include "content/QuestSetTable.h"
#include "content/QuestTextTable.h"
#include "content/RecipeTableSO.h"
#include "content/SFXTable.h"
#include "content/StoreRowTable.h"
#include "content/UIImageTableSO.h"
#include "content/UnLockRoomRewardTable.h"
#include "content/WallTableSO.h"

// Every content table of the game, read once at start and read-only afterwards.
// The deques own the definitions (their addresses never move, so the tables and
// the references between definitions stay valid); the tables list them in file
// order. Move-only: a copy would point into the original.
struct ContentDatabase {
    ContentDatabase() = default;
    ContentDatabase(const ContentDatabase&) = delete;
    ContentDatabase& operator=(const ContentDatabase&) = delete;
    ContentDatabase(ContentDatabase&&) = default;
    ContentDatabase& operator=(ContentDatabase&&) = default;

    std::deque<ItemSO> items;
    std::deque<RecipeSO> recipeAssets;
    std::deque<QuestSet> questSets;
    std::deque<FurnitureSet> furnitureSets;
    std::deque<DialogueSet> dialogueSets;
    std::deque<WallSO> wallStyles;
    std::deque<FloorSO> floorStyles;

    // items.json
    ItemTableSO itemTable;
    // recipes.json
    RecipeTableSO recipeTable;
    IntialRecipeTable intialRecipeTable;
    // workbenches.json
    CraftTableTextTable craftTableTextTable;
    // workbenches.json (workbench pictures) and ui_images.json
    UIImageTableSO uiImageTable;
    // levels.json
    LevelExpTable levelExpTable;
    // room_rewards.json
    UnLockRoomRewardTable unLockRoomRewardTable;
    // quests.json
    QuestSetTable questSetTable;
    QuestTextTable questTextTable;
    // furniture_sets.json; setRecipes[i] holds the recipes of furnitureSetTable.Table[i].
    FurnitureSetTable furnitureSetTable;
    std::vector<SetRecipeSO> setRecipes;
    // dialogue.json: the prologue page (with its "[[start]]" and "[[end]]" markers),
    // the story dialogue and the cat's speech-bubble lines.
    std::string prologueText;
    // The text of the ending page.
    std::string endingText;
    DialogueTable dialogueTable;
    CatDialgoueTable catDialgoueTable;
    // onboarding.json
    OnBoardingGuideTable onBoardingGuideTable;
    OnBoardingSteps onBoardingSteps;
    // sounds.json: the music loop and the sound effects, paths relative to the resource folder.
    std::string musicClip;
    SFXTable sfxTable;
    // colors.json
    ColorTable colorTable;
    // styles.json
    WallTableSO wallTable;
    FloorTableSO floorTable;
    CorriderWallTableSO corriderWallTable;
    // cat.json
    CatProductionTable catProduction;
    // store.json
    StoreRowTable storeRows;
};
