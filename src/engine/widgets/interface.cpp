#include "engine/widgets/interface.h"

#include "engine/input/input.h"
#include "engine/widgets/canvas.h"

#include <algorithm>
#include <tuple>

namespace korvanth {

// Services run in the order of their first use, and the input has to come first.
Interface::Interface() {
    Input::events();
}

std::vector<Canvas*> Interface::frontToBack() const {
    std::vector<Canvas*> sorted = canvases_;
    std::erase_if(sorted, [](const Canvas* canvas) { return !canvas->drawsItself(); });
    std::ranges::sort(sorted, std::greater(), [](const Canvas* canvas) {
        const bool onScreen = canvas->isOnScreen();
        return std::tuple(onScreen, onScreen ? SortingLayer() : canvas->sortingLayer, canvas->sortingOrder,
                          canvas->id());
    });
    return sorted;
}

void Interface::beginFrame() {
    for (Canvas* canvas : canvases_)
        canvas->fitScreen();
    router_.route(Input::events());
}

} // namespace korvanth
