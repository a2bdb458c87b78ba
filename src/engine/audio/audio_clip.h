// A sound, as a handle that is cheap to copy. Its file, `sounds/NAME.yaml`, is a recipe for the synthesiser:
//
//     beat: 0.06
//     volume: 0.12
//     voices:
//       - {wave: Square, notes: "A5 E6:3", decay: 0.09, muffle: 3500}
//
// The keys are the fields of `Recipe` and `Voice` in synthesiser.h.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace korvanth {

class Node;
struct Recipe;

class AudioClip {
public:
    /// Both throw a `ContentError` for an unknown name or a broken recipe.
    static AudioClip named(std::string_view name);
    static AudioClip read(const Node& name);
    /// Reads the clip and has the mixer compute its samples in the background, for a scene that is about to begin.
    static void prepare(const Node& name);

    /// The last word of its path; empty for no clip.
    const std::string& name() const;
    /// In seconds.
    float length() const;
    /// Null for no clip.
    std::shared_ptr<const Recipe> recipe() const;

    explicit operator bool() const { return sound_ != nullptr; }
    bool operator==(const AudioClip&) const = default;

private:
    struct Sound;

    std::shared_ptr<const Sound> sound_;
};

} // namespace korvanth
