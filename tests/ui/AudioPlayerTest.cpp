/*
 * Checks when the audio player starts music and UI sounds, and how the two settings switches
 * change that. Sources count their starts, so the tests tell a restart from a sound that simply
 * goes on. Whatever must hold at the start, such as flags, table contents and hidden objects, is
 * set before Assemble; clicks and activations come after it.
 */
#include "AudioFixture.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/audio/BGMOnOff.h"
#include "ui/audio/DoubleCoinSound.h"
#include "ui/audio/PopUpSound.h"
#include "ui/audio/SFXOnOFF.h"

namespace {

class AudioPlayerTest : public AudioFixture {
protected:
    // Works for both switches because they share the same field names. The off mark starts hidden,
    // matching a setting that is on.
    template <typename Switch>
    Switch* MakeSwitch(const std::string& name)
    {
        GameObject* row = UiChild(canvas, name);
        auto* setting = row->AddComponent<Switch>();
        setting->On = UiChild(row, "On")->AddComponent<Button>();
        setting->Off = UiChild(row, "Off")->AddComponent<Button>();
        setting->OnCheck = UiChild(row, "OnCheck");
        setting->OffCheck = UiChild(row, "OffCheck");
        setting->OffCheck->SetActive(false);
        return setting;
    }
};

TEST_F(AudioPlayerTest, MusicStartsAtStartAndItsOnButtonDoesNotRestartIt)
{
    auto* music = MakeSwitch<BGMOnOff>("Music");
    Assemble();
    AudioSource& source = *player->BGM_Audio;
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.PlayCount(), 1);

    music->On->onClick.Invoke();
    EXPECT_EQ(source.PlayCount(), 1) << "music already on is not restarted";
    music->Off->onClick.Invoke();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_FALSE(player->bfxOnOFF);
    EXPECT_TRUE(music->OffCheck->ActiveSelf());
    EXPECT_FALSE(music->OnCheck->ActiveSelf());
    // The count goes from 1 to 2 only here, because switching off really stopped the music and
    // this click starts it again.
    music->On->onClick.Invoke();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.PlayCount(), 2);
    EXPECT_TRUE(music->OnCheck->ActiveSelf());
}

TEST_F(AudioPlayerTest, MusicSwitchedOffByTheDesignerStaysSilentAtStart)
{
    // Set before Assemble, since the player decides at its start whether to play.
    player->bfxOnOFF = false;
    Assemble();
    EXPECT_EQ(player->BGM_Audio->PlayCount(), 0);
}

TEST_F(AudioPlayerTest, WithUISoundsOffPopupsAreSilentButTheCoinSoundStillPlays)
{
    auto* sound = MakeSwitch<SFXOnOFF>("Sound");
    GameObject* popup = UiChild(canvas, "Popup");
    popup->AddComponent<PopUpSound>()->audioClipEnum = AudioClipEnum::POPUP_OPEN_SFX;
    // Both objects are hidden before assembly, so their sounds can come only from being shown
    // later.
    popup->SetActive(false);
    GameObject* doubleCoin = UiChild(canvas, "DoubleCoin");
    auto* coinSound = doubleCoin->AddComponent<DoubleCoinSound>();
    coinSound->audioSource = doubleCoin->AddComponent<AudioSource>();
    doubleCoin->SetActive(false);
    Assemble();

    sound->Off->onClick.Invoke();
    popup->SetActive(true);
    // The coin sound has its own source, so it is counted apart from the UI source and plays even
    // with UI sounds off.
    doubleCoin->SetActive(true);
    EXPECT_EQ(player->UIAudio->PlayCount(), 0);
    EXPECT_EQ(coinSound->audioSource->PlayCount(), 1);
    EXPECT_EQ(coinSound->audioSource->clip->Name(), "CUSTOMER_COIN_SFX");

    sound->On->onClick.Invoke();
    // The popup must be hidden first, because showing it again is what triggers the sound. The
    // count then is 1: the silent first showing started nothing.
    popup->SetActive(false);
    popup->SetActive(true);
    EXPECT_EQ(LastUISound(), "POPUP_OPEN_SFX");
    EXPECT_EQ(player->UIAudio->PlayCount(), 1);
}

TEST_F(AudioPlayerTest, SecondUISoundOfAFrameCutsTheFirst)
{
    Assemble();
    player->PlayUISound(AudioClipEnum::BUTTON_CLICK_SFX);
    // Both sounds share one source, so the second replaces the first one's clip, while both starts
    // are counted.
    player->PlayUISound(AudioClipEnum::FARM_OPEN_SFX);
    EXPECT_EQ(LastUISound(), "FARM_OPEN_SFX");
    EXPECT_TRUE(player->UIAudio->IsPlaying());
    EXPECT_EQ(player->UIAudio->PlayCount(), 2);
}

TEST_F(AudioPlayerTest, KeyMissingFromTheTablePlaysNothing)
{
    // The fixture keys its four sounds 0 to 3 in table order, so dropping the last removes key 3,
    // the one requested below. The player points to this same table and sees the change.
    sounds.Table.pop_back();
    Assemble();
    player->PlayUISound(AudioClipEnum::FARM_OPEN_SFX);
    EXPECT_EQ(player->UIAudio->PlayCount(), 0);
    EXPECT_TRUE(Log::Contains("the sound table has no sound 3"));
}

TEST_F(AudioPlayerTest, SecondAudioPlayerDestroysItsOwnObject)
{
    // Created after the fixture's own player, so the first keeps the shared instance and the later
    // object is gone after assembly.
    GameObject* second = scene.CreateObject("AudioPlayer2");
    second->AddComponent<AudioPlayer>();
    Assemble();
    EXPECT_EQ(AudioPlayer::Instance, player);
    EXPECT_FALSE(scene.IsAlive(second));
}

} // namespace
