// Sets the log's switch for the whole program. While one exists, the game manager leaves the switch alone.
#pragma once

#include "engine/scene/component.h"

namespace korvanth {

class LogManager : public Component {
public:
    static inline Ref<LogManager> Instance;

    bool logEnabled = false;

    void describe(Schema& schema) override;
    void onCreate() override;
    void start() override;
};

} // namespace korvanth
