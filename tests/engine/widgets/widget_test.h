// A fixture with a screen canvas and a hand on the mouse. The game is paused, because the interface must work then too.
#pragma once

#include "engine/engine_components.h"
#include "engine/input/input.h"
#include "engine/scene/screen.h"
#include "engine/time/time.h"
#include "engine/widgets/pointer.h"
#include "engine/widgets/rect.h"
#include "support/world_test.h"

namespace korvanth {

// GoogleTest finds this by the argument's namespace, so a failed match prints coordinates instead
// of raw bytes.
inline void PrintTo(Vec2 point, std::ostream* out) {
    *out << toText(point);
}

// Takes whatever converts to Vec2, so a position with a z is compared by x and y alone.
MATCHER_P2(IsAt, x, y, "") {
    return distance(Vec2(arg), Vec2{static_cast<float>(x), static_cast<float>(y)}) < 0.01f;
}

class WidgetTest : public WorldTest {
protected:
    WidgetTest() {
        registerEngineComponents(registry);
        begin();
        // Comes after begin, once the world is there. With a scale of 0, tests advance by frames.
        Time::setScale(0);
    }

    /// `children` is a YAML list.
    void show(const std::string& children) {
        // The list may start at the first column, because YAML accepts items level with their
        // parent key.
        canvas = &build("from: ui/canvas\nchildren:\n" + children);
        runFrames(2);
    }
    template <class T = Rect>
    T& get(std::string_view path) const {
        return *Ref<T>(Ref<Object>(canvas->descendant(path))->component<T>());
    }
    Vec2 centerOf(std::string_view path) const { return Pointer::screenCenter(get(path).object()); }

    // The whole batch is posted before one frame runs, so a move and its button arrive together.
    static void send(std::initializer_list<InputEvent> events) {
        for (const InputEvent& event : events)
            Input::post(event);
        runFrames();
    }
    static void pressAt(Vec2 point) { send({InputEvent::mouseMove(point), InputEvent::keyDown(Key::MouseLeft)}); }
    static void releaseAt(Vec2 point) { send({InputEvent::mouseMove(point), InputEvent::keyUp(Key::MouseLeft)}); }
    // Press and release fall in separate frames.
    static void drag(Vec2 from, Vec2 to) {
        pressAt(from);
        releaseAt(to);
    }
    // Both centres are computed before the press, so a widget that moves when pressed is released
    // at its old place.
    void click(std::string_view path) const { drag(centerOf(path), centerOf(path)); }

    // Set by show, which has to run before get, centerOf or click.
    Ref<Object> canvas;
};

} // namespace korvanth
