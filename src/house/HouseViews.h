#pragma once

class GameObject;
class UI_CleanTrash;
class UI_FurnitureBuild;
class UI_SetLockAlarm;

// Builders of the house's screens on the UI canvas. Each opens its own
// assembly, so the components wake once every field is set; built screens
// start hidden.

// The notice over a tapped lock: "Level {0}\nrequired" on a note; a tap on
// it puts it away.
UI_SetLockAlarm* BuildSetLockAlarm(GameObject& canvas);

// The cleaning popup: a bubble with the price and the button "청소하기" that
// floats over the trash, on a clear full-screen panel that closes it.
UI_CleanTrash* BuildCleanTrashPopup(GameObject& canvas);

// The repair dialogue "가구 수리": the furniture's picture, four ingredient
// rows, the coins to hold and the button "수리하기", with a close button.
UI_FurnitureBuild* BuildFurnitureBuildPopup(GameObject& canvas);
