/*
 * Drives one clip at a time on its object. Begin resets the playback state and writes the first
 * pose, Update passes game time to Advance, and Advance fires the events it passes and samples the
 * clip. Listeners may call Play or Stop in the middle of this, so Begin and Stop both raise
 * generation and FireEvents compares it after each event. When it reports a change, Advance leaves
 * the state that the listener has set up as it is.
 */
#include "platform/anim/AnimationPlayer.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"

void AnimationPlayer::OnEnable()
{
    if (playAutomatically && !clips.empty())
        Begin(0);
}

void AnimationPlayer::OnDisable()
{
    Stop();
}

void AnimationPlayer::Update()
{
    if (playing)
        Advance(Time::deltaTime);
}

bool AnimationPlayer::Play(const std::string& clipName)
{
    for (size_t index = 0; index < clips.size(); ++index) {
        if (clips[index].name == clipName) {
            Begin(static_cast<int>(index));
            return true;
        }
    }
    Log::Write("animation player of " + gameObject->name + " has no clip " + clipName);
    return false;
}

void AnimationPlayer::Stop()
{
    ++generation;
    playing = false;
}

void AnimationPlayer::Begin(int clipIndex)
{
    ++generation;
    current = clipIndex;
    playbackTime = 0;
    playing = true;
    // Read before Sample, which may move the object by the clip's offset keys.
    basePosition = gameObject->transform.localPosition;
    clips[static_cast<size_t>(current)].Sample(*gameObject, 0, basePosition);
}

void AnimationPlayer::Advance(float seconds)
{
    if (!playing)
        return;
    const AnimationClip& clip = clips[static_cast<size_t>(current)];
    float from = playbackTime;
    float to = playbackTime + seconds;
    if (clip.loop && clip.length > 0) {
        // One step may pass the end several times. With length 1, from 0.8 and to 2.3, the spans
        // fired are [0.8, 1), [0, 1) and, after the loop, [0, 0.3).
        while (to >= clip.length) {
            if (!FireEvents(from, clip.length, false))
                return;
            to -= clip.length;
            from = 0;
        }
    } else if (to >= clip.length) {
        // The last pose and the stopped state are written before the closing events fire, so a
        // clip that a listener starts is not overwritten. A looping clip of length 0 also ends
        // here, as the loop above would never finish with it.
        playbackTime = clip.length;
        clip.Sample(*gameObject, clip.length, basePosition);
        playing = false;
        FireEvents(from, clip.length, true);
        return;
    }
    if (!FireEvents(from, to, false))
        return;
    playbackTime = to;
    clip.Sample(*gameObject, to, basePosition);
}

bool AnimationPlayer::FireEvents(float from, float to, bool includeEnd)
{
    unsigned long before = generation;
    // Copied: a listener may change the clips.
    auto events = clips[static_cast<size_t>(current)].events;
    for (const auto& event : events) {
        // An event exactly at the end of a step waits for the next step and so fires once; the
        // closing step includes it because no step follows.
        bool inside = event.time >= from && (event.time < to || (includeEnd && event.time <= to));
        if (!inside)
            continue;
        if (event.action)
            event.action(*gameObject);
        onEvent.Invoke(event.name);
        // The events left in this span belong to the earlier playback and are dropped.
        if (generation != before)
            return false;
    }
    return true;
}

bool AnimationPlayer::IsPlaying(const std::string& clipName) const
{
    const AnimationClip* clip = CurrentClip();
    return playing && clip && clip->name == clipName;
}

const AnimationClip* AnimationPlayer::CurrentClip() const
{
    // Before the first Begin current is -1, which gives null here.
    return ClipAt(current);
}

float AnimationPlayer::CurrentClipLength() const
{
    const AnimationClip* clip = CurrentClip();
    return clip ? clip->length : 0;
}

const AnimationClip* AnimationPlayer::GetClip(const std::string& clipName) const
{
    for (const auto& clip : clips) {
        if (clip.name == clipName)
            return &clip;
    }
    return nullptr;
}

const AnimationClip* AnimationPlayer::ClipAt(int index) const
{
    if (index < 0 || index >= static_cast<int>(clips.size()))
        return nullptr;
    return &clips[static_cast<size_t>(index)];
}

float AnimationPlayer::ClipLength(const std::string& clipName) const
{
    if (const AnimationClip* clip = GetClip(clipName))
        return clip->length;
    Log::Write("animation player of " + gameObject->name + " has no clip " + clipName);
    return 0;
}
