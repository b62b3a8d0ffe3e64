#pragma once

#include "platform/Component.h"

class AudioSource;

// The little sound of the cat answering a tap. It follows the settings' UI
// sound switch, like every other sound a tap makes.
class CatVoice : public Component {
public:
    // Its own source, holding the clip; a new tap cuts the sound before.
    AudioSource* audioSource = nullptr;

    void RequiredReferences(ReferenceCheck& check) const override;

    void Mew();
};
