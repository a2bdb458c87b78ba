#include "engine/content/scenes.h"

#include "engine/content/builder.h"
#include "engine/content/inheritance.h"
#include "engine/scene/world.h"

#include <algorithm>

namespace korvanth {
namespace {

/// A load in the background is ready after six frames: long enough for a loading screen to be seen.
constexpr float progressPerFrame = 0.15f;

struct SceneState : Service {
    void beginFrame() override {
        if (prepared)
            progress = std::min(progress + progressPerFrame, Scenes::readyProgress);
    }

    std::string active;
    std::optional<std::string> asked;
    std::optional<std::string> prepared;
    float progress = 0;
    bool mayActivate = false;
    std::map<std::string, Object*, std::less<>> templates;
};

SceneState& state() {
    return World::current().service<SceneState>();
}

const Node& sceneDescription(std::string_view name) {
    const Content& content = Content::current();
    const Node wanted = Node::scalar(std::string(name));
    const std::vector<std::string>& listed = content.edition().scenes;
    if (!listed.empty() && std::find(listed.begin(), listed.end(), name) == listed.end())
        wanted.fail(fmt::format("the edition has no scene \"{}\"{}", name, suggestion(name, listed)));
    return content.sceneNamed(wanted);
}

void buildObjects(Builder& builder, const Node& scene) {
    scene.allowKeys({"name", "children"});
    if (const Node* objects = scene.find("children"))
        for (const Node& description : objects->items())
            builder.add(description);
    builder.readSettings(builder.roots(), Reading::Scope::Scene);
}

} // namespace

void Scenes::load(std::string_view name) {
    sceneDescription(name);
    state().asked = name;
}

void Scenes::load(int buildIndex) {
    const std::vector<std::string>& scenes = Content::current().edition().scenes;
    if (buildIndex < 0 || buildIndex >= static_cast<int>(scenes.size()))
        throw ContentError(fmt::format("the edition has no scene with the build index {}", buildIndex));
    load(scenes[static_cast<std::size_t>(buildIndex)]);
}

void Scenes::open(std::string_view name) {
    const Node& scene = sceneDescription(name);
    World& world = World::current();
    world.destroyScene(false);
    state().active = name;
    state().asked.reset();
    state().prepared.reset();
    Builder builder(false);
    buildObjects(builder, scene);
    builder.bringToLife();
    world.runStarts();
    world.destroyDoomed();
}

void Scenes::loadInBackground(std::string_view name) {
    sceneDescription(name);
    state().prepared = name;
    state().progress = 0;
    state().mayActivate = false;
}

float Scenes::loadProgress() {
    return state().progress;
}

void Scenes::allowActivation() {
    state().mayActivate = true;
}

const std::string& Scenes::activeName() {
    return state().active;
}

int Scenes::activeIndex() {
    const std::vector<std::string>& scenes = Content::current().edition().scenes;
    const auto match = std::find(scenes.begin(), scenes.end(), activeName());
    return match == scenes.end() ? -1 : static_cast<int>(match - scenes.begin());
}

Object& Scenes::build(const Node& description) {
    const Node whole = Inheritance(Content::current()).ofObject(description);
    Builder builder(false);
    Object& object = builder.add(whole);
    builder.readSettings(World::current().roots(), Reading::Scope::Scene);
    builder.bringToLife();
    return object;
}

void Scenes::switchIfAsked() {
    SceneState& scenes = state();
    if (!scenes.asked && scenes.prepared && scenes.mayActivate && scenes.progress >= readyProgress)
        scenes.asked = std::exchange(scenes.prepared, std::nullopt);
    if (const std::optional<std::string> name = std::exchange(scenes.asked, std::nullopt))
        open(*name);
}

Object& Templates::named(std::string_view name) {
    const auto known = state().templates.find(name);
    return known != state().templates.end() ? *known->second : named(Node::scalar(std::string(name)));
}

Object& Templates::named(const Node& name) {
    auto& templates = state().templates;
    if (const auto known = templates.find(name.text()); known != templates.end())
        return *known->second;
    Builder builder(true);
    Object& root = builder.add(Content::current().templateNamed(name));
    // Known before its settings are read, so that templates may refer to each other.
    templates[name.text()] = &root;
    try {
        builder.readSettings(builder.roots(), Reading::Scope::Template);
    } catch (...) {
        templates.erase(name.text());
        throw;
    }
    return root;
}

std::vector<Object*> Templates::built() {
    std::vector<Object*> objects;
    for (const auto& [name, object] : state().templates)
        objects.push_back(object);
    return objects;
}

Object& Templates::buildAlone(std::string_view name) {
    Builder builder(true);
    Object& root = builder.add(Content::current().templateNamed(Node::scalar(std::string(name))));
    builder.readSettings(builder.roots(), Reading::Scope::Fragment);
    return root;
}

std::vector<Object*> Templates::buildScene(std::string_view name) {
    Builder builder(true);
    buildObjects(builder, sceneDescription(name));
    return builder.roots();
}

} // namespace korvanth
