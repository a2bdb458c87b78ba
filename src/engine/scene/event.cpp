/*
 * Turns the action list of a scene file into shared records, runs them when the event is called,
 * and gives a copied object its own set of them. Reading binds an action to its target as an
 * address plus a parsed value, if the target can be found by then. Calling the event applies that
 * address directly, except for a target that begins with "/", which is looked up and bound afresh
 * on each call. Code's listeners run after the actions.
 */
#include "engine/scene/event.h"

#include "engine/content/address.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace korvanth {

struct Event::Action {
    /// Null when a fragment's action leads out of it.
    static std::shared_ptr<const Action> read(const Node& node, const Reading& reading);

    void bind(Object& target, const Reading& reading);
    void perform() const;

    /// Set for a target that is looked up each time.
    std::string path;
    bool isCall = false;
    Node name;
    std::optional<Node> argument;

    Address address;
    const ValueType* valueType = nullptr;
    std::shared_ptr<void> value;
};

std::shared_ptr<const Event::Action> Event::Action::read(const Node& node, const Reading& reading) {
    const auto action = std::make_shared<Action>();
    // Without "set" the action counts as a call. With both, the verb is "set", and "call" then
    // falls outside the allowed keys.
    action->isCall = !node.find("set");
    const std::string verb = action->isCall ? "call" : "set";
    const std::string argumentKey = action->isCall ? "with" : "to";
    node.allowKeys({"target", verb, argumentKey, "later"});
    action->name = node.at(verb);
    if (const Node* argument = node.find(argumentKey))
        action->argument = *argument;

    const Node* target = node.find("target");
    const Node* later = node.find("later");
    const bool madeLater = later && later->flag();
    if (later && (!target || !target->text().starts_with('/')))
        later->fail("only a target from the top can be made later");
    if (target && target->text().starts_with('/')) {
        action->path = target->text();
        // An absent target is accepted only here, and the action keeps no address or value, just
        // its path. A target that is found goes on to be bound below, so its value is parsed while
        // reading.
        if ((madeLater || reading.scope() != Reading::Scope::Scene) && !reading.find(action->path)) {
            Address::check(action->name, action->isCall);
            return action;
        }
    }
    Object* object = target ? reading.object(*target) : &reading.holder();
    if (!object)
        return nullptr;
    action->bind(*object, reading);
    return action;
}

void Event::Action::bind(Object& target, const Reading& reading) {
    address = isCall ? Address::ofOperation(target, name) : Address::ofSetting(target, name);
    if (address.type() && !argument)
        name.fail(fmt::format("{} needs a value under \"{}\"", name.text(), isCall ? "with" : "to"));
    // A value that is already there is kept. When `perform` binds again, only the address is new
    // and the argument is not parsed a second time.
    if (argument && !value) {
        value = address.parse(*argument, reading);
        valueType = address.type();
    }
}

void Event::Action::perform() const {
    if (path.empty()) {
        if (address.exists())
            address.apply(value.get());
        return;
    }
    const std::vector<Object*> roots = World::current().roots();
    // The path starts at the top, so the first root serves as holder for the lookup wherever the
    // target lies.
    Object* target = roots.empty() ? nullptr : Reading(*roots.front(), roots).find(path);
    if (!target)
        return;
    // The record is const and shared, so the fresh address goes into a local copy that ends with
    // this call.
    Action bound = *this;
    bound.bind(*target, Reading(*target, roots));
    bound.address.apply(bound.value.get());
}

void Event::operator()() const {
    // A copy, because an action may write this very event.
    for (const auto& action : std::vector(actions_))
        guarded(action->name.text(), [&action] { action->perform(); });
    listeners_();
}

void Codec<Event>::read(Event& event, const Node& node, const Reading& reading) {
    event.actions_.clear();
    for (const Node& item : node.items())
        if (auto action = Event::Action::read(item, reading))
            event.actions_.push_back(std::move(action));
}

void Codec<Event>::copy(Event& to, const Event& from, const Remap& remap) {
    to.actions_ = from.actions_;
    // Both lists share the same records at first. Each is replaced by a twin, because remapping a
    // shared one would redirect the original's action too.
    for (auto& action : to.actions_) {
        const auto twin = std::make_shared<Event::Action>(*action);
        twin->address = action->address.remapped(remap);
        // An action without an argument, or not yet bound, has neither value nor value type.
        // Otherwise the value is copied through its type with the remap, so that references in it
        // can follow the copy.
        if (action->value) {
            twin->value = action->valueType->make();
            action->valueType->copy(twin->value.get(), action->value.get(), remap);
        }
        action = twin;
    }
}

} // namespace korvanth
