#pragma once

#include "platform/Component.h"
#include "platform/EventList.h"
#include "platform/Math.h"
#include "platform/anim/AnimationClip.h"

#include <string>
#include <vector>

// Plays one clip at a time in game time. The clip list keeps the designer's
// order: the game picks clips by position ("the first clip") as well as by name.
class AnimationPlayer : public Component {
public:
    std::vector<AnimationClip> clips;
    // Plays the first clip from its start each time the object becomes active.
    bool playAutomatically = true;
    // Raised with the event's name when playback passes an event of the clip.
    EventList<std::string> onEvent;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Restarts the named clip; logs and returns false when there is none.
    bool Play(const std::string& clipName);
    void Stop();
    // Moves playback on by game seconds (Update does this every frame).
    void Advance(float seconds);

    bool IsPlaying() const { return playing; }
    bool IsPlaying(const std::string& clipName) const;
    const AnimationClip* CurrentClip() const;
    // The length of the clip now playing (or last played); 0 when none.
    float CurrentClipLength() const;
    float PlaybackTime() const { return playbackTime; }

    const AnimationClip* GetClip(const std::string& clipName) const;
    const AnimationClip* ClipAt(int index) const;
    // The named clip's length; logs and gives 0 when there is none.
    float ClipLength(const std::string& clipName) const;

private:
    void Begin(int clipIndex);
    // Fires the events in [from, to), or [from, to] at the clip's end; false
    // when an event's listener started or stopped a clip.
    bool FireEvents(float from, float to, bool includeEnd);

    int current = -1;
    float playbackTime = 0;
    bool playing = false;
    // Counts Begin and Stop calls, so that event listeners that change the
    // playback are noticed.
    unsigned long generation = 0;
    Vector3 basePosition;
};
