#pragma once

#include <string>

class Image;

// Every item cell shows its picture the same way: the sprite at its native
// size, then fitted into a square box keeping its aspect.
void FitPictureInBox(Image& image, const std::string& sprite, float box);
