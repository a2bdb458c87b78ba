// A notification that scenes can bind as well as code. In a scene file it is a list of actions:
//
//     onClick:
//       - {target: /GameManager, call: GameManager.BackToMainMenu, with: 0.6}
//       - {target: Title, set: Text.text, to: Paused}
//       - {target: PauseMenu, set: active, to: false}
//
// Without a `target` an action is for the object that holds the event. A target that begins with "/" is looked up
// each time, so it also finds an object that was kept from an earlier scene. A scene must hold such a target when it
// is read, unless the action says `later: true` of an object that the game makes while it runs.
#pragma once

#include "engine/scene/signal.h"

namespace korvanth {

template <class T>
struct Codec;

class Event {
public:
    /// Code's listeners are not copied with the object; the scene's actions are.
    void add(const Referent& owner, std::function<void()> call) { listeners_.add(owner, std::move(call)); }
    void remove(const Referent* owner) { listeners_.remove(owner); }
    void clearListeners() { listeners_.clear(); }
    /// How many actions the scene has bound.
    int actionCount() const { return static_cast<int>(actions_.size()); }

    /// Runs the scene's actions, then code's listeners. An action whose target is gone is skipped.
    void operator()() const;

private:
    friend struct Codec<Event>;
    struct Action;

    std::vector<std::shared_ptr<const Action>> actions_;
    Signal<> listeners_;
};

} // namespace korvanth
