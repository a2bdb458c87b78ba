// Switches between the scenes of the edition, and hands out its templates.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvanth {

class Node;
class Object;

class Scenes {
public:
    /// The progress that a load in the background reports while it waits for leave to take over.
    static constexpr float readyProgress = 0.9f;

    /// The switch happens at the end of the frame: every object that is not kept is destroyed, then the new scene's are
    /// created and started. An unknown scene throws a `ContentError`.
    static void load(std::string_view name);
    static void load(int buildIndex);
    /// Switches at once, between two frames: for the first scene. A broken scene throws a `ContentError`.
    static void open(std::string_view name);

    /// Prepares a scene over the next frames and holds it back until `allowActivation`: its description and the
    /// templates that it names are worked out on another thread, and the sounds that it names are computed, so that the
    /// frame of the switch only builds it. An unknown scene throws a `ContentError` at once, a broken one at the
    /// switch.
    static void loadInBackground(std::string_view name);
    static float loadProgress();
    static void allowActivation();

    static const std::string& activeName();
    /// How many scenes have been opened in this world, so that a frame that opened one can be told.
    static long openedCount();
    static int activeIndex();

    /// Builds one object from its description into the running scene, as if the scene had held it.
    static Object& build(const Node& description);

private:
    friend class World;

    static void switchIfAsked();
};

class Templates {
public:
    /// The template `templates/<name>.yaml`, built once in each world. Its root is named after the file unless the file
    /// gives a name.
    static Object& named(std::string_view name);
    static Object& named(const Node& name);
    /// Those that were built so far in this world, for checking content.
    static std::vector<Object*> built();
    /// Builds a template apart from that cache, leaving references that lead out of it empty: for checking content.
    static Object& buildAlone(std::string_view name);
    /// The topmost objects of a scene, built as templates so that no hook runs: for checking content.
    static std::vector<Object*> buildScene(std::string_view name);
};

} // namespace korvanth
