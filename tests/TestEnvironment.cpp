#include "platform/storage/ResourceRoot.h"

#include <cstdio>
#include <cstdlib>
#include <string>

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

// The tests read the game's files as the game does: from the resource folder
// the build puts beside the test binary. Without it no test could mean much.
struct TestResources {
    TestResources()
    {
        std::string error;
        if (ResourceRoot::Find("", error))
            return;
        std::fprintf(stderr, "nyangjip_tests: %s\n", error.c_str());
        std::exit(1);
    }
};

const TestResources testResources;

}
