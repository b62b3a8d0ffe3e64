#pragma once

#include <map>
#include <string>

#include "content/ContentEnums.h"
#include "platform/Math.h"

class GameObject;
class RewardAcceter;
class Room;
class RoomSetOpener;
class UI_CleanTrash;
class UI_FurnitureBuild;
class UI_NewAreaOpen;
class UI_RoomUnLockButton;
class UI_SetLockAlarm;
class UI_UnlockRoomPopup;
struct Requriement;
struct UnLockRoomRewardTable;

// Builders of the house's screens on the UI canvas. Each opens its own
// assembly, so the components wake once every field is set; built screens
// start hidden.

// The notice over a tapped lock: lockText (the level in place of {0}) on a
// note; a tap on it puts it away.
UI_SetLockAlarm* BuildSetLockAlarm(GameObject& canvas, const std::string& lockText);

// The cleaning popup: a bubble with the price and the button "청소하기" that
// floats over the trash, on a clear full-screen panel that closes it.
UI_CleanTrash* BuildCleanTrashPopup(GameObject& canvas);

// The repair dialogue "가구 수리": the furniture's picture, four ingredient
// rows, the coins to hold and the button "수리하기", with a close button.
UI_FurnitureBuild* BuildFurnitureBuildPopup(GameObject& canvas);

// The popup "새로운 방이 열렸어요": the room's name (from areaNames), up to
// four reward rows or a line saying there is nothing to receive, and the
// button "좋아요". Showing it pays through rewardAcceter and opens the room's
// first set through stage.
UI_NewAreaOpen* BuildNewAreaPopup(GameObject& canvas, const UnLockRoomRewardTable& rewards,
    RewardAcceter& rewardAcceter, RoomSetOpener& stage, std::map<RoomType, std::string> areaNames);

// The unlock popup "문 열기": three requirement rows (two items, then the
// level) each marked met or not, the price of 1500 coins, and the button
// "문 열기" while every row is met, a grey "아직 열 수 없어요" otherwise; with a
// close button. Unlocking greets the room with newArea.
UI_UnlockRoomPopup* BuildUnlockRoomPopup(GameObject& canvas, UI_NewAreaOpen& newArea);

// A locked room's unlock button on the hud: an orange pill with a padlock
// and "<room name> 열기" that floats over the room's lock cover at offset.
UI_RoomUnLockButton* BuildRoomUnLockButton(GameObject& hud, Room& room, const std::string& roomName,
    const Requriement& requirement, Vector2 offset);
