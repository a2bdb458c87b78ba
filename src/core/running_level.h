// What the core services need to know of the level that is being played. The game manager implements it.
#pragma once

#include "engine/scene/component.h"

#include <optional>

namespace korvanth {

class ImpulseSource;
struct Save;

class RunningLevel : public Component {
public:
    /// The values of a run that go into the save.
    struct Progress {
        int pesos = 0;
        int experience = 0;
        std::optional<int> weaponLevel;
        std::optional<float> rage;
    };

    /// Empty outside a level, as in the menu.
    static inline Ref<RunningLevel> current;

    bool isDebug = false;
    bool isColorSpaceGamma = false;
    /// While off, nothing is reported to the help server.
    bool networkingEnabled = true;
    std::vector<Ref<ImpulseSource>> vcamImpulseSources;

    virtual Progress progress() const = 0;
    virtual void applySave(const Save& save, bool withCoins) = 0;
    virtual bool isMapEditor() const = 0;
    /// Everything that the story's dialogue box can say.
    virtual std::string dialogueText() const = 0;
};

} // namespace korvanth
