/*
 * Holds the output size shared process-wide, at the reference size until set.
 */
#include "platform/render/Screen.h"

int Screen::width = referenceWidth;
int Screen::height = referenceHeight;

void Screen::Set(int newWidth, int newHeight)
{
    width = newWidth;
    height = newHeight;
}
