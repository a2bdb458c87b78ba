// korvanth-swarm: what a frame costs with a crowd of enemies and bullets, when nothing is drawn.
#include "crowd.h"

#include "engine/physics/physics_world.h"
#include "engine/time/time.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <sys/resource.h>

#include <ctime>

namespace korvanth {
namespace {

constexpr float stepSeconds = 0.02f;
constexpr int warmUpFrames = 60;
// Also the divisor in millisecondsPerFrame, so the timed run must play exactly this many frames.
constexpr int timedFrames = 600;

// The cast comes before the division, which would otherwise drop fractions of a second if clock_t
// is an integer.
double secondsSince(std::clock_t start) {
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

/// Returns the seconds that the slowest frame took.
double play(int frames) {
    double slowest = 0;
    for (int frame = 0; frame < frames; ++frame) {
        const std::clock_t start = std::clock();
        World::current().step(frameSeconds);
        slowest = std::max(slowest, secondsSince(start));
    }
    return slowest;
}

double millisecondsPerFrame(double totalSeconds) {
    return totalSeconds * 1000 / timedFrames;
}

// Linux gives ru_maxrss in kibibytes, so 204800 becomes 200. The peak covers the whole process,
// including the building of the crowd.
double peakMebibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

/// In processor time, so that other programs on the machine disturb the figures as little as possible.
void measure(const Crowd& crowd) {
    Time::setFixedStep(stepSeconds);
    play(warmUpFrames);

    // Hits from the building and warm-up are subtracted at the end, so that only those of the
    // timed frames are reported.
    const long earlierHits = crowd.hits();
    double solverSeconds = 0;
    PhysicsWorld::current().solver().measureInto(&solverSeconds);
    const std::clock_t start = std::clock();
    const double slowestSeconds = play(timedFrames);
    const double allSeconds = secondsSince(start);
    // Detaches the solver from a local variable that dies when this function returns.
    PhysicsWorld::current().solver().measureInto(nullptr);

    // Zero solver time would make the ratio a division by zero, so the line is left out.
    if (solverSeconds > 0)
        fmt::print("Box2D's step: {:.3f} ms per frame; the whole frame costs {:.2f} times as much\n",
                   millisecondsPerFrame(solverSeconds), allSeconds / solverSeconds);
    fmt::print("slowest frame: {:.3f} ms\n", slowestSeconds * 1000);
    fmt::print("at the end: {} enemies, {} bullets\n", crowd.present().enemies, crowd.present().bullets);
    fmt::print("peak memory: {:.1f} MiB\n", peakMebibytes());
    // Stays the last line printed, as the help text promises; the hits show whether two runs did
    // comparable work.
    fmt::print("korvanth {:.3f} {}\n", millisecondsPerFrame(allSeconds), crowd.hits() - earlierHits);
}

} // namespace
} // namespace korvanth

int main(int argc, char** argv) {
    korvanth::CrowdSize size;
    bool game = false;
    CLI::App options("Measures a frame with a crowd. The last line is: korvanth <CPU ms per frame> <hits>");
    options.add_flag("--game", game, "Use the game's own enemies and bullets instead of bare engine objects");
    options.add_option("ENEMIES", size.enemies)->required()->check(CLI::NonNegativeNumber);
    options.add_option("BULLETS", size.bullets)->required()->check(CLI::NonNegativeNumber);
    // Returns from main by itself on bad arguments or a request for help.
    CLI11_PARSE(options, argc, argv);
    try {
        // The temporary pointer owns the crowd until the full expression ends, so the world
        // outlives the measurement.
        korvanth::measure(*(game ? korvanth::makeGameCrowd(size) : korvanth::makeBareCrowd(size)));
    } catch (const std::exception& error) {
        fmt::print(stderr, "korvanth-swarm: {}\n", error.what());
        return 1;
    }
}
