/*
 * Each construction takes the next number from one shared counter as its id, and destruction frees
 * a non-null SDL handle.
 */
#include "platform/render/Texture.h"

#include <SDL.h>

namespace {

unsigned long NextId()
{
    static unsigned long last = 0;
    return ++last;
}

}

Texture::Texture(SDL_Texture* handle, int width, int height, bool opaque)
    : handle(handle)
    , id(NextId())
    , width(width)
    , height(height)
    , opaque(opaque)
{
}

Texture::~Texture()
{
    if (handle)
        SDL_DestroyTexture(handle);
}
