/*
 * Turns profile files into sets of picture effects and hands out handles to them. load and read
 * both end in the world's ProfileLibrary, which parses a name on its first use and afterwards
 * returns the same Effects. A change through one handle therefore shows in the others of that
 * name, and a later load gets the changed values, not the file's.
 */
#include "engine/render/volume.h"

#include "engine/content/content.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace korvanth {
namespace {

struct ProfileLibrary : Service {
    std::map<std::string, std::shared_ptr<VolumeProfile::Effects>> loaded;
};

// Leaves the number alone when the key is absent, so the struct's default stands: a bloom without
// a threshold keeps 0.8.
void readNumber(const Node& map, std::string_view key, float& number) {
    if (const Node* value = map.find(key))
        number = value->number();
}

Bloom readBloom(const Node& node) {
    node.allowKeys({"intensity", "threshold"});
    Bloom bloom;
    readNumber(node, "intensity", bloom.intensity);
    readNumber(node, "threshold", bloom.threshold);
    return bloom;
}

Vignette readVignette(const Node& node) {
    node.allowKeys({"intensity", "color"});
    Vignette vignette;
    readNumber(node, "intensity", vignette.intensity);
    if (const Node* color = node.find("color"))
        vignette.color = Content::current().color(*color);
    return vignette;
}

VolumeProfile::Effects readEffects(const Node& name) {
    const Content& content = Content::current();
    const Node& file = content.document(content.locate(name, "profiles", ".yaml"));
    file.allowKeys({"bloom", "tint", "vignette"});
    // An effect without an entry stays unset, which differs from one with intensity 0.
    VolumeProfile::Effects effects{name.text()};
    if (const Node* bloom = file.find("bloom"))
        effects.bloom = readBloom(*bloom);
    if (const Node* tint = file.find("tint"))
        effects.tint = content.color(*tint);
    if (const Node* vignette = file.find("vignette"))
        effects.vignette = readVignette(*vignette);
    return effects;
}

} // namespace

VolumeProfile VolumeProfile::load(std::string_view name) {
    return read(Node::scalar(std::string(name)));
}

VolumeProfile VolumeProfile::read(const Node& node) {
    // A reference into the map, so the assignment below fills the library's own entry. If reading
    // throws, the entry stays null and the next call tries again.
    std::shared_ptr<Effects>& effects = World::current().service<ProfileLibrary>().loaded[node.text()];
    if (!effects)
        effects = std::make_shared<Effects>(readEffects(node));
    VolumeProfile profile;
    profile.effects_ = effects;
    return profile;
}

VolumeProfile::Effects* VolumeProfile::operator->() const {
    if (!effects_)
        throw std::logic_error("an empty volume profile was used");
    return effects_.get();
}

// Const because the handle itself stays the same; the shared effects change.
void VolumeProfile::setBloomIntensity(float intensity) const {
    if (effects_ && effects_->bloom)
        effects_->bloom->intensity = intensity;
}

void Volume::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, profile, weight, priority);
    schema.property("bloomIntensity", [](const Volume& self) { return self.profile.bloomIntensity(); });
}

} // namespace korvanth
