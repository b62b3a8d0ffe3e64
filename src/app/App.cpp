/*
 * Brings the game up in a fixed order: arguments, resource folder, random seed, host, scenes,
 * first scene. A bad command line ends with 2 and a later start-up failure with 1; after that the
 * exit code is whatever Driver or WindowLoop returns from its run.
 */
#include "app/App.h"

#include "app/CommandLine.h"
#include "app/Driver.h"
#include "app/GameHost.h"
#include "app/GameScenes.h"
#include "app/WindowLoop.h"
#include "app/save/TerminationRequest.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/storage/ResourceRoot.h"

#include <cstdio>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

int RunApp(int argc, char** argv)
{
    std::vector<std::string> arguments(argv + 1, argv + argc);
    AppOptions options;
    std::string error;
    if (!CommandLine::Parse(arguments, options, error)) {
        std::fprintf(stderr, "nyangjip: %s\n%s\n", error.c_str(), CommandLine::Usage().c_str());
        return 2;
    }
    if (options.headless && !options.drive) {
        std::fprintf(stderr, "nyangjip: --headless needs --drive, which tells the game when to advance\n");
        return 2;
    }
    if (!ResourceRoot::Find(options.resources, error)) {
        std::fprintf(stderr, "nyangjip: %s\n", error.c_str());
        return 1;
    }
    // Seeding comes before the host opens and a scene loads, so numbers they draw from Random
    // follow the seed. A seed of 0 counts as given.
    if (options.seed)
        Random::InitState(*options.seed);

    GameHost host(options);
    if (!host.Open(error)) {
        Log::Write("nyangjip: " + error);
        return 1;
    }
    GameScenes::Register(host);
    TerminationRequest::Install();
    try {
        if (!host.LoadScene(options.scene.empty() ? GameScenes::First() : options.scene))
            return 1;
    } catch (const std::exception& failure) {
        // Bad content, or a reference the scene left unset, stops the start
        // with the message that names it.
        if (!Log::Contains(failure.what()))
            Log::Write(failure.what());
        return 1;
    }

    // A run with --drive but without --headless goes on to the window loop instead.
    if (options.headless) {
        Driver driver(host);
        return driver.Run(std::cin, std::cout);
    }
    WindowLoop loop(host);
    return loop.Run();
}
