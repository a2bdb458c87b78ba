/*
 * Parses the command line, runs the window loop, and reports a std::exception from either on
 * standard error and through Display.
 */
#include "app/options.h"
#include "app/window_loop.h"
#include "engine/render/display.h"

#include <fmt/core.h>

#include <cstdlib>
#include <exception>

int main(int argc, char** argv) {
    try {
        // Empty options mean that help was printed, which counts as success.
        if (const auto options = korvanth::parseOptions(argc, argv, "Korvanth, a family of 2D games."))
            korvanth::playInWindow(*options);
        return EXIT_SUCCESS;
    } catch (const std::exception& problem) {
        fmt::print(stderr, "korvanth: {}\n", problem.what());
        korvanth::Display::tellProblem("Korvanth", problem.what());
        return EXIT_FAILURE;
    }
}
