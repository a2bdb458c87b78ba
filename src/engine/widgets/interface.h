// The world's running canvases. At the start of each frame it fits them to the screen and hands out the pointer's
// events.
#pragma once

#include "engine/scene/world.h"
#include "engine/widgets/pointer_router.h"

namespace korvanth {

class Canvas;

class Interface : public Service {
public:
    static Interface& current() { return World::current().service<Interface>(); }

    Interface();

    void add(Canvas& canvas) { canvases_.push_back(&canvas); }
    void remove(Canvas& canvas) { std::erase(canvases_, &canvas); }
    /// The canvases that draw themselves, the one on top first.
    std::vector<Canvas*> frontToBack() const;

    void beginFrame() override;

private:
    std::vector<Canvas*> canvases_;
    PointerRouter router_;
};

} // namespace korvanth
