/*
 * Runs the game frame by frame and keeps the clock, the sound and the first logged error in step
 * with it. Waiting and restarting both go through `step`, so an error stops a script at the frame
 * that logged it. The error is never cleared, so each later check throws again.
 */
#include "play.h"

#include "engine/render/world_drawing.h"
#include "engine/scene/screen.h"
#include "engine/system/application.h"
#include "engine/system/http.h"
#include "script.h"

#include <thread>

namespace korvanth::drive {

Play::Play(Options options)
    : options_(std::move(options)), errorWatch_([this](const std::string& text, const std::string&, LogType type) {
          if (type >= LogType::Error && !firstError_)
              firstError_ = text;
      }) {
    options_.seed = options_.seed.value_or(1);
    if (options_.persistentFolder.empty())
        options_.persistentFolder = scratch_.path();
    restart();
}

void Play::step() {
    const double seconds = 1.0 / Application::targetFrameRate();
    game_->world().step(seconds);
    elapsed_ += seconds;
    speakers_.listenUntil(elapsed_);
    // `|=` evaluates its right side even when the flag is already set, so a request is taken in
    // each frame.
    quitAsked_ |= Application::takeQuitRequest();
    throwIfErrorLogged();
    awaitNetwork();
}

void Play::wait(double seconds) {
    waitUntil([] { return false; }, seconds);
}

bool Play::waitUntil(const std::function<bool()>& done, double seconds) {
    // Rounding must not add a frame to a wait of a whole number of frames.
    constexpr double tolerance = 1e-6;
    // `done` is asked before the time, so a condition met by the last frame still counts, and one
    // that already holds plays no frame.
    for (const double end = elapsed_ + seconds - tolerance; !done(); step())
        if (elapsed_ >= end)
            return false;
    return true;
}

void Play::stop() {
    game_.reset();
    display_.reset();
    // Checked after the teardown, to catch errors logged while the game closes.
    throwIfErrorLogged();
}

void Play::finish() {
    stop();
    speakers_.finish();
}

void Play::restart() {
    stop();
    quitAsked_ = false;
    game_.emplace(options_);
    // The first frame starts the scene's components.
    step();
}

void Play::savePicture(const std::string& path) {
    if (!display_)
        display_.emplace(Display::offScreen(Screen::size()));
    if (const auto slash = path.rfind('/'); slash != std::string::npos)
        files::makeFolders(path.substr(0, slash + 1));
    drawWorld(*display_);
    display_->savePicture(path);
}

void Play::throwIfErrorLogged() const {
    if (firstError_)
        throw Failure("the game logged an error: " + *firstError_);
}

/// The simulated clock would outrun any server, so it slows down for a while when a request is under way.
void Play::awaitNetwork() {
    constexpr int patienceInFrames = 120;
    constexpr std::chrono::milliseconds pause{5};
    if (!Http::busy())
        framesAwaitingNetwork_ = 0;
    else if (++framesAwaitingNetwork_ <= patienceInFrames)
        std::this_thread::sleep_for(pause);
}

} // namespace korvanth::drive
