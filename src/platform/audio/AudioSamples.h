#pragma once

#include "platform/audio/AudioClip.h"

#include <SDL_mixer.h>

// The mixer's copy of a clip's samples. Private to the audio folder's
// sources, so that no SDL type reaches the game's headers.
struct AudioClip::Samples {
    explicit Samples(Mix_Chunk* chunk)
        : chunk(chunk)
    {
    }
    ~Samples() { Mix_FreeChunk(chunk); }
    Samples(const Samples&) = delete;
    Samples& operator=(const Samples&) = delete;

    Mix_Chunk* chunk = nullptr;
};
