#include "engine/scene/failure.h"

#include "engine/scene/component_type.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/system/log.h"

namespace korvanth {
namespace {

constexpr const char* emptyReference = "a reference is unset, or its target is gone";

/// The setting stored at `handle` of a component on this object, as "main.Enemy.enemyHitBox"; or nothing.
std::string settingAt(const Object& object, const void* handle) {
    for (const auto& component : object.allComponents()) {
        // Offsets count from the component part, as the schema took them.
        const auto* base = static_cast<const char*>(static_cast<const void*>(component.get()));
        const ComponentType& type = component->type();
        for (const Member& member : type.members)
            if (member.offset && base + *member.offset == handle)
                return type.name + "." + member.name;
    }
    return {};
}

} // namespace

EmptyReference::EmptyReference(const void* handle) : std::runtime_error(emptyReference), handle_(handle) {}

void throwEmptyRef(const void* handle) {
    throw EmptyReference(handle);
}

void reportFailure(std::string_view origin) {
    try {
        throw;
    } catch (const std::exception& failure) {
        Log::write(LogType::Exception, failure.what(), std::string(origin));
    } catch (...) {
        Log::write(LogType::Exception, "unknown failure", std::string(origin));
    }
}

void reportFailure(const Component& component, std::string_view doing) {
    // Copies share a name, so the number tells one of a crowd from the others.
    const Object& object = component.object();
    const std::string origin = fmt::format("{}{}{} on {}, object {}", doing, doing.empty() ? "" : " ",
                                           component.type().name, object.path(), object.id());
    try {
        throw;
    } catch (const EmptyReference& failure) {
        const std::string setting = settingAt(object, failure.handle());
        Log::write(LogType::Exception, setting.empty() ? failure.what() : setting + " is unset, or its target is gone",
                   origin);
    } catch (...) {
        reportFailure(origin);
    }
}

} // namespace korvanth
