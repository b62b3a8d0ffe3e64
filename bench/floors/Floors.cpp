// Runs each of the game's speed figures beside its floor, the bare work of
// the same kind with the same libraries, interleaved in one run, and prints
// one line per figure: name, game, floor, ratio and the bound the ratio must
// stay within; then how many figures are within their bounds.
//
//   nyangjip_floors --game PATH --floor-app PATH --bench PATH [--rounds N] [--window]
//
// Start-up, quit and peak memory are measured on whole processes: the game
// driven headless (or in a window) and nyangjip_floor_app, which makes the
// same renderer, clears, presents and answers. Frames, save and load come from
// the benchmark program, whose floors stand beside the game's figures there.

#include "child/ChildProcess.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <signal.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr const char* Size = "2337x1080";

struct Options {
    std::string game;
    std::string floorApp;
    std::string bench;
    int rounds = 7;
    bool window = false;
};

using Clock = ChildProcess::Clock;

double MsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return NAN;
    std::sort(values.begin(), values.end());
    size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

using Child = ChildProcess;

struct ProcessFigures {
    double startupMs = NAN;
    double quitMs = NAN;
    double peakMiB = NAN;
};

// From the start of the process to the answer of its first command, then from
// the quit command to the end of the process.
ProcessFigures MeasureProcess(const std::vector<std::string>& arguments, const std::string& first)
{
    ProcessFigures figures;
    Child child(arguments);
    if (!child.Running() || !child.Send(first) || !child.ReadLine())
        return figures;
    figures.startupMs = MsSince(child.Started());
    figures.peakMiB = child.PeakMiB();
    auto quitting = Clock::now();
    if (!child.Send(R"({"cmd":"quit"})"))
        return figures;
    if (child.Wait())
        figures.quitMs = MsSince(quitting);
    return figures;
}

std::vector<std::string> GameArguments(const Options& options, bool window, const std::filesystem::path& data)
{
    std::vector<std::string> arguments { options.game, "--drive" };
    if (!window)
        arguments.push_back("--headless");
    arguments.insert(arguments.end(), { "--data-dir", data.string(), "--size", Size, "--seed", "7" });
    return arguments;
}

std::vector<std::string> FloorArguments(const Options& options, bool window)
{
    return { options.floorApp, window ? "--window" : "--headless", "--size", Size };
}

// A save of a game that has run a few seconds in the house (past the title),
// for the existing-save figures.
bool MakeSave(const Options& options, const std::filesystem::path& data)
{
    Child child(GameArguments(options, false, data));
    for (const char* line : { R"({"cmd":"step","seconds":0.5})", R"({"cmd":"tap","name":"StartButton"})",
             R"({"cmd":"step","seconds":3})", R"({"cmd":"pause"})", R"({"cmd":"quit"})" }) {
        if (!child.Send(line) || !child.ReadLine())
            return false;
    }
    return child.Wait() && std::filesystem::exists(data / "save");
}

struct Figure {
    std::string name;
    double game = NAN;
    double floor = NAN;
    double bound = 0;
    std::string unit;
};

struct ProcessSamples {
    std::vector<double> startup;
    std::vector<double> quit;
    std::vector<double> peak;

    void Add(const ProcessFigures& figures)
    {
        startup.push_back(figures.startupMs);
        quit.push_back(figures.quitMs);
        peak.push_back(figures.peakMiB);
    }
};

// Game and floor one after the other, round after round, so that a change of
// the machine's load touches both alike.
void MeasureStartUps(const Options& options, std::vector<Figure>& figures)
{
    std::filesystem::path root = std::filesystem::temp_directory_path()
        / ("nyangjip-floors-" + std::to_string(getpid()));
    std::filesystem::create_directories(root / "saved");
    if (!MakeSave(options, root / "saved")) {
        std::fprintf(stderr, "floors: the game could not make a save to start from\n");
        std::filesystem::remove_all(root);
        return;
    }
    std::vector<bool> modes { false };
    if (options.window)
        modes.push_back(true);
    const std::string first = R"({"cmd":"frames","n":1})";
    for (bool window : modes) {
        ProcessSamples fresh, saved, floor;
        for (int round = 0; round < options.rounds; ++round) {
            std::filesystem::path empty = root / ("new-" + std::to_string(round) + (window ? "-w" : ""));
            fresh.Add(MeasureProcess(GameArguments(options, window, empty), first));
            floor.Add(MeasureProcess(FloorArguments(options, window), first));
            saved.Add(MeasureProcess(GameArguments(options, window, root / "saved"), first));
            floor.Add(MeasureProcess(FloorArguments(options, window), first));
        }
        std::string where = window ? "window" : "headless";
        double floorStartup = Median(floor.startup);
        figures.push_back({ "startup." + where + ".new", Median(fresh.startup), floorStartup, 1.5, "ms" });
        figures.push_back({ "startup." + where + ".save", Median(saved.startup), floorStartup, 1.5, "ms" });
        std::vector<double> quits = fresh.quit;
        quits.insert(quits.end(), saved.quit.begin(), saved.quit.end());
        figures.push_back({ "quit." + where, Median(quits), Median(floor.quit), 2, "ms" });
        if (!window)
            figures.push_back({ "memory.peak", Median(saved.peak), Median(floor.peak), 3, "MiB" });
    }
    std::filesystem::remove_all(root);
}

