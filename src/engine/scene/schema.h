// The one place where a class lists its settings and operations. The list serves loading, copying, scene events,
// animation, checking and the driver:
//
//     void Fighter::describe(Schema& schema) {
//         Component::describe(schema);
//         KORVANTH_SETTINGS(schema, isAlive, hitPoint_, maxHitPoint_, damagedParticle);
//         KORVANTH_OPERATIONS(schema, &Fighter::ReceiveDamage, &Fighter::Heal);
//         schema.property("hitPoint", &Fighter::hitPoint, &Fighter::setHitPoint);
//         schema.operation("die", [](Fighter& self) { self.Death(true); });
//     }
//
// A setting is named after its field, less a trailing underscore. Loading and copying write the field itself, before
// any hook runs; events, animators and the driver go through the property of the same name where there is one.
// Include this header in source files only, along with the headers of the classes that the settings refer to.
#pragma once

#include "engine/content/value_type.h"
#include "engine/scene/event.h"

#include <initializer_list>
#include <tuple>

#define KORVANTH_SETTINGS(schema, ...) (schema).settings(#__VA_ARGS__, __VA_ARGS__)
#define KORVANTH_OPERATIONS(schema, ...) (schema).operations(#__VA_ARGS__, __VA_ARGS__)

namespace korvanth {
namespace detail {

/// The class that a member function, or a lambda that takes its owner first, works on, and its further parameter.
template <class Function>
struct Signature : Signature<decltype(&Function::operator())>::AsLambda {};

template <class Result, class Class, class... Parameters>
struct Signature<Result (Class::*)(Parameters...)> {
    using Owner = Class;
    using Arguments = std::tuple<std::remove_cvref_t<Parameters>...>;
};

template <class Result, class Class>
struct Signature<Result (Class::*)() const> : Signature<Result (Class::*)()> {};

template <class Result, class Class, class First, class... Parameters>
struct Signature<Result (Class::*)(First, Parameters...) const> : Signature<Result (Class::*)(First, Parameters...)> {
    struct AsLambda {
        using Owner = std::remove_cvref_t<First>;
        using Arguments = std::tuple<std::remove_cvref_t<Parameters>...>;
    };
};

/// The owner of a component's members is always handed round as its `Component` part.
template <class Owner>
Owner& ownerAt(void* owner) {
    if constexpr (std::derived_from<Owner, Component>)
        return static_cast<Owner&>(*static_cast<Component*>(owner));
    else
        return *static_cast<Owner*>(owner);
}

template <class Function, class Owner, class... Arguments>
void perform(const Function& function, Owner& owner, const Arguments&... arguments) {
    if constexpr (std::same_as<std::invoke_result_t<Function, Owner&, const Arguments&...>, Routine>)
        owner.startRoutine(std::invoke(function, owner, arguments...));
    else
        std::invoke(function, owner, arguments...);
}

} // namespace detail

class Schema {
public:
    /// `owner` is the sample instance whose `describe` fills `description`.
    Schema(Description& description, const void* owner) : description_(description), owner_(owner) {}

    /// A scene creates and starts components of a lower priority first. The default is 0.
    void priority(int priority) { description_.priority = priority; }

    template <Storable... Fields>
    void settings(std::string_view names, Fields&... fields) {
        addSettings(names, {{&fields, &valueType<Fields>}...});
    }

    /// A setting under a name of its own.
    template <Storable Field>
    void setting(std::string_view name, Field& field) {
        addSetting(name, {&field, &valueType<Field>});
    }

    /// A value that can be read, by the driver for one. `getter` is a member function, or a lambda that takes the
    /// owner.
    template <class Getter>
    auto property(std::string_view name, Getter getter) {
        using Owner = typename detail::Signature<Getter>::Owner;
        using Value = std::remove_cvref_t<std::invoke_result_t<Getter, Owner&>>;
        Member& added = member(name, valueType<Value>);
        added.getter = [getter](void* owner, void* result) {
            *static_cast<Value*>(result) = std::invoke(getter, detail::ownerAt<Owner>(owner));
        };
        return std::type_identity<Value>();
    }

    template <class Getter, class Setter>
    void property(std::string_view name, Getter getter, Setter setter) {
        using Owner = typename detail::Signature<Setter>::Owner;
        using Value = typename decltype(property(name, getter))::type;
        property(name, getter);
        member(name, valueType<Value>).setter = [setter](void* owner, const void* value) {
            std::invoke(setter, detail::ownerAt<Owner>(owner), *static_cast<const Value*>(value));
        };
    }

    template <class... Functions>
    void operations(std::string_view names, Functions... functions) {
        (operation(takeName(names), functions), ...);
    }

    /// A member function, or a lambda that takes the owner, with one further parameter at most. One that returns a
    /// `Routine` has it started.
    template <class Function>
    void operation(std::string_view name, Function function) {
        using Owner = typename detail::Signature<Function>::Owner;
        using Arguments = typename detail::Signature<Function>::Arguments;
        static_assert(std::tuple_size_v<Arguments> <= 1, "an operation takes one argument at most");
        Operation& added = addOperation(name);
        if constexpr (std::tuple_size_v<Arguments> == 0) {
            added.call = [function](void* owner, const void*) {
                detail::perform(function, detail::ownerAt<Owner>(owner));
            };
        } else {
            using Argument = std::tuple_element_t<0, Arguments>;
            added.parameter = &typeid(Argument);
            if constexpr (Storable<Argument>)
                added.parameterType = &valueType<Argument>;
            added.call = [function](void* owner, const void* argument) {
                detail::perform(function, detail::ownerAt<Owner>(owner), *static_cast<const Argument*>(argument));
            };
        }
    }

private:
    struct Field {
        const void* address;
        const ValueType* type;
    };

    /// Cuts the next name off a list such as "&Fighter::Heal, hitPoint_".
    static std::string_view takeName(std::string_view& names);

    void addSettings(std::string_view names, std::initializer_list<Field> fields);
    void addSetting(std::string_view name, Field field);
    Member& member(std::string_view name, const ValueType& type);
    Operation& addOperation(std::string_view name);

    Description& description_;
    const void* owner_;
};

/// A plain struct that lists its fields as a component does.
template <class T>
concept Record = !std::derived_from<T, Component> && !Handle<T> && requires(T record, Schema& schema) {
    record.describe(schema);
};

template <Record T>
struct Codec<T> {
    static const Description& description() {
        static const Description described = [] {
            Description result{sceneNameOf(typeid(T))};
            T sample{};
            Schema schema(result, &sample);
            sample.describe(schema);
            return result;
        }();
        return described;
    }
    static void read(T& value, const Node& node, const Reading& reading) {
        readSettings(description(), &value, node, reading);
    }
    static void copy(T& to, const T& from, const Remap& remap) {
        to = from;
        copySettings(description(), &to, &from, remap);
    }
    static std::string show(const T& value) { return showSettings(description(), &value); }
};

template <>
struct Codec<Event> {
    static void read(Event& event, const Node& node, const Reading& reading);
    static void copy(Event& to, const Event& from, const Remap& remap);
    static std::string show(const Event& event) { return std::to_string(event.actions_.size()); }
};

} // namespace korvanth
