/*
 * Shows a toast for a fixed time whenever the saveFailed event fires. BuildSaveNotice creates the
 * holder and the toast, sets the toast field and then subscribes; each event runs Show, which
 * restarts the sequence kept in showing.
 */
#include "ui/views/SaveNoticeView.h"

#include "platform/GameObject.h"
#include "platform/ReferenceCheck.h"
#include "platform/Scene.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/ui/RectTransform.h"
#include "ui/audio/PopUpSound.h"
#include "ui/views/ViewParts.h"

void SaveNoticeView::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("SaveNoticeView.toast", toast);
}

void SaveNoticeView::Listen(EventList<>& saveFailed)
{
    // The callback uses this, so its subscription is kept as a member rather than dropped here.
    saveFailedListener = saveFailed.AddListener([this] { Show(); });
}

// A second failure while the toast is up shows it for the whole time again.
void SaveNoticeView::Show()
{
    // The old wait has to end first, or it would hide the toast early: failures at 0 and 2 seconds
    // would hide it at 3 instead of 5.
    StopSequence(showing);
    // Switching off first makes the sequence's SetActive(true) a real change, so the toast appears
    // afresh instead of just staying up.
    toast->SetActive(false);
    showing = StartSequence(ShowForAWhile());
}

Sequence SaveNoticeView::ShowForAWhile()
{
    toast->SetActive(true);
    co_await WaitRealSeconds(ShowSeconds);
    toast->SetActive(false);
}

SaveNoticeView* BuildSaveNotice(GameObject& layer, EventList<>& saveFailed)
{
    using namespace ViewParts;
    Scene& scene = layer.scene();
    scene.BeginAssembly();
    GameObject* holder = Fill(layer, "SaveNotice");
    GameObject* toast = ViewParts::Rect(*holder, "Toast", { 0, -220 }, { 1000, 150 });
    // Hangs from the top centre: 220 down and 150 high, it covers 145 to 295 units below the edge.
    RectOf(*toast).anchorMin = RectOf(*toast).anchorMax = { 0.5f, 1 };
    Picture(*toast, "save_notice");
    GameObject* text = ViewParts::Rect(*toast, "Text", { 50, 4 }, { 800, 110 });
    Label(*text, "저장하지 못했어요. 잠시 후 다시 저장할게요.", 40);
    auto* appear = toast->AddComponent<AnimationPlayer>();
    appear->clips.push_back(AppearClip("Appear", 0.25f));
    toast->AddComponent<PopUpSound>()->audioClipEnum = AudioClipEnum::POPUP_OPEN_SFX;
    toast->SetActive(false);
    // The view sits on the holder because deactivating an object stops its sequences, and the
    // toast is switched off by this very one.
    auto* notice = holder->AddComponent<SaveNoticeView>();
    notice->toast = toast;
    notice->Listen(saveFailed);
    scene.EndAssembly();
    return notice;
}
