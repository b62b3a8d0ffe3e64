// Plays a new game of Nyangjip from the title to the ending through the
// automation driver, headless, by taps, presses and swipes on what the screen
// shows, quitting and relaunching along the way; then reports the figures of
// the balance. A stuck step ends it with code 1, its name and a screenshot.
//
//   nyangjip_playthrough --game PATH [--work DIR] [--resources DIR] [--size WxH] [--seed N] [--limit MINUTES] [--keep]

#include "GameSession.h"
#include "Player.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// Everything but game has a usable start value, so --game is the one flag that must be given; an
// empty work tells main to make a directory of its own.
struct Options {
    std::string game;
    std::filesystem::path work;
    std::string resources;
    int width = 2337;
    int height = 1080;
    int seed = 1;
    double limitMinutes = 240;
    // Matters only when main chose the work directory, as one given with --work is never removed.
    bool keep = false;
};

// False means the usage text and exit code 2. When a flag is repeated, the last value wins.
bool ParseOptions(int argc, char** argv, Options& options)
{
    for (int index = 1; index < argc; ++index) {
        std::string argument = argv[index];
        // Steps index onto the flag's value, so that the loop's own ++index then moves past it;
        // the bound check keeps a flag at the end of the line from reading beyond argv.
        auto value = [&]() -> std::string { return index + 1 < argc ? argv[++index] : ""; };
        if (argument == "--game")
            options.game = value();
        else if (argument == "--resources")
            options.resources = value();
        else if (argument == "--work")
            options.work = value();
        else if (argument == "--size") {
            std::string size = value();
            // Both numbers must be read: "1920x1080" gives 2, while "1920" gives 1 and is refused.
            if (std::sscanf(size.c_str(), "%dx%d", &options.width, &options.height) != 2)
                return false;
        } else if (argument == "--seed")
            options.seed = std::atoi(value().c_str());
        else if (argument == "--limit")
            options.limitMinutes = std::atof(value().c_str());
        else if (argument == "--keep")
            options.keep = true;
        else
            return false;
    }
    // atof gives 0 for text that is not a number, so "--limit soon" is refused here along with
    // zero and negative limits.
    return !options.game.empty() && options.width > 0 && options.height > 0 && options.limitMinutes > 0;
}

// The longest game time between two neighbouring moments, with where it began.
std::pair<double, double> LongestGap(std::vector<double> moments, double start, double end)
{
    // The two ends count as moments too, so the waits before the first and after the last are
    // measured. With 10 and 25 between 0 and 60 the gaps are 10, 15 and 35, giving { 35, 25 }. The
    // vector is a copy, so the caller's figures keep their order.
    moments.push_back(start);
    moments.push_back(end);
    std::sort(moments.begin(), moments.end());
    double longest = 0;
    double from = start;
    for (size_t index = 1; index < moments.size(); ++index) {
        // Strictly greater, so the earliest of several equal gaps is the one reported.
        if (moments[index] - moments[index - 1] > longest) {
            longest = moments[index] - moments[index - 1];
            from = moments[index - 1];
        }
    }
    return { longest, from };
}

// Serves both outcomes: a stuck run prints the same figures, up to the moment it stopped.
void Report(const PlayFigures& figures, const GameSession& session, bool ended)
{
    // LongestGap needs its end in the same unit as the recorded moments, hence minutes.
    const double minutes = session.GameSeconds() / 60.0;
    for (const auto& [level, at] : figures.levelMinutes)
        std::printf("playthrough: level %d at %.1f min\n", level, at);
    for (const std::string& point : figures.resumes)
        std::printf("playthrough: resumed %s\n", point.c_str());
    const size_t pieces = figures.furnitureMinutes.size();
    auto [furnitureGap, furnitureFrom] = LongestGap(figures.furnitureMinutes, 0, minutes);
    // With no furniture the average prints as 0.0 instead of dividing by zero, and the longest
    // wait is the whole run. 12 pieces in 90 minutes print as 7.5.
    std::printf("playthrough: %zu pieces of furniture, %.1f min a piece (longest wait %.1f min, from %.1f min)\n",
        pieces, pieces ? minutes / pieces : 0.0, furnitureGap, furnitureFrom);
    auto [spendGap, spendFrom] = LongestGap(figures.spendMinutes, 0, minutes);
    std::printf("playthrough: longest stretch without something new to spend on %.1f min (from %.1f min)\n", spendGap,
        spendFrom);
    std::printf("playthrough: %s after %.0f min of game time, %d taps, %zu resumes\n",
        ended ? "ending reached" : "no ending", minutes, session.Taps(), figures.resumes.size());
}

}

// Exit codes: 2 for bad arguments, 1 for a stuck step or progress that changed across a resume, 0
// otherwise. Findings are printed but leave the code alone.
int main(int argc, char** argv)
{
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr,
            "usage: nyangjip_playthrough --game PATH [--work DIR] [--resources DIR] [--size WxH] [--seed N] [--limit "
            "MINUTES] [--keep]\n");
        return 2;
    }
    // A write to a pipe whose reader has gone now fails with an error instead of killing this
    // process before it can report.
    std::signal(SIGPIPE, SIG_IGN);
    const bool ownWork = options.work.empty();
    // The process id keeps runs going on at the same time out of each other's directory.
    if (ownWork)
        options.work = std::filesystem::temp_directory_path() / ("nyangjip-playthrough-" + std::to_string(getpid()));
    // Data left in a reused work directory would carry into what must be a new game; the rest of
    // that directory stays.
    std::filesystem::remove_all(options.work / "data");
    std::filesystem::create_directories(options.work / "data");
    SessionOptions session { options.game, options.work / "data", options.work / "game.log", options.width,
        options.height, options.seed, options.resources };
    // Declared outside the try, as the catch block and the final report still read both objects.
    GameSession game(session);
    Player player(game, options.work, options.limitMinutes);
    try {
        player.Play();
    } catch (const Stuck& stuck) {
        Report(player.Figures(), game, false);
        for (const std::string& fault : player.ResumeFaults())
            std::fprintf(stderr, "playthrough: progress changed across the resume %s\n", fault.c_str());
        std::fprintf(stderr, "playthrough: stuck at %s\n", stuck.what());
        std::fprintf(stderr, "playthrough: the game's log is %s\n", session.errorLog.c_str());
        return 1;
    }
    for (const std::string& finding : player.Findings())
        std::printf("playthrough: found: %s\n", finding.c_str());
    Report(player.Figures(), game, true);
    // Reaching the ending is not enough: one resume fault fails the run.
    if (!player.ResumeFaults().empty()) {
        for (const std::string& fault : player.ResumeFaults())
            std::fprintf(stderr, "playthrough: progress changed across the resume %s\n", fault.c_str());
        std::fprintf(stderr, "playthrough: the game's log is %s\n", session.errorLog.c_str());
        return 1;
    }
    // Failed runs have returned by now, so their log stays on disk to be read.
    if (ownWork && !options.keep)
        std::filesystem::remove_all(options.work);
    return 0;
}
