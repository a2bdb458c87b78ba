#include "app/window_loop.h"

#include "app/game.h"
#include "engine/audio/audio_device.h"
#include "engine/input/window_events.h"
#include "engine/render/display.h"
#include "engine/render/world_drawing.h"
#include "engine/scene/screen.h"
#include "engine/system/application.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace korvanth {
namespace {

/// Holds a frame rate by sleeping, whatever the display's own.
class Pacer {
public:
    /// Waits until the next frame is due, and returns the seconds since the last one was.
    double awaitFrame(int framesPerSecond) {
        const auto period = Clock::duration(std::chrono::seconds(1)) / framesPerSecond;
        // Counting from when a frame was due keeps oversleeping from adding up. A late frame is not made up for.
        const Clock::time_point last = due_;
        due_ = std::max(last + period, Clock::now());
        std::this_thread::sleep_until(due_);
        return std::chrono::duration<double>(due_ - last).count();
    }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point due_ = Clock::now();
};

Display openWindow(const Options& options) {
    const Edition edition = Content(options.contentFolder, options.edition).edition();
    // A size on the command line is taken as it stands; an edition's own is a shape that must fit the screen.
    if (options.size)
        return Display::window(edition.title, *options.size, WindowSizing::Exact);
    return Display::window(edition.title, edition.window, WindowSizing::FitScreen);
}

} // namespace

void playInWindow(const Options& options) {
    // The window comes first, so that a machine without a display starts no game and writes no file.
    Display display = openWindow(options);
    const AudioDevice loudspeakers;
    Game game(options);
    Application::allowBrowser();

    for (Pacer pacer; !Application::takeQuitRequest();) {
        const double seconds = pacer.awaitFrame(Application::targetFrameRate());
        if (pollWindowEvents(display.size(), display.size()).quit)
            return;
        Screen::resize(display.size());
        game.world().step(seconds);
        drawWorld(display);
        display.present();
    }
}

} // namespace korvanth
