#pragma once

struct GameRig;

// Hands the features to the core parts that call up to them through the small
// interfaces the core declares: the game manager's tutorial decision reaches
// the tutorial and reads the player's flags, the player's rewards unlock at
// the craft tracker and its items report to the quest tracker. Call it once
// the managers are built.
void LinkCoreToFeatures(GameRig& rig);
