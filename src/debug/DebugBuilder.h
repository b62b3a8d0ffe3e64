#pragma once

class CraftTracker;
class DebugManager;
class GameObject;
class TileDataManager;
struct ContentDatabase;

// The testers' debug tools, built only when the game starts with --debug: the
// debug manager, a grey "디버그" button beside the settings gear and the
// panel it opens, one button per tool.
DebugManager* BuildDebugTools(GameObject& hud, GameObject& popups, CraftTracker& craftTracker,
    const ContentDatabase& content, TileDataManager* tiles);
