// Everything that one run of the program plays in: the objects, the clock, the generator and the engine's services.
// There is one world at a time; a new one shares nothing with the last.
#pragma once

#include "engine/math/vector.h"
#include "engine/scene/hook_list.h"
#include "engine/scene/ref.h"

#include <cstdint>
#include <string>
#include <vector>

namespace korvanth {

class Component;
class Content;
class Object;
class Registry;

struct WorldOptions {
    std::uint64_t seed = 1;
    std::string persistentFolder;
    /// Empty: the address that the program was built with.
    std::string server;
    bool mobile = false;
    Vec2i screenSize{1280, 720};
};

/// State that exists once in a world, made on first use. Within a phase, services run in the order they were made.
class Service {
public:
    virtual ~Service() = default;

    virtual void beginFrame() {}
    /// After the components' `fixedUpdate`, once for each fixed step.
    virtual void fixedStep() {}
    /// After the updates and routines, before the late updates.
    virtual void animate() {}
    /// After the late updates, before destruction.
    virtual void endFrame() {}
};

class World {
public:
    static World& current() { return *current_; }
    static bool exists() { return current_ != nullptr; }

    /// Both `registry` and `content` must outlive the world. It starts empty; see `Scenes`.
    World(const Registry& registry, const Content& content, WorldOptions options);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    const Registry& registry() const { return registry_; }
    const Content& content() const { return content_; }
    const WorldOptions& options() const { return options_; }

    /// Plays one frame, up to but without its drawing.
    void step(double realSeconds);

    template <class T>
    T& service() {
        static const std::size_t slot = nextServiceSlot();
        if (slot >= serviceSlots_.size() || !serviceSlots_[slot])
            addService(slot, std::make_unique<T>());
        return static_cast<T&>(*serviceSlots_[slot]);
    }

    /// Every object in the world, active or not, oldest first.
    const std::vector<std::unique_ptr<Object>>& objects() const { return objects_; }
    /// Those without a parent that are not about to be destroyed.
    std::vector<Object*> roots() const;
    /// True while the objects of a scene that has ended are being destroyed.
    bool isClearing() const { return clearing_; }

private:
    friend class Builder;
    friend class Component;
    friend class Copier;
    friend class Object;
    friend class Scenes;

    static std::size_t nextServiceSlot();
    void addService(std::size_t slot, std::unique_ptr<Service> service);
    void runServices(void (Service::*phase)());

    Object& makeObject(std::string name, bool isTemplate);
    void runStarts();
    void destroyDoomed();
    void sweep(const std::vector<Object*>& dead);
    void destroyScene(bool evenKept);

    static inline World* current_ = nullptr;

    const Registry& registry_;
    const Content& content_;
    WorldOptions options_;
    std::vector<std::unique_ptr<Service>> services_;
    std::vector<Service*> serviceSlots_;
    std::vector<std::unique_ptr<Object>> objects_;
    std::vector<std::unique_ptr<Object>> templates_;
    HookList fixedUpdates_{0};
    HookList updates_{1};
    HookList lateUpdates_{2};
    std::vector<Ref<Component>> unstarted_;
    std::vector<Ref<Object>> doomedObjects_;
    std::vector<Ref<Component>> doomedComponents_;
    int lastId_ = 0;
    bool clearing_ = false;
};

} // namespace korvanth