// The benchmark program's median of each repeated figure, by name and field.
std::map<std::string, nlohmann::json> RunBenchmarks(const Options& options)
{
    std::map<std::string, nlohmann::json> medians;
    std::string filter = "^(HouseFrame|HouseFrameFullRedraw|HousePanFrame|ClearAndPresent|SaveLateGame|"
                         "WriteSameBytesAtomically|LoadLateGame|ParseLateGameSave)$";
    std::vector<std::string> arguments { options.bench, "--benchmark_filter=" + filter,
        "--benchmark_repetitions=" + std::to_string(options.rounds), "--benchmark_enable_random_interleaving=true",
        "--benchmark_report_aggregates_only=true", "--benchmark_format=json", "--benchmark_min_time=0.3" };
    Child child(arguments);
    std::string text;
    while (auto line = child.ReadLine())
        text += *line + "\n";
    child.Wait();
    // The benchmark library writes NaN for an undefined spread, which JSON lacks.
    for (const std::string token : { "-NaN", "NaN", "-Infinity", "Infinity" }) {
        for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at))
            text.replace(at, token.size(), "null");
    }
    nlohmann::json report = nlohmann::json::parse(text, nullptr, false);
    if (report.is_discarded() || !report.contains("benchmarks")) {
        std::fprintf(stderr, "floors: the benchmark program gave no report (%zu bytes of output)\n", text.size());
        return medians;
    }
    for (const auto& entry : report["benchmarks"]) {
        if (entry.value("aggregate_name", "") == "median")
            medians[entry.value("run_name", "")] = entry;
    }
    return medians;
}

double Field(const std::map<std::string, nlohmann::json>& medians, const std::string& name, const std::string& field)
{
    auto found = medians.find(name);
    if (found == medians.end() || !found->second.contains(field) || !found->second[field].is_number())
        return NAN;
    double value = found->second[field].get<double>();
    // Times come in the benchmark's own unit; counters are already milliseconds.
    if (field == "real_time" && found->second.value("time_unit", "ms") == "us")
        value /= 1000.0;
    return value;
}

void AddBenchmarkFigures(const Options& options, std::vector<Figure>& figures)
{
    auto medians = RunBenchmarks(options);
    auto figure = [&](std::string name, std::string game, std::string floor, std::string field, double bound) {
        figures.push_back({ std::move(name), Field(medians, game, field), Field(medians, floor, field), bound, "ms" });
    };
    figure("frame.full", "HouseFrameFullRedraw", "ClearAndPresent", "real_time", 3);
    figure("frame.pan.median", "HousePanFrame", "ClearAndPresent", "p50_ms", 3);
    figure("frame.pan.p99", "HousePanFrame", "ClearAndPresent", "p99_ms", 3);
    figure("frame.popup", "HouseFrame", "ClearAndPresent", "real_time", 3);
    // No pan frame may miss a 60 Hz display's frame: the floor is that frame.
    figures.push_back({ "frame.pan.worst", Field(medians, "HousePanFrame", "worst_ms"), 1000.0 / 60, 1, "ms" });
    figure("save", "SaveLateGame", "WriteSameBytesAtomically", "real_time", 2);
    figure("load", "LoadLateGame", "ParseLateGameSave", "real_time", 1.5);
}

bool ParseOptions(int argc, char** argv, Options& options)
{
    for (int index = 1; index < argc; ++index) {
        std::string argument = argv[index];
        auto value = [&]() -> std::string { return index + 1 < argc ? argv[++index] : ""; };
        if (argument == "--game")
            options.game = value();
        else if (argument == "--floor-app")
            options.floorApp = value();
        else if (argument == "--bench")
            options.bench = value();
        else if (argument == "--rounds")
            options.rounds = std::max(1, std::atoi(value().c_str()));
        else if (argument == "--window")
            options.window = true;
        else
            return false;
    }
    return !options.game.empty() && !options.floorApp.empty() && !options.bench.empty();
}

}

int main(int argc, char** argv)
{
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr,
            "usage: nyangjip_floors --game PATH --floor-app PATH --bench PATH [--rounds N] [--window]\n");
        return 2;
    }
    signal(SIGPIPE, SIG_IGN);
    std::vector<Figure> figures;
    MeasureStartUps(options, figures);
    AddBenchmarkFigures(options, figures);
    std::printf("%-26s %12s %12s %8s %6s\n", "figure", "game", "floor", "ratio", "bound");
    int within = 0;
    for (const Figure& figure : figures) {
        double ratio = figure.game / figure.floor;
        bool ok = std::isfinite(ratio) && ratio <= figure.bound;
        within += ok ? 1 : 0;
        std::printf("%-26s %9.2f %-3s %8.2f %-3s %7.2f %6.2f%s\n", figure.name.c_str(), figure.game,
            figure.unit.c_str(), figure.floor, figure.unit.c_str(), ratio, figure.bound, ok ? "" : "  over");
    }
    std::printf("floors: %d of %zu figures within bound\n", within, figures.size());
    return 0;
}
