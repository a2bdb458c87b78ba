// What the engine knows of a class: its name in scene files, its settings and operations, and which hooks it has.
#pragma once

#include "engine/scene/component.h"

#include <functional>
#include <optional>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace korvanth {

struct ValueType;

/// A setting (stored, loaded and copied), a property (read and written on a live owner), or both under one name.
struct Member {
    std::string name;
    const ValueType* type = nullptr;
    std::optional<std::ptrdiff_t> offset;
    std::function<void(void* owner, void* result)> getter;
    std::function<void(void* owner, const void* value)> setter;

    void* field(void* owner) const { return static_cast<char*>(owner) + *offset; }
};

/// Something that scene events and messages can call by name, with one argument at most.
struct Operation {
    std::string name;
    const std::type_info* parameter = nullptr;
    /// Null when a scene file cannot spell the argument; only a message can then reach the operation.
    const ValueType* parameterType = nullptr;
    std::function<void(void* owner, const void* argument)> call;
};

struct Description {
    std::string name;
    std::vector<Member> members;
    std::vector<Operation> operations;
    int priority = 0;

    const Member* findMember(std::string_view memberName) const;
    const Operation* findOperation(std::string_view operationName) const;
};

/// `korvanth::main::Enemy` is "main.Enemy".
std::string sceneNameOf(const std::type_info& type);

struct ComponentType : Description {
    struct Hooks {
        bool fixedUpdate = false;
        bool update = false;
        bool lateUpdate = false;
        bool transformChanged = false;
    };

    /// Null for a class that cannot stand on an object by itself.
    using Factory = std::unique_ptr<Component> (*)();

    ComponentType(const std::type_info& type, Factory factory, bool (*test)(Component&), Hooks overridden);

    Factory create;
    /// Also true for components of a derived class.
    bool (*matches)(Component&);
    Hooks hooks;
    mutable std::vector<std::ptrdiff_t> castOffsets;
};

template <class T>
const ComponentType& typeOf() {
    using Inherited = void (Component::*)();
    constexpr ComponentType::Hooks hooks{!std::is_same_v<decltype(&T::fixedUpdate), Inherited>,
                                         !std::is_same_v<decltype(&T::update), Inherited>,
                                         !std::is_same_v<decltype(&T::lateUpdate), Inherited>,
                                         !std::is_same_v<decltype(&T::onTransformChanged), Inherited>};
    ComponentType::Factory factory = nullptr;
    if constexpr (std::is_default_constructible_v<T>)
        factory = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    static const ComponentType type(
        typeid(T), factory, [](Component& component) { return component.as<T>() != nullptr; }, hooks);
    return type;
}

} // namespace korvanth
