/*
 * Plays a queue of story lines one at a time, then brings back the HUD and may begin the
 * tutorial's tap step. PlayDialogue fills scriptDatas, and each line leaves the front of that
 * queue as it is drawn, so an empty queue means the last line is already on screen. Taps on
 * nextButton alternate through methodOrder between completing a line and moving on. Awake has to
 * run before a portrait is drawn, since it fetches the rectangle that RenderImage resizes.
 */
#include "onboarding/DialoguePlayer.h"

#include "onboarding/OnBoardManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ReferenceCheck.h"
#include "platform/anim/Typewriter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/Player.h"
#include "state/GameManager.h"

namespace {

// The portraits' frames: the girl stands tall beside the box, the cat sits low.
constexpr Vector2 GirlPortraitSize { 716, 783 };
constexpr Vector2 CatPortraitSize { 656, 460 };

}

void DialoguePlayer::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("DialoguePlayer.UIGroup", UIGroup);
    check.Require("DialoguePlayer.DialogueGroup", DialogueGroup);
    check.Require("DialoguePlayer.nextButton", nextButton);
    check.Require("DialoguePlayer.dialogueTable", dialogueTable);
    check.Require("DialoguePlayer.nameText", nameText);
    check.Require("DialoguePlayer.scriptText", scriptText);
    check.Require("DialoguePlayer.typewriter", typewriter);
    check.Require("DialoguePlayer.portrait", portrait);
}

void DialoguePlayer::Awake()
{
    imgRect = portrait->gameObject->GetComponent<RectTransform>();
    nextListener = nextButton->onClick.AddListener([this] { ButtonEvent(); });
}

void DialoguePlayer::PlayDialogue(DialgoueType type)
{
    HideUIGroup();
    const std::vector<ScriptData>* lines = dialogueTable->Get(type);
    if (!lines) {
        Log::Write("DialoguePlayer: no dialogue " + std::string(EnumToName(type)));
        return;
    }
    // The queue is a copy because showing a line erases it; the table keeps its own list and can
    // play the same dialogue again.
    scriptDatas = *lines;
    // A dialogue started between the two taps of an earlier line must still begin with the
    // completing tap.
    methodOrder = 0;
    ShowFirstRemaining();
}

void DialoguePlayer::ShowFirstRemaining()
{
    // Copied out before the erase, which would leave a reference to the front pointing at the
    // wrong line or at none.
    const ScriptData line = scriptDatas.front();
    scriptDatas.erase(scriptDatas.begin());
    RenderDialogue(line);
}

// A line already typed to its end still takes its first tap, which shows it
// unchanged: every line is two taps, however fast the player reads.
void DialoguePlayer::ButtonEvent()
{
    if (methodOrder == 0) {
        typewriter->SkipTypewriter();
        methodOrder = 1;
        return;
    }
    ShowNextScript();
    methodOrder = 0;
}

void DialoguePlayer::ShowNextScript()
{
    // With three lines the sixth tap arrives here: the third line emptied the queue when it was
    // drawn, but still took its own two taps.
    if (scriptDatas.empty()) {
        if (Player::Instance)
            Player::Instance->Prologue = true;
        ShowUIGroup();
        return;
    }
    ShowFirstRemaining();
}

void DialoguePlayer::RenderDialogue(const ScriptData& line)
{
    RenderScriptText(line.talk);
    RenderNameText(line.name);
    RenderImage(line.character);
    // Switching the box off and on replays its appearance for a new speaker or a hidden box;
    // further lines by the same speaker change the text alone.
    if (line.character != currentChar || !DialogueGroup->ActiveSelf()) {
        DialogueGroup->SetActive(false);
        DialogueGroup->SetActive(true);
    }
    currentChar = line.character;
}

// A character other than these two keeps the picture and size of the line before.
void DialoguePlayer::RenderImage(Character character)
{
    if (character == Character::Girl) {
        portrait->sprite = girlImage;
        imgRect->sizeDelta = GirlPortraitSize;
    } else if (character == Character::Cat) {
        portrait->sprite = catImage;
        imgRect->sizeDelta = CatPortraitSize;
    }
}

void DialoguePlayer::RenderNameText(const std::string& name)
{
    nameText->text = name;
}

void DialoguePlayer::RenderScriptText(const std::string& talk)
{
    typewriter->ShowText(talk);
}

void DialoguePlayer::ShowUIGroup()
{
    DialogueGroup->SetActive(false);
    UIGroup->SetActive(true);
    GameManager* settings = GameManager::Instance;
    OnBoardManager* onboarding = OnBoardManager::Instance;
    if (!settings || !onboarding) {
        Log::Write("DialoguePlayer: no tutorial to hand on to");
        return;
    }
    // When the tutorial is passed or the tap step is not the one due, the player just gets the HUD
    // back.
    if (settings->OnBOardPass() || !onboarding->IsOnboardShouldActivate(OnBoardType::CLICK))
        return;
    onboarding->StartOnBoardClick(OnBoardType::CLICK);
}

void DialoguePlayer::HideUIGroup()
{
    UIGroup->SetActive(false);
}
