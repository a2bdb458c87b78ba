// A timeline of values for settings. A scene writes it in place, or names a file in `animations/`:
//
//     loop: true
//     tracks:
//       - {target: Body, set: scale, keys: {0: 1, 0.2: [1.1, 0.9], 0.4: 1}}
//       - {set: SpriteRenderer.sprite, keys: {0: actors/hero, 0.2: actors/hero_step}}
//
// Numbers, vectors and colours glide from key to key by the track's `ease` (default InOut); all else jumps. The clip
// lasts until its last key unless it gives a `length`. A `target` is a path below the animator's object.
#pragma once

#include "engine/content/address.h"
#include "engine/time/tween.h"

namespace korvanth {

class AnimationClip {
public:
    class Track {
    public:
        explicit Track(const Node& node);

        /// The setting that this track writes on an animated object.
        Address bind(Object& animated) const;
        /// `address` must come from `bind`.
        void apply(const Address& address, float time) const;
        float lastTime() const { return times_.back(); }

    private:
        template <class T>
        bool glide(const Address& address, std::size_t key, float fraction) const;

        Node source_;
        Ease ease_ = Ease::InOut;
        std::vector<float> times_;
        // Read at the first binding, when the setting's type is known, and shared by every copy of the clip.
        mutable const ValueType* type_ = nullptr;
        mutable std::vector<std::shared_ptr<void>> values_;
    };

    static AnimationClip read(const Node& node);
    /// Reads a named clip's file ahead, for a scene that is about to begin; a fault is left for `read` to report.
    static void prepare(const Node& node);

    explicit operator bool() const { return data_ != nullptr; }
    /// The last word of its file's name; empty for a clip that is written in place.
    const std::string& name() const { return data().name; }
    /// Seconds.
    float length() const { return data().length; }
    bool loops() const { return data().loop; }
    const std::vector<Track>& tracks() const { return data().tracks; }

private:
    struct Data {
        std::string name;
        float length = 0;
        bool loop = false;
        std::vector<Track> tracks;
    };

    /// What a clip without data reads. Not a local static, whose guard would cost a check on every frame.
    static const Data none_;

    const Data& data() const { return data_ ? *data_ : none_; }

    std::shared_ptr<const Data> data_;
};

} // namespace korvanth
