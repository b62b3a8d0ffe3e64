#pragma once

#include <string>

class Button;
class DialoguePlayer;
class EndingPage;
class GameObject;
class ProloguePage;
class Title;
struct DialogueTable;

// The story's screens, each full-screen on the layer it is given and
// inactive until the story shows it.

// The prologue: the boarded-up house fading in, the story typed over its
// sky, and a tap anywhere to go on.
ProloguePage* BuildProloguePageView(GameObject& layer, const std::string& prologueText);

// The story dialogue: the speaker's portrait at the left, the box with the
// name plate and the typed line, a tap anywhere for the next step.
DialoguePlayer* BuildDialogueView(GameObject& layer, GameObject& hud, const DialogueTable& table);

// The ending over the house at night, typed out; a tap shows it whole and
// the button under it closes it.
EndingPage* BuildEndingPageView(GameObject& layer, const std::string& endingText);

// The title screen: the restored house with the girl and the cat, the
// game's name on its plaque, the start button and the loading paw.
Title* BuildTitleView(GameObject& layer, const std::string& gameScene);
