#pragma once

struct GameRig;

// The house's screens on the canvas (lock notice, cleaning popup, repair
// dialogue), wired into the UI hub. Call after BuildUi, inside the scene's
// assembly, so that the UI object registry collects their keys.
void BuildHouseUi(GameRig& rig);
