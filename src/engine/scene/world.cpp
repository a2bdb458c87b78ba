/*
 * Runs the frame and owns the lifetime of objects and services. A step goes from the clock through
 * fixed updates, updates, routines, animation and late updates to destruction, and a scene switch
 * comes last. New components wait in a queue that is emptied between these phases, while doomed
 * ones stay in memory until the end of the frame.
 */
#include "engine/scene/world.h"

#include "engine/content/scenes.h"
#include "engine/math/random.h"
#include "engine/scene/failure.h"
#include "engine/scene/object.h"
#include "engine/scene/screen.h"
#include "engine/system/application.h"
#include "engine/system/log.h"
#include "engine/time/scheduler.h"
#include "engine/time/time.h"

#include <algorithm>
#include <stdexcept>

namespace korvanth {

World::World(const Registry& registry, const Content& content, WorldOptions options)
    : registry_(registry), content_(content), options_(std::move(options)) {
    if (current_)
        throw std::logic_error("there is one world at a time");
    // Set before any service is made, so that a service's constructor can already reach the world
    // through `current()`.
    current_ = this;
    Time::reset();
    Random::seed(options_.seed);
    Screen::resize(options_.screenSize);
    Log::setEnabled(false);
    // A request to quit the last world is not meant for this one.
    Application::takeQuitRequest();
    // Made first, so it runs first in each service phase and is destroyed last of the services
    // made here.
    service<Scheduler>();
}

World::~World() {
    // Last hooks run while the services still exist, which is why the scene goes before them.
    destroyScene(true);
    objects_.clear();
    templates_.clear();
    // Newest first: a service may lean on those that it asked for when it was made.
    while (!services_.empty()) {
        const std::unique_ptr<Service> last = std::move(services_.back());
        services_.pop_back();
        // The slot is cleared while `last` still holds the service, so no slot points at it once
        // it is freed.
        std::replace(serviceSlots_.begin(), serviceSlots_.end(), last.get(), static_cast<Service*>(nullptr));
    }
    current_ = nullptr;
}

void World::step(double realSeconds) {
    Time::advance(realSeconds);
    runServices(&Service::beginFrame);
    // Runs as often as the clock has fixed steps due, which may be not at all in a frame.
    while (Time::takeFixedStep()) {
        fixedUpdates_.run<&Component::fixedUpdate>();
        runServices(&Service::fixedStep);
    }
    updates_.run<&Component::update>();
    // Components made during the updates begin before routines resume, and those made by routines
    // begin before animation.
    runStarts();
    service<Scheduler>().resumeDue();
    runStarts();
    runServices(&Service::animate);
    lateUpdates_.run<&Component::lateUpdate>();
    runStarts();
    runServices(&Service::endFrame);
    destroyDoomed();
    // Comes after destruction, when no hook list or service loop of this frame is still running.
    guarded("a scene switch", Scenes::switchIfAsked);
}

// Returns a list of its own, so a caller can destroy objects while going through it.
std::vector<Object*> World::roots() const {
    std::vector<Object*> found;
    for (const auto& object : objects_)
        if (!object->parent_ && !object->doomed_)
            found.push_back(object.get());
    return found;
}

// The count is shared by all worlds, because a service type keeps its slot for the whole run of
// the program.
std::size_t World::nextServiceSlot() {
    static std::size_t taken = 0;
    return taken++;
}

void World::addService(std::size_t slot, std::unique_ptr<Service> service) {
    // Slots can be filled out of order: a first service with slot 3 makes the list four long, with
    // 0 to 2 null. `max` keeps a low slot from cutting the list short.
    serviceSlots_.resize(std::max(serviceSlots_.size(), slot + 1));
    serviceSlots_[slot] = services_.emplace_back(std::move(service)).get();
}

void World::runServices(void (Service::*phase)()) {
    // By index, because one service may bring another into being.
    for (std::size_t i = 0; i < services_.size(); ++i)
        guarded("the engine", [&] { (*services_[i].*phase)(); });
    runStarts();
}

Object& World::makeObject(std::string name, bool isTemplate) {
    auto& home = isTemplate ? templates_ : objects_;
    // Objects and templates draw on one counter, so their ids never coincide. The first is 1.
    return *home.emplace_back(std::make_unique<Object>(std::move(name), ++lastId_, isTemplate));
}

void World::runStarts() {
    while (!unstarted_.empty()) {
        std::vector<Component*> batch;
        batch.reserve(unstarted_.size());
        // Taking the whole queue first lets `begin` add components to it; these form the next
        // batch, even if their priority is lower.
        for (const Ref<Component>& waiting : std::exchange(unstarted_, {}))
            if (waiting)
                batch.push_back(waiting);
        // Stable, so equal priorities keep their queue order: with 0, -5, 0 the second begins
        // first, then the first and the third.
        std::stable_sort(batch.begin(), batch.end(),
                         [](Component* a, Component* b) { return a->type().priority < b->type().priority; });
        for (Component* component : batch)
            component->begin();
    }
}

void World::destroyDoomed() {
    // Nothing is freed until every last hook has run, so those hooks can still look at each other's objects.
    std::vector<Component*> deadComponents;
    std::vector<Object*> deadObjects;
    // Last hooks may doom more, so this repeats until both queues are empty.
    while (!doomedComponents_.empty() || !doomedObjects_.empty()) {
        for (const Ref<Component>& component : std::exchange(doomedComponents_, {}))
            deadComponents.emplace_back(component)->finish();
        for (const Ref<Object>& object : std::exchange(doomedObjects_, {}))
            deadObjects.emplace_back(object)->shutDown();
    }
    // Detaching needs the component's object, so it comes before the sweep that frees objects.
    for (Component* component : deadComponents)
        component->object().detach(*component);
    if (!deadObjects.empty())
        sweep(deadObjects);
}

void World::sweep(const std::vector<Object*>& dead) {
    // Unhooked first, so that no surviving parent keeps a freed object among its children.
    for (Object* object : dead)
        object->attachTo(nullptr);
    // Whatever a last hook put below a dead object goes with it.
    for (Object* object : dead)
        object->shutDown();
    std::erase_if(objects_, [](const auto& object) { return object->gone_; });
    // The handles of what was just freed are empty now. They must leave the queues, because
    // `destroyDoomed` uses its entries without testing them.
    const auto isGone = [](const auto& doomed) { return !doomed; };
    std::erase_if(doomedObjects_, isGone);
    std::erase_if(doomedComponents_, isGone);
}

void World::destroyScene(bool evenKept) {
    clearing_ = true;
    // A second round takes what the first one's last hooks created.
    for (int round = 0; round < 2; ++round) {
        for (Object* root : roots())
            if (evenKept || !root->kept_)
                root->destroy();
        destroyDoomed();
    }
    clearing_ = false;
}

} // namespace korvanth
