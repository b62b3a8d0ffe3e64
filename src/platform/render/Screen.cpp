#include "platform/render/Screen.h"

int Screen::width = 2337;
int Screen::height = 1080;

void Screen::Set(int newWidth, int newHeight)
{
    width = newWidth;
    height = newHeight;
}
