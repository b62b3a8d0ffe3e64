#pragma once

class CloseQuestPopup;
class GameObject;
class PlayerQuestTracker;
class PopupObject;
class QuestHub;
class QuestPopupButton;

// The quest board on the popup layer: ribbon "퀘스트", the set's title, the
// open main quest, the sub quests in a scrolled list (each list with a line
// that says why it is empty) and the close button. Call inside the scene's
// assembly; the board starts hidden.
struct QuestBoard {
    GameObject* root = nullptr;
    PopupObject* popup = nullptr;
    QuestHub* hub = nullptr;
    CloseQuestPopup* close = nullptr;
};
QuestBoard BuildQuestBoard(GameObject& canvas, PlayerQuestTracker& tracker);

// The round menu button "퀘스트" with its red dot, opening the board.
QuestPopupButton* BuildQuestMenuButton(GameObject& parent, PopupObject* board);
