// A game without a window, on a simulated clock: frames pass only when a script lets them.
#pragma once

#include "app/game.h"
#include "engine/render/display.h"
#include "engine/system/files.h"
#include "engine/system/log.h"
#include "record.h"

#include <map>
#include <optional>

namespace korvanth::drive {

class Play {
public:
    /// Unless the options say otherwise, the seed is 1 and the persistent folder a temporary one.
    explicit Play(Options options);

    /// Plays one frame. Like every function here that runs the game, it throws a `Failure` if an error is logged.
    void step();
    /// In real seconds, so it also ends while the game is paused.
    void wait(double seconds);
    /// Plays until `done`, and returns false if that takes longer than `seconds`.
    bool waitUntil(const std::function<bool()>& done, double seconds);
    /// The real seconds played so far, over all restarts.
    double elapsed() const { return elapsed_; }

    /// Ends the game as closing its window would.
    void stop();
    /// Stops at the end of the script, and writes what it recorded.
    void finish();
    /// Stops, and starts afresh on the same persistent folder.
    void restart();

    void savePicture(const std::string& path);
    /// What the mixer plays from now to the end, into a WAV file.
    void recordSound(std::string path) { speakers_.record(std::move(path)); }
    bool quitAsked() const { return quitAsked_; }
    void throwIfErrorLogged() const;

    /// The values that the script has kept, by name.
    std::map<std::string, std::string> remembered;

private:
    void awaitNetwork();

    /// Before the game, so that they outlast it.
    Speakers speakers_;
    files::TemporaryFolder scratch_;
    Options options_;
    std::optional<std::string> firstError_;
    Log::Subscription errorWatch_;
    std::optional<Display> display_;
    std::optional<Game> game_;
    double elapsed_ = 0;
    int framesAwaitingNetwork_ = 0;
    bool quitAsked_ = false;
};

} // namespace korvanth::drive
