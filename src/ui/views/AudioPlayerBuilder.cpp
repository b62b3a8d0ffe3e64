/*
 * Builds an object with two child audio sources, one looping the content's music clip and one for
 * UI sounds, and hands both to the AudioPlayer on their parent. The whole tree is wired inside one
 * assembly, so the components wake with their fields set.
 */
#include "ui/views/AudioPlayerBuilder.h"

#include <string>

#include "content/ContentDatabase.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/storage/ResourceRoot.h"
#include "ui/audio/AudioPlayer.h"

namespace {

constexpr float MusicVolume = 0.45f;
constexpr float SoundVolume = 0.9f;

} // namespace

AudioPlayer* BuildAudioPlayer(GameObject& parent, const ContentDatabase& content)
{
    Scene& scene = parent.scene();
    scene.BeginAssembly();
    GameObject* holder = scene.CreateObject("AudioPlayer", &parent);
    auto* player = holder->AddComponent<AudioPlayer>();
    // The player keeps a pointer into content, so content must outlive it.
    player->table = &content.sfxTable;
    auto* music = scene.CreateObject("BGM", holder)->AddComponent<AudioSource>();
    music->clip = AudioClip::Load(ResourceRoot::File(content.musicClip));
    music->loop = true;
    music->volume = MusicVolume;
    auto* sounds = scene.CreateObject("UISound", holder)->AddComponent<AudioSource>();
    sounds->volume = SoundVolume;
    player->BGM_Audio = music;
    player->UIAudio = sounds;
    scene.EndAssembly();
    return player;
}
