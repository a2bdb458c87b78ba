/*
 * Runs a `World` frame by frame on a simulated clock and collects the errors logged meanwhile.
 * `begin` has to come before `build` and the run methods, which use the current content and world.
 */
#include "support/world_test.h"

namespace korvanth {

WorldTest::WorldTest()
    : errorListener_([this](const std::string& text, const std::string&, LogType type) {
          if (type == LogType::Error || type == LogType::Exception)
              errors_.push_back(text);
      }) {
    options.persistentFolder = persistentFolder_.path();
}

WorldTest::~WorldTest() {
    // Errors logged while the world is torn down count too.
    world_.reset();
    EXPECT_THAT(errors_, testing::IsEmpty()) << "errors were logged that the test did not expect";
}

void WorldTest::begin(const std::string& edition, const std::string& contentFolder) {
    // The old world goes before `emplace` replaces the content it was built on.
    world_.reset();
    world_.emplace(registry, content_.emplace(contentFolder, edition), options);
}

Object& WorldTest::build(const std::string& yaml) {
    return Scenes::build(Node::parse(yaml, "test.yaml", &Content::current()));
}

void WorldTest::runFrames(int count) {
    for (int i = 0; i < count; ++i)
        World::current().step(frameSeconds);
}

void WorldTest::run(float seconds) {
    runFrames(roundToInt(seconds / static_cast<float>(frameSeconds)));
}

bool WorldTest::runUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before each frame and once more at the end, so one with side effects
    // gets an extra call.
    for (double waited = 0; waited < seconds && !condition(); waited += frameSeconds)
        runFrames();
    return condition();
}

std::vector<std::string> WorldTest::takeErrors() {
    return std::exchange(errors_, {});
}

} // namespace korvanth
