#pragma once

#include <string>

class AnimationClip;
class AnimationPlayer;
class GameObject;

// The clip an animator plays: the player's clip at a position of its list.
// Logs one line and gives none when the player or the clip is missing.
const AnimationClip* ClipAtIndex(const AnimationPlayer* anim, int elementIndex, const GameObject& owner);
