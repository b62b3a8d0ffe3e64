/*
 * Checks loading of sound clips and playback by AudioSource, including a run with no usable
 * device. The fixture writes two short WAV files into a temporary folder and puts one source on a
 * speaker object. Playback length is judged by the time passed to Step, so the tests don't wait
 * for real sound. AudioSystem and the log are shared between tests: the log is cleared before each
 * test and the system closed after it.
 */
#include "platform/audio/AudioSource.h"
#include "TempFolder.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

// Writes a mono 16-bit PCM WAV file of the given length.
void WriteWav(const std::filesystem::path& path, float seconds)
{
    // At this rate 0.5 s gives 11025 samples, which take 22050 bytes at two bytes each.
    constexpr uint32_t rate = 22050;
    uint32_t samples = static_cast<uint32_t>(seconds * rate);
    uint32_t dataBytes = samples * 2;
    std::ofstream file(path, std::ios::binary);
    // WAV numbers are little-endian, and these writers copy the host's byte order, so they rely on
    // a little-endian machine.
    auto put32 = [&file](uint32_t value) { file.write(reinterpret_cast<const char*>(&value), 4); };
    auto put16 = [&file](uint16_t value) { file.write(reinterpret_cast<const char*>(&value), 2); };
    file.write("RIFF", 4);
    // The RIFF size leaves out the first 8 bytes of the file: 4 for WAVE, 24 for the format chunk
    // and 8 for the data header make 36.
    put32(36 + dataBytes);
    file.write("WAVEfmt ", 8);
    put32(16);
    // Format 1 is plain PCM; the next 1 is the channel count. Bytes per second, bytes per sample
    // and bits per sample follow the rate and must agree with it.
    put16(1);
    put16(1);
    put32(rate);
    put32(rate * 2);
    put16(2);
    put16(16);
    file.write("data", 4);
    put32(dataBytes);
    // A square wave that flips every 25 samples, so one period is 50 samples, or 441 Hz. The cast
    // keeps the two's complement bits of -3000.
    for (uint32_t index = 0; index < samples; ++index)
        put16(static_cast<uint16_t>((index / 25) % 2 ? 3000 : -3000));
}

struct AudioSourceTest : testing::Test {
    // Members are initialized in the order they are declared, so the folder must stand before the
    // paths and the scene before its objects.
    TempFolder folder { "audio" };
    std::string blip = folder.File("blip.wav");
    std::string tune = folder.File("tune.wav");
    Scene scene;
    GameObject* speaker = scene.CreateObject("speaker");
    AudioSource* source = speaker->AddComponent<AudioSource>();

    void SetUp() override
    {
        // Headless runs use the dummy device; a machine's own device may be missing.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        WriteWav(blip, 0.5f);
        WriteWav(tune, 2);
        Log::Clear();
    }
    void TearDown() override { AudioSystem::Close(); }

    void AdvanceRealSeconds(float seconds)
    {
        // Goes in whole steps of 0.25 s, rounding up; 0.75 s takes three steps.
        for (float passed = 0; passed < seconds; passed += 0.25f) {
            scene.Step(0.25f);
            scene.FinishFrame();
        }
    }
};

TEST_F(AudioSourceTest, ClipsAreCachedByPathWithTheirLength)
{
    auto clip = AudioClip::Load(blip);
    ASSERT_NE(clip, nullptr);
    // The first pointer is still held here, and the second load must return the same clip.
    EXPECT_EQ(AudioClip::Load(blip), clip);
    EXPECT_EQ(clip->Name(), "blip");
    EXPECT_NEAR(clip->Length(), 0.5f, 0.01f);
    EXPECT_TRUE(AudioSystem::IsAvailable());

    EXPECT_EQ(AudioClip::Load(folder.File("none.wav")), nullptr);
    EXPECT_TRUE(Log::Contains("none.wav not found"));
}

TEST_F(AudioSourceTest, SourcePlaysForTheClipsLengthInRealTimeUnlessLooping)
{
    source->clip = AudioClip::Load(blip);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    AdvanceRealSeconds(0.75f);
    EXPECT_FALSE(source->IsPlaying());

    source->loop = true;
    source->Play();
    // Six lengths of the 0.5 s clip pass without ending it. Repeats don't add to PlayCount, which
    // counts the two Play calls.
    AdvanceRealSeconds(3);
    EXPECT_TRUE(source->IsPlaying());
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->PlayCount(), 2);
}

TEST_F(AudioSourceTest, NewClipCutsThePreviousOneAndDeactivationStopsIt)
{
    source->clip = AudioClip::Load(tune);
    source->Play();
    source->clip = AudioClip::Load(blip);
    source->Play();
    // Long enough for blip but not for the 2 s tune, so a tune left running would still show as
    // playing.
    AdvanceRealSeconds(0.75f);
    EXPECT_FALSE(source->IsPlaying());

    source->clip = AudioClip::Load(tune);
    source->Play();
    speaker->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWithTheObjectAndOneShotsLeaveTheClipAlone)
{
    GameObject* music = scene.CreateObject("music");
    // Inactive while it is being set up, so that clip and playOnAwake are in place when activation
    // reads them.
    music->SetActive(false);
    auto* loop = music->AddComponent<AudioSource>();
    loop->clip = AudioClip::Load(tune);
    loop->loop = true;
    loop->playOnAwake = true;
    music->SetActive(true);
    EXPECT_TRUE(loop->IsPlaying());

    loop->PlayOneShot(AudioClip::Load(blip), 0.5f);
    EXPECT_EQ(loop->PlayCount(), 1);
    EXPECT_EQ(loop->clip->Name(), "tune");
    source->Play();
    EXPECT_TRUE(Log::Contains("audio source of speaker has no clip"));
}

TEST_F(AudioSourceTest, WithoutADeviceTheGamePlaysSilentlyAfterOneLogLine)
{
    AudioSystem::Close();
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    // Copied because a later setenv may invalidate the text that getenv returned.
    std::string kept = previous ? previous : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_FALSE(AudioSystem::Open());
    auto clip = AudioClip::Load(blip);
    source->clip = clip;
    source->Play();
    // Fails a second time with the bad driver still set, so the count below shows that the message
    // isn't repeated.
    AudioSystem::Open();
    if (previous)
        setenv("SDL_AUDIODRIVER", kept.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");

    // Comes after the variable is restored, since a failed ASSERT leaves the test and would pass
    // the bad driver on to later ones.
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->Length(), 0.5f, 0.01f);
    EXPECT_TRUE(source->IsPlaying());
    int lines = 0;
    for (const auto& line : Log::Lines())
        lines += line.starts_with("no audio device, playing silently") ? 1 : 0;
    EXPECT_EQ(lines, 1);
}

}
