#pragma once

class GameObject;
class Scene;
class StoreManager;
class UIManager;
class UI_NoCoinPopup;
struct StoreRowTable;

// The store on an object "Store" of its own, with one row per row of
// store.json; the rows' buttons come with the store screen.
StoreManager* BuildStore(Scene& scene, const StoreRowTable& rows);

// The missing-coins popup on the popup layer, wired into the UI hub.
UI_NoCoinPopup* BuildNoCoinPopup(GameObject& popups, UIManager& ui);
