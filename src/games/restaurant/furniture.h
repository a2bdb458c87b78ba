// What tables and ovens share: they are used by touching them, and may have to be unlocked before they serve.
#pragma once

#include "actors/collectable.h"

namespace korvanth {

class AllowEnabledItem;
class ProgressBar;

class Furniture : public Collectable {
public:
    /// By default the one on the same object. Without any, the piece serves from the start.
    Ref<AllowEnabledItem> allowEnabledItem;
    /// The food that lies on it.
    Ref<Object> food;

    void describe(Schema& schema) override;
    void start() override;

protected:
    /// Called once at most.
    virtual void joinService() = 0;

    /// Shows the bar and runs it for so many seconds. Stopping the routine drops the call at its end.
    RoutineHandle runBar(ProgressBar& bar, float duration, std::function<void()> finished);

private:
    void join();

    bool inService_ = false;
};

} // namespace korvanth
