// Builds objects from their worked-out descriptions. All objects and components are made before any setting is read,
// so that references can point forwards, and no hook runs before all settings are in place.
#pragma once

#include "engine/content/value_type.h"

namespace korvanth {

class Builder {
public:
    explicit Builder(bool asTemplates) : asTemplates_(asTemplates) {}
    /// Objects of the world that were never brought to life, because reading failed, are destroyed.
    ~Builder();
    Builder(const Builder&) = delete;
    Builder& operator=(const Builder&) = delete;

    /// The description must outlive the builder.
    Object& add(const Node& description);
    const std::vector<Object*>& roots() const { return roots_; }

    /// `scene` holds the topmost objects that references may lead to.
    void readSettings(const std::vector<Object*>& scene, Reading::Scope scope);
    void bringToLife();

private:
    void make(Object& object, const Node& description);
    static void readProperty(Object& object, const std::string& key, const Node& value);

    bool asTemplates_;
    bool alive_ = false;
    std::vector<Object*> roots_;
    std::vector<std::pair<Component*, const Node*>> unread_;
};

} // namespace korvanth
