// A fixture with a world on a simulated clock and a persistent folder of its own. A test fails on any logged error
// that it has not taken with `takeErrors`.
#pragma once

#include "engine/content/content.h"
#include "engine/content/registry.h"
#include "engine/content/scenes.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/system/files.h"
#include "engine/system/log.h"

#include <gmock/gmock.h>

namespace korvanth {

class WorldTest : public testing::Test {
protected:
    static constexpr double frameSeconds = 1.0 / 60;

    WorldTest();
    ~WorldTest() override;

    /// Begins a new world in place of the last, with `registry` and `options` as they are now. Without an edition only
    /// the common content is there. The persistent folder stays, so a second call is a new start of the program.
    void begin(const std::string& edition = {}, const std::string& contentFolder = "content");

    /// Builds an object from YAML. It is created at once and starts in the next frame.
    static Object& build(const std::string& yaml);
    /// The same, giving the object's component of that class.
    template <class T>
    static T& build(const std::string& yaml) {
        return *Ref<T>(build(yaml).component<T>());
    }

    static void runFrames(int count = 1);
    /// Seconds of real time.
    static void run(float seconds);
    /// False when the condition still fails after so many seconds.
    static bool runUntil(const std::function<bool()>& condition, float seconds);

    /// The errors logged since the last call.
    std::vector<std::string> takeErrors();

    Registry registry;
    WorldOptions options;

private:
    files::TemporaryFolder persistentFolder_;
    std::vector<std::string> errors_;
    Log::Subscription errorListener_;
    std::optional<Content> content_;
    std::optional<World> world_;
};

} // namespace korvanth
