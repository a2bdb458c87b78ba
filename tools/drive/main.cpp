/*
 * Reads the command line and does one of three jobs: checks the content, describes a component or
 * plays a script. `run` returns false for a failure that has already been told and throws for the
 * others, and `main` turns both into the exit code.
 */
#include "check.h"
#include "commands.h"
#include "describe.h"
#include "play.h"

#include <cstdlib>

namespace korvanth::drive {
namespace {

bool run(int argc, char** argv) {
    std::string scriptPath;
    bool check = false;
    bool part = false;
    std::string described;
    bool checkLayout = false;
    const std::optional<Options> options = parseOptions(
        argc, argv, "Plays a script without a window, as fast as it goes. See docs/driver.md.",
        {{"SCRIPT", "The script's file, or - for standard input", &scriptPath},
         {"--check", "Build every scene and template instead of playing", &check},
         {"--check-layout", "Check the screen before every press, as the layout command does", &checkLayout},
         {"--part", "With --check: the content is a part of the game, so what it leaves unreached fails nothing",
          &part},
         {"--describe", "Print a component's settings and operations, as main.Enemy", &described}});
    if (!options)
        return true;
    // The order settles what wins when several options are given: `--check` comes before
    // `--describe`, and a script is required only when neither is there.
    if (check)
        return checkContent(options->contentFolder, !part);
    if (!described.empty()) {
        fmt::print("{}", describeComponent(described));
        return true;
    }
    if (scriptPath.empty())
        throw Failure("name an edition and a script, or give --check (--help lists the options)");

    // The script is read before the game is built, so an unreadable one fails without starting
    // anything.
    const Script script = readScript(scriptPath);
    Play play(*options);
    play.checksLayout = checkLayout;
    // The faults seen before a line failed are told too.
    const auto tellLayoutFaults = [&play] {
        for (const auto& [fault, scene] : play.layoutFaults())
            fmt::print(stderr, "{}: {}\n", scene, fault);
        return play.layoutFaults().empty();
    };
    try {
        runScript(play, script);
        // Must come after the last line of the script, since it ends the game and writes the
        // recordings.
        play.finish();
    } catch (const std::exception&) {
        tellLayoutFaults();
        throw;
    }
    // A script that ran to its end still fails if the layout showed faults on the way.
    return tellLayoutFaults();
}

} // namespace
} // namespace korvanth::drive

int main(int argc, char** argv) {
    // Line by line, so that printed values keep their place among the log's lines.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    try {
        return korvanth::drive::run(argc, argv) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& problem) {
        fmt::print(stderr, "korvanth-drive: {}\n", problem.what());
        return EXIT_FAILURE;
    }
}
