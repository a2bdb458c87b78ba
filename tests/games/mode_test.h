// A fixture that opens a scene of a shipped upright edition, with a help server to report to.
#pragma once

#include "app/components.h"
#include "engine/input/input.h"
#include "support/loopback_server.h"
#include "support/world_test.h"

#include <chrono>

namespace korvanth {

/// The server comes first, to outlive the world: it would wait seconds for a report that the world has half sent.
class ModeTest : private LoopbackServer, public WorldTest {
protected:
    ModeTest() {
        registerAllComponents(registry);
        options.screenSize = {720, 1280};
        options.server = address();
    }

    static void tap(Vec2 screenPoint) {
        Input::post(InputEvent::touchDown(0, screenPoint));
        Input::post(InputEvent::touchUp(0, screenPoint));
        runFrames();
    }

    /// The first request for that path, or nothing after some seconds by the wall clock.
    std::string report(const std::string& path) const {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (; std::chrono::steady_clock::now() < deadline; runFrames())
            for (const std::string& request : requests())
                if (request.starts_with(path))
                    return request;
        return {};
    }
};

} // namespace korvanth
