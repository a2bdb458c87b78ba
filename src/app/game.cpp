#include "app/game.h"

#include "app/components.h"
#include "engine/assets/font.h"
#include "engine/content/scenes.h"
#include "engine/system/application.h"
#include "engine/system/log.h"

#include <chrono>
#include <cstdlib>

namespace korvanth {
namespace {

std::string userDataDirectory() {
    if (const char* chosen = std::getenv("XDG_DATA_HOME"); chosen && *chosen == '/')
        return chosen;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share";
    throw std::runtime_error("HOME is not set, so there is no place for saved games; name one with --data-dir");
}

WorldOptions worldOptions(const Options& options, const Edition& edition) {
    return {.seed = options.seed.value_or(std::chrono::system_clock::now().time_since_epoch().count()),
            .persistentFolder = options.persistentFolder.empty()
                                    ? userDataDirectory() + "/korvanth/" + edition.identifier
                                    : options.persistentFolder,
            .server = options.server,
            .mobile = options.mobile,
            .screenSize = options.size.value_or(edition.window)};
}

} // namespace

Game::Game(const Options& options)
    : content_(options.contentFolder, options.edition),
      world_(allComponents(), content_, worldOptions(options, edition())) {
    if (edition().scenes.empty())
        throw ContentError("the edition \"" + options.edition + "\" lists no scenes");
    // A missing font stops the start with one message, instead of failing in every frame.
    Font::standard();
    Log::setForced(options.log);
    // Filled before the first frame, so that no frame of play waits for the copying on a first start.
    Application::dataFolder();
    Scenes::open(options.scene.empty() ? edition().scenes.front() : options.scene);
}

} // namespace korvanth
