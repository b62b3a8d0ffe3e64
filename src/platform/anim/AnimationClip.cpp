/*
 * Turns a clip's keys into values at a given time and writes them into an object. Sample walks the
 * tracks and leaves alone whatever has no keys or no setter. Vectors and floats share one
 * interpolation, which picks its blend by the overload of Mix, while frames step from key to key
 * without blending. The searches expect keys in ascending order of time.
 */
#include "platform/anim/AnimationClip.h"

#include "platform/GameObject.h"

#include <algorithm>

namespace {

Vector3 Mix(Vector3 from, Vector3 to, float t)
{
    return from + (to - from) * t;
}

float Mix(float from, float to, float t)
{
    return Lerp(from, to, t);
}

template <typename T>
T Interpolate(const std::vector<AnimationKey<T>>& keys, float time)
{
    if (keys.empty())
        return T {};
    if (time <= keys.front().time)
        return keys.front().value;
    // The check above has ruled out the first key, so next - 1 is valid.
    auto next = std::find_if(keys.begin(), keys.end(), [time](const auto& key) { return key.time > time; });
    if (next == keys.end())
        return keys.back().value;
    auto previous = next - 1;
    float span = next->time - previous->time;
    // Keys at 1 s and 3 s sampled at 1.5 s give t = 0.25.
    float t = span <= 0 ? 1 : (time - previous->time) / span;
    return Mix(previous->value, next->value, t);
}

}

void AnimationClip::Sample(GameObject& object, float time, Vector3 basePosition) const
{
    if (!scaleKeys.empty())
        object.transform.localScale = ValueAt(scaleKeys, time);
    // Added to the fixed base, not to the current position, so repeated sampling does not pile up
    // offsets.
    if (!offsetKeys.empty())
        object.transform.localPosition = basePosition + ValueAt(offsetKeys, time);
    for (const auto& track : floatTracks) {
        if (track.setter && !track.keys.empty())
            track.setter(object, ValueAt(track.keys, time));
    }
    for (const auto& track : frameTracks) {
        if (track.setter && !track.keys.empty())
            track.setter(object, FrameAt(track.keys, time));
    }
}

Vector3 AnimationClip::ValueAt(const std::vector<AnimationKey<Vector3>>& keys, float time)
{
    return Interpolate(keys, time);
}

float AnimationClip::ValueAt(const std::vector<AnimationKey<float>>& keys, float time)
{
    return Interpolate(keys, time);
}

int AnimationClip::FrameAt(const std::vector<AnimationKey<int>>& keys, float time)
{
    if (keys.empty())
        return 0;
    int frame = keys.front().value;
    for (const auto& key : keys) {
        if (key.time > time)
            break;
        frame = key.value;
    }
    return frame;
}
