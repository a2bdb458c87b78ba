/*
 * Reads clips from content nodes and writes their values for a given time. A track checks its key
 * times on reading but parses its values in `bind`, once the setting's type is known, so `apply`
 * needs a `bind` before it. Copies of a clip share one `Data`.
 */
#include "engine/render/animation_clip.h"

#include "engine/content/content.h"

#include <algorithm>

namespace korvanth {

AnimationClip::Track::Track(const Node& node) : source_(node) {
    node.allowKeys({"target", "set", "keys", "ease"});
    if (const Node* ease = node.find("ease"))
        ease_ = static_cast<Ease>(readChoice(*ease, enumNames<Ease>()));
    for (const auto& [time, value] : node.at("keys").entries())
        times_.push_back(value.withText(time).number());
    // Equal times fail too, as in 0, 0.2, 0.2, because `apply` divides by the gap between two
    // keys. `lastTime` relies on there being at least one.
    if (times_.empty() || std::adjacent_find(times_.begin(), times_.end(), std::greater_equal<>()) != times_.end())
        node.fail("a track needs keys at rising times");
}

Address AnimationClip::Track::bind(Object& animated) const {
    const std::vector<Object*> noScene;
    const Reading reading(animated, noScene);
    const Node* target = source_.find("target");
    Object* object = target ? reading.object(*target) : nullptr;
    Address address = Address::ofSetting(object ? *object : animated, source_.at("set"));
    // Values are parsed again only when the setting's type differs from the last one. `values_`
    // and `type_` change after the loop, so a parse that throws leaves the old pair matching.
    if (type_ != address.type()) {
        std::vector<std::shared_ptr<void>> values;
        for (const Node::Entry& key : source_.at("keys").entries())
            values.push_back(address.parse(key.value, reading));
        values_ = std::move(values);
        type_ = address.type();
    }
    return address;
}

template <class T>
bool AnimationClip::Track::glide(const Address& address, std::size_t key, float fraction) const {
    if (type_ != &valueType<T>)
        return false;
    const T value = mix(*static_cast<T*>(values_[key].get()), *static_cast<T*>(values_[key + 1].get()), fraction);
    address.apply(&value);
    return true;
}

void AnimationClip::Track::apply(const Address& address, float time) const {
    // Searching from the second key keeps `key` at 0 even for a time before the first. With keys
    // at 0, 0.2 and 0.4, time 0.3 gives key 1 and a fraction of 0.5 before easing; from 0.4 on,
    // the last value is applied as it is.
    const auto next = std::upper_bound(times_.begin() + 1, times_.end(), time);
    const auto key = static_cast<std::size_t>(next - times_.begin() - 1);
    if (next != times_.end()) {
        const float fraction = eased(ease_, clamp01((time - times_[key]) / (*next - times_[key])));
        if (glide<Vec3>(address, key, fraction) || glide<float>(address, key, fraction) ||
            glide<Vec2>(address, key, fraction) || glide<Color>(address, key, fraction))
            return;
    }
    address.apply(values_[key].get());
}

void AnimationClip::prepare(const Node& node) {
    if (node.isScalar())
        Content::current().document(Content::current().locate(node, "animations", ".yaml"));
}

AnimationClip AnimationClip::read(const Node& node) {
    const Content& content = Content::current();
    const Node& source = node.isScalar() ? content.document(content.locate(node, "animations", ".yaml")) : node;
    source.allowKeys({"length", "loop", "tracks"});
    const auto data = std::make_shared<Data>();
    // Without a slash `rfind` gives `npos`, and adding 1 wraps it to 0, so the whole text is kept.
    if (node.isScalar())
        data->name = node.text().substr(node.text().rfind('/') + 1);
    if (const Node* tracks = source.find("tracks"))
        for (const Node& track : tracks->items())
            data->length = std::max(data->length, data->tracks.emplace_back(track).lastTime());
    // A given length replaces the last key's time, whether it is longer or shorter.
    if (const Node* length = source.find("length"))
        data->length = length->number();
    if (const Node* loop = source.find("loop"))
        data->loop = loop->flag();
    AnimationClip clip;
    clip.data_ = data;
    return clip;
}

const AnimationClip::Data AnimationClip::none_;

} // namespace korvanth
