#include "engine/content/scenes.h"

#include "engine/content/builder.h"
#include "engine/content/inheritance.h"
#include "engine/content/registry.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <future>
#include <set>

namespace korvanth {
namespace {

/// A load in the background is ready after six frames: long enough for a loading screen to be seen.
constexpr float progressPerFrame = 0.15f;
/// Of the main thread's time in each frame, for readying what the coming scenes name.
constexpr std::chrono::microseconds readyingPerFrame{1500};

/// Works out every template that a description names as "$name", and those that they name in turn, as reading the
/// settings will want them. A name that leads nowhere is left for the reading to report.
void resolveNamedTemplates(const Content& content, const Node& description, const std::vector<std::string>& variants,
                           std::set<std::string>& seen, std::vector<std::string>& resolved) {
    if (description.isList()) {
        for (const Node& item : description.items())
            resolveNamedTemplates(content, item, variants, seen, resolved);
    } else if (description.isMap()) {
        for (const auto& [key, value] : description.entries())
            resolveNamedTemplates(content, value, variants, seen, resolved);
    } else if (const std::string& text = description.text(); text.starts_with('$')) {
        const std::string name = text.substr(1, text.find('#') - 1);
        if (!seen.insert(name).second)
            return;
        try {
            const Node& named = content.templateNamed(Node::scalar(name), variants);
            resolved.push_back(name);
            resolveNamedTemplates(content, named, variants, seen, resolved);
        } catch (const std::exception&) {
            // The reading names the fault, with its line.
        }
    }
}

/// Readies what the settings of a scene's objects name, such as the samples of its sounds, so that the frame in which
/// the scene begins does not make them on the spot. What is wrong here is left for the building to report.
void prepareObjects(const Node& description) {
    const Registry& registry = World::current().registry();
    for (const auto& [key, value] : description.entries()) {
        if (key == "children") {
            for (const Node& child : value.items())
                prepareObjects(child);
            continue;
        }
        const ComponentType* type = isComponentKey(key) ? registry.find(key.substr(0, key.find('#'))) : nullptr;
        if (!type || !value.isMap())
            continue;
        for (const auto& [setting, given] : value.entries()) {
            const Member* member = type->findMember(setting);
            try {
                if (member && member->type && member->type->prepare)
                    member->type->prepare(given);
            } catch (const std::exception&) {
                // The building names the fault, with its line.
            }
        }
    }
}

/// Scenes worked out on a thread of their own, with the templates that they name: the same descriptions whichever
/// thread makes them, so a switch finds them made, or makes them, or fails as it would have.
class Lookahead {
public:
    Lookahead() = default;
    Lookahead(const Content& content, std::vector<std::string> scenes) : variants_(Inheritance::activeVariants()) {
        working_ = std::async(std::launch::async, [&content, scenes = std::move(scenes), variants = variants_] {
            Worked worked;
            std::set<std::string> seen;
            for (const std::string& scene : scenes) {
                try {
                    resolveNamedTemplates(content, content.sceneNamed(Node::scalar(scene), variants), variants, seen,
                                          worked.templates);
                    worked.scenes.push_back(scene);
                } catch (const std::exception&) {
                    // The switch works it out again and names the fault.
                }
            }
            return worked;
        });
    }

    bool pending() const { return working_.valid(); }
    bool done() const { return pending() && working_.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
    void wait() const {
        if (pending())
            working_.wait();
    }
    /// Waits if need be, and hands over, once, the descriptions of the scenes that could be worked out and of the
    /// templates that they name.
    std::vector<const Node*> take() {
        const Content& content = Content::current();
        const Worked worked = working_.get();
        std::vector<const Node*> descriptions;
        for (const std::string& scene : worked.scenes)
            descriptions.push_back(&content.sceneNamed(Node::scalar(scene), variants_));
        for (const std::string& named : worked.templates)
            descriptions.push_back(&content.templateNamed(Node::scalar(named), variants_));
        return descriptions;
    }

private:
    struct Worked {
        std::vector<std::string> scenes;
        std::vector<std::string> templates;
    };

    std::vector<std::string> variants_;
    std::future<Worked> working_;
};

struct SceneState : Service {
    void beginFrame() override {
        if (edition.done())
            readyLater(edition.take());
        if (prepared) {
            progress = std::min(progress + progressPerFrame, Scenes::readyProgress);
            // At the latest in the frame that the load becomes ready, so that the switch finds it worked out.
            if (next.done() || (next.pending() && progress >= Scenes::readyProgress))
                readyLater(next.take());
        }
        // The newest first, for a while in each frame, as a scene names a good many things. What is not ready when the
        // scene begins is made on the spot as before.
        const auto until = std::chrono::steady_clock::now() + readyingPerFrame;
        while (!unready.empty() && std::chrono::steady_clock::now() < until) {
            prepareObjects(*unready.back());
            unready.pop_back();
        }
    }

    void readyLater(const std::vector<const Node*>& descriptions) {
        unready.insert(unready.end(), descriptions.rbegin(), descriptions.rend());
    }

    std::string active;
    long opened = 0;
    std::optional<std::string> asked;
    std::optional<std::string> prepared;
    /// The scene being loaded in the background.
    Lookahead next;
    /// Every scene of the edition, worked out once the first is open, so that a switch without a loading screen finds
    /// its description made too.
    Lookahead edition;
    bool lookedAhead = false;
    /// Scenes and templates whose objects have yet to ready what they name.
    std::vector<const Node*> unready;
    float progress = 0;
    bool mayActivate = false;
    std::map<std::string, Object*, std::less<>> templates;
};

SceneState& state() {
    return World::current().service<SceneState>();
}

/// Fails for a name that the edition does not list.
Node listedScene(std::string_view name) {
    Node wanted = Node::scalar(std::string(name));
    const std::vector<std::string>& listed = Content::current().edition().scenes;
    if (!listed.empty() && std::find(listed.begin(), listed.end(), name) == listed.end())
        wanted.fail(fmt::format("the edition has no scene \"{}\"{}", name, suggestion(name, listed)));
    return wanted;
}

const Node& sceneDescription(std::string_view name) {
    return Content::current().sceneNamed(listedScene(name));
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
    // Rather than work out the same description twice.
    state().next.wait();
    const Node& scene = sceneDescription(name);
    World& world = World::current();
    world.destroyScene(false);
    state().active = name;
    ++state().opened;
    state().asked.reset();
    state().prepared.reset();
    Builder builder(false);
    buildObjects(builder, scene);
    builder.bringToLife();
    world.runStarts();
    world.destroyDoomed();
    if (!std::exchange(state().lookedAhead, true))
        state().edition = Lookahead(Content::current(), Content::current().edition().scenes);
}

void Scenes::loadInBackground(std::string_view name) {
    const Node wanted = listedScene(name);
    Content::current().locate(wanted, "scenes", ".yaml");
    SceneState& scenes = state();
    scenes.prepared = name;
    scenes.progress = 0;
    scenes.mayActivate = false;
    scenes.next = Lookahead(Content::current(), {std::string(name)});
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

long Scenes::openedCount() {
    return state().opened;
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
