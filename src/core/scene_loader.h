// Switches to the scenes that have fixed names. It is a component so that buttons can call it too.
#pragma once

#include "engine/scene/component.h"

namespace korvanth {

class SceneLoader : public Component {
public:
    static void LoadMainMenu();
    static void LoadLevel();
    static void LoadGameOver();
    static void LoadWin();

    void describe(Schema& schema) override;
};

} // namespace korvanth
