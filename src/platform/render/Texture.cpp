#include "platform/render/Texture.h"

#include <SDL.h>

Texture::Texture(SDL_Texture* handle, int width, int height, bool opaque)
    : handle(handle)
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
