#include "app/window_loop.h"

#include "app/game.h"
#include "engine/audio/audio_device.h"
#include "engine/content/scenes.h"
#include "engine/input/window_events.h"
#include "engine/render/display.h"
#include "engine/render/world_drawing.h"
#include "engine/scene/screen.h"
#include "engine/system/application.h"
#include "engine/system/log.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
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

/// Tells the log of a frame that took the main thread longer than a frame at 60 a second may. It counts the thread's
/// own processor time, which other programs on the machine do not inflate.
class FrameMeter {
public:
    enum Part { Step, Draw, Present, Parts };

    /// Ends the part of the frame that has run since the part before.
    void lap(Part part) {
        const double at = now();
        parts_[part] = at - last_;
        last_ = at;
    }

    void report() const {
        constexpr double slowFrame = 16;
        if (const double whole = parts_[Step] + parts_[Draw] + parts_[Present]; whole > slowFrame)
            Log::info(
                "A frame took {:.1f} ms of the main thread: {:.1f} to step the world, {:.1f} to draw it and {:.1f} "
                "to present it.",
                whole, parts_[Step], parts_[Draw], parts_[Present]);
    }

private:
    /// In milliseconds.
    static double now() {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
    }

    double last_ = now();
    std::array<double, Parts> parts_{};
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
        FrameMeter meter;
        const long scenesOpened = Scenes::openedCount();
        game.world().step(seconds);
        meter.lap(FrameMeter::Step);
        // The frame that has built a new scene leaves the last picture on the screen: the scene's first drawing, which
        // takes in its pictures and its ground, would hold that frame up twice over. The next frame shows it.
        if (Scenes::openedCount() == scenesOpened) {
            drawWorld(display);
            meter.lap(FrameMeter::Draw);
            display.present();
            meter.lap(FrameMeter::Present);
        }
        meter.report();
    }
}

} // namespace korvanth
