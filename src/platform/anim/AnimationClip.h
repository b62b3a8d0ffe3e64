#pragma once

#include "platform/Math.h"

#include <functional>
#include <string>
#include <vector>

class GameObject;

template <typename T>
struct AnimationKey {
    float time = 0;
    T value {};
};

// A value of the object that is not part of its transform (an alpha, a fill).
struct FloatTrack {
    std::function<void(GameObject&, float)> setter {};
    std::vector<AnimationKey<float>> keys {};
};

// Sprite frames: each key holds from its time until the next key.
struct FrameTrack {
    std::function<void(GameObject&, int)> setter {};
    std::vector<AnimationKey<int>> keys {};
};

struct AnimationEvent {
    float time = 0;
    std::string name {};
    std::function<void(GameObject&)> action {};
};

// A named clip with a length in seconds and a few tracks. Values between keys
// are interpolated linearly; before the first key a track holds its first
// value, after the last key its last one.
class AnimationClip {
public:
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<AnimationKey<Vector3>> scaleKeys {};
    // Added to the local position the object had when the clip began.
    std::vector<AnimationKey<Vector3>> offsetKeys {};
    std::vector<FloatTrack> floatTracks {};
    std::vector<FrameTrack> frameTracks {};
    std::vector<AnimationEvent> events {};

    // Writes every track's value at this time into the object.
    void Sample(GameObject& object, float time, Vector3 basePosition) const;

    static Vector3 ValueAt(const std::vector<AnimationKey<Vector3>>& keys, float time);
    static float ValueAt(const std::vector<AnimationKey<float>>& keys, float time);
    static int FrameAt(const std::vector<AnimationKey<int>>& keys, float time);
};
