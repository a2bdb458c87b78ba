/*
 * Drives a running game with random input for a given number of seconds. Each round performs one
 * weighted habit through `Hands` or `Input`, rests for a moment, and checks that the game can
 * still go on. Errors that the game logs surface as a `Failure` from the frames played in between,
 * and `monkey` adds the time at which it happened. The choices depend on the seed and the starting
 * frame, so the same script repeats them.
 */
#include "monkey.h"

#include "engine/content/scenes.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/scene/object.h"
#include "engine/scene/screen.h"
#include "engine/time/time.h"
#include "engine/widgets/button.h"
#include "engine/widgets/pointer.h"
#include "hands.h"
#include "play.h"

#include <sys/resource.h>

#include <set>

namespace korvanth::drive {
namespace {

constexpr double longestFreezeSeconds = 30;
constexpr float longestRestSeconds = 0.4f;

/// The keys that the games listen to. Any other is tried too, but less often.
constexpr std::array actionKeys{Key::Space, Key::Q, Key::R, Key::F, Key::Z, Key::LeftShift, Key::Escape, Key::P};
constexpr std::array movementKeys{Key::W, Key::A, Key::S, Key::D};

class Monkey {
public:
    // A sequence of its own, so that its choices leave the game's chance alone.
    explicit Monkey(Play& play) : play_(play), hands_(play), random_(World::current().options().seed + Time::frame()) {}

    void run(double seconds) {
        for (const double end = play_.elapsed() + seconds; play_.elapsed() < end;) {
            act();
            play_.wait(random_.range(0.f, longestRestSeconds));
            requireWayOn();
            scenes_.insert(Scenes::activeName());
        }
        // `move` leaves keys held between rounds, so they are released here, and one more frame
        // lets the game see it before the script goes on.
        Hands::keysUp(movementKeys);
        play_.step();
    }

    void report(double seconds) const {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        // Linux counts `ru_maxrss` in KiB, so 204800 prints as 200 MiB. It is the peak of the
        // whole process, including what ran before the monkey.
        fmt::print("monkey: {} s, {} buttons clicked, in {}; {} objects, peak memory {} MiB\n", seconds, clicks_,
                   sentence(std::vector(scenes_.begin(), scenes_.end())), World::current().objects().size(),
                   usage.ru_maxrss / 1024);
    }

private:
    // The other habits weigh 28 together, so a button is tried in 30 of 58 draws while the game
    // stands still, and in 3 of 31 while it runs.
    void act() {
        // While the game runs its buttons mostly pause it, so they get their turn chiefly when it stands still.
        const int buttonWeight = Time::scale() == 0 ? 30 : 3;
        const std::pair<int, void (Monkey::*)()> habits[]{
            {buttonWeight, &Monkey::clickButton}, {10, &Monkey::move},       {8, &Monkey::tap},  {4, &Monkey::drag},
            {3, &Monkey::pressActionKey},         {1, &Monkey::pressAnyKey}, {1, &Monkey::zoom}, {1, &Monkey::type}};
        int total = 0;
        for (const auto& [weight, habit] : habits)
            total += weight;
        // Each weight is taken off the draw until it falls below zero. With a button weight of 3,
        // a draw of 12 leaves 9, then -1, and so picks `move`.
        int draw = random_.range(0, total);
        for (const auto& [weight, habit] : habits)
            if ((draw -= weight) < 0)
                return (this->*habit)();
    }

    void clickButton() {
        const std::vector<Button*> buttons = Pointer::clickableButtons();
        if (buttons.empty())
            return;
        ++clicks_;
        hands_.click(Pointer::screenCenter(pick(buttons)->object()));
    }

    // Toggles a key: one that is held goes up, any other goes down and stays down over the
    // following rounds.
    void move() {
        const Key key = pick(movementKeys);
        Input::post(Input::held(key) ? InputEvent::keyUp(key) : InputEvent::keyDown(key));
        play_.step();
    }

    void tap() { hands_.click(anywhere()); }

    void drag() {
        // Drawn in a statement of its own, because C++ leaves the order of arguments open and the
        // two ends could otherwise swap between compilers.
        const Vec2 from = anywhere();
        hands_.drag(from, anywhere());
    }

    void pressActionKey() { hands_.hold({{pick(actionKeys)}}, 0); }
    void pressAnyKey() { hands_.hold({{static_cast<Key>(random_.range(1, keyCount))}}, 0); }

    void zoom() {
        if (random_.value() < 0.5f)
            hands_.wheel(random_.range(-3.f, 3.f));
        else
            hands_.pinch(random_.range(0.3f, 3.f));
    }

    void type() { hands_.type(pick(std::array{"7", "-", " ", "猴", "../", "<b>", "&x=%"})); }

    // Running time or a clickable button resets the clock; only an unbroken stretch of more than
    // 30 s with neither counts as frozen.
    void requireWayOn() {
        if (Time::scale() > 0 || !Pointer::clickableButtons().empty())
            lastAlive_ = play_.elapsed();
        else if (play_.elapsed() - lastAlive_ > longestFreezeSeconds)
            throw Failure(fmt::format("{} has been frozen for {} s with no button to click", Scenes::activeName(),
                                      longestFreezeSeconds));
    }

    Vec2 anywhere() { return Vec2{random_.value(), random_.value()} * Screen::extent(); }

    // The list must not be empty, as `clickButton` makes sure before it picks.
    template <class List>
    typename List::value_type pick(const List& list) {
        return list[random_.range(0, static_cast<int>(list.size()))];
    }

    Play& play_;
    Hands hands_;
    RandomSequence random_;
    // Reads `play_`, which must therefore stay declared above it.
    double lastAlive_ = play_.elapsed();
    int clicks_ = 0;
    std::set<std::string> scenes_;
};

} // namespace

void monkey(Play& play, double seconds) {
    Monkey player(play);
    const double start = play.elapsed();
    try {
        player.run(seconds);
    } catch (const Failure& failure) {
        throw Failure(fmt::format("after {:.1f} s: {}", play.elapsed() - start, failure.what()));
    }
    player.report(seconds);
}

} // namespace korvanth::drive
