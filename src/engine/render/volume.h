// Effects on the whole picture of the world. A profile is a file `profiles/NAME.yaml` with any of these entries:
//
//     bloom: {intensity: 2, threshold: 0.8}
//     tint: "#c0d0ff"
//     vignette: {intensity: 0.4, color: "#000000"}
#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

#include <optional>
#include <string_view>

namespace korvanth {

class Node;

/// Bright things glow.
struct Bloom {
    /// 2 is a gentle glow and 6 a blaze.
    float intensity = 0;
    /// The brightness, from 0 to 1, at which a pixel begins to glow.
    float threshold = 0.8f;
};

/// The edges of the picture fade into a colour.
struct Vignette {
    /// How much of the corners it covers, from 0 to 1.
    float intensity = 0;
    Color color = Color::black;
};

/// A handle that may be empty. All handles of one name in a world share their effects, which code may change:
/// `profile.setBloomIntensity(6)`.
class VolumeProfile {
public:
    /// A profile changes only the effects that it has.
    struct Effects {
        std::string name;
        std::optional<Bloom> bloom;
        /// Multiplies the picture.
        std::optional<Color> tint;
        std::optional<Vignette> vignette;
    };

    /// Throws for an unknown name, with the valid ones.
    static VolumeProfile load(std::string_view name);
    static VolumeProfile read(const Node& node);
    /// Reads the profile ahead, for a scene that is about to begin.
    static void prepare(const Node& node) { read(node); }

    explicit operator bool() const { return effects_ != nullptr; }
    bool operator==(const VolumeProfile&) const = default;
    /// Throws for an empty handle.
    Effects* operator->() const;
    std::string name() const { return effects_ ? effects_->name : ""; }

    /// 0 for an empty handle and for a profile without bloom; setting it on those does nothing.
    float bloomIntensity() const { return effects_ && effects_->bloom ? effects_->bloom->intensity : 0; }
    void setBloomIntensity(float intensity) const;

private:
    std::shared_ptr<Effects> effects_;
};

/// Blends its profile, by its weight, over those of the volumes of lower priority and of older ones.
class Volume : public Component {
public:
    VolumeProfile profile;
    float weight = 1;
    int priority = 0;

    void describe(Schema& schema) override;
};

} // namespace korvanth
