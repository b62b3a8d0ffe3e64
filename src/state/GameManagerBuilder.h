#pragma once

class GameManager;
class GameObject;
struct LevelExpTable;

enum class TutorialStages { Play, Pass };

// The game's settings on object: the level table and the curves of the
// flying items. With TutorialStages::Pass every tutorial stage counts as done,
// as the designers' test switch does. The tutorial's and the player hub's
// builders connect themselves to it.
GameManager* BuildGameManager(GameObject& object, const LevelExpTable& levels, TutorialStages tutorial);
