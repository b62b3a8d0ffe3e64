#include <cstdlib>

namespace {

// Every test runs without a display or a sound card, whether ctest or a
// developer starts the binary: SDL takes its dummy drivers.
struct DummyDrivers {
    DummyDrivers()
    {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
};

const DummyDrivers dummyDrivers;

}
