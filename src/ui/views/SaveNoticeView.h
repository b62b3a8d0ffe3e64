#pragma once

#include "platform/Component.h"
#include "platform/EventList.h"
#include "platform/Sequence.h"

class GameObject;

// The short notice that a save could not be written. The save cycle tries
// again at the next pause or quit; the player only needs to know that it did
// not work this time. It stays on the holder, which is always active, and
// shows its toast for a few seconds of real time: a failed save comes with
// the app going to the background, when game time may stand still.
class SaveNoticeView : public Component {
public:
    static constexpr float ShowSeconds = 3;

    // Designer-set: the toast the notice shows and hides.
    GameObject* toast = nullptr;

    void RequiredReferences(ReferenceCheck& check) const override;
    void Listen(EventList<>& saveFailed);
    void Show();

private:
    Sequence ShowForAWhile();

    SequenceHandle showing {};
    Subscription saveFailedListener;
};

// Builds the notice at the top of the canvas layer, wired to saveFailed.
SaveNoticeView* BuildSaveNotice(GameObject& layer, EventList<>& saveFailed);
