// Marks a scene object that only appears from a certain level on. The game manager lists these and shows them.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace korvanth {

class LevelEnabledItem : public Component {
public:
    int minLevel = 0;
    /// Its first appearance opens a guide, once in each save.
    bool showGuideDialogue = false;
    std::string guideDialogueKey;
    /// The game manager has shown it, and the rest of the scene may be dressed to match.
    Event revealed;

    void describe(Schema& schema) override;
};

} // namespace korvanth
