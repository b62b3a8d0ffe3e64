#include "app/App.h"

#include "platform/Log.h"

int RunApp(int, char**)
{
    Log::Write("nyangjip: the game is not assembled yet");
    return 0;
}
