// The places where a game mode plugs into the survival shell, which knows none of them by name.
#pragma once

#include "engine/scene/signal.h"
#include "engine/scene/world.h"
#include "platform/ads_intention.h"

namespace korvanth {

class ApiParameters;
class LevelMap;
struct Save;

/// Levels that a mode keeps itself, for the level chooser to list in place of the levels configuration.
class LevelSource {
public:
    virtual int levelCount() const = 0;
    /// Starts the board of a level, counted from 0. `enemyTemplate` is the chosen opponent, or null to keep the last.
    virtual void startLevel(int index, Object* enemyTemplate) = 0;

protected:
    ~LevelSource() = default;
};

/// The player's bag. Items of one kind lie in stacks, and play draws on the first of them.
class ItemBag {
public:
    /// The two items that the shell knows: the HUD counts both, and the player eats the first.
    static constexpr int appleId = 1004;
    static constexpr int chargerId = 1002;

    virtual void add(int itemId) = 0;
    /// The size of the first stack, or 0 when there is no stack of that item.
    virtual int count(int itemId) const = 0;
    /// Takes one from the first stack, and says whether there was one.
    virtual bool use(int itemId) = 0;

protected:
    ~ItemBag() = default;
};

/// Holds an interface for as long as the component that offers it lives.
template <class Interface>
class Socket {
public:
    void plug(const Referent& owner, Interface& offered) {
        owner_ = &owner;
        offered_ = &offered;
    }

    explicit operator bool() const { return owner_.get() != nullptr; }
    Interface* get() const { return *this ? offered_ : nullptr; }
    Interface* operator->() const {
        if (!*this)
            throwEmptyRef(this);
        return offered_;
    }

private:
    Ref<const Referent> owner_;
    Interface* offered_ = nullptr;
};

struct Seams : Service {
    static Seams& get() { return World::current().service<Seams>(); }

    /// The save's values have been given to the run.
    Signal<const Save&> saveApplied;
    /// The report of the player's death is about to leave; listeners may add to it.
    Signal<ApiParameters&> deathReportParameters;
    /// The level-finished screen, which is passed, has been filled.
    Signal<Object&> levelFinishedScreenFilled;
    Signal<AdsIntention> adRewarded;

    Socket<LevelSource> levelSource;
    Socket<ItemBag> bag;
    /// A mode's manager that keeps the level's map itself, in place of the game manager's.
    Socket<LevelMap> levelMap;
    /// A mode's manager that reports the run's start and its heartbeats itself. The game manager beside it then sends
    /// neither, or the help server would count the run twice.
    Ref<const Referent> levelReporter;
};

} // namespace korvanth
