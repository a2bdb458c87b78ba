/*
 * Turns a named YAML file into a `Recipe` and hands it out through clips that share it. `read`
 * does the work, once for each path in a world; `named` and `prepare` go through it. No samples
 * are computed here: the mixer does that from `recipe`.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/mixer.h"
#include "engine/audio/synthesiser.h"
#include "engine/content/content.h"
#include "engine/content/value_type.h"
#include "engine/scene/world.h"

namespace korvanth {
namespace {

/// The clips that a world has read, by their written names.
struct ClipShelf : Service {
    std::map<std::string, AudioClip> clips;
};

// An absent key leaves the field's default as it is.
void readAmount(const Node& node, std::string_view key, float& amount) {
    const Node* value = node.find(key);
    if (!value)
        return;
    amount = value->number();
    if (amount < 0)
        value->fail(fmt::format("{} cannot be negative", key));
}

Voice readVoice(const Node& node) {
    node.allowKeys({"wave", "notes", "repeat", "volume", "slide", "vibrato", "attack", "decay", "release", "muffle"});
    std::optional<std::vector<Note>> notes = parseNotes(node.at("notes").text());
    if (!notes)
        node.at("notes").fail("expected notes such as \"C5 F#4:2 - A3+C4:4 180\"");
    Voice voice{static_cast<Wave>(readChoice(node.at("wave"), enumNames<Wave>())), std::move(*notes)};
    if (const Node* repeat = node.find("repeat"))
        voice.repeat = repeat->integer();
    // Read without `readAmount`, since a slide may be negative: the pitch then falls.
    if (const Node* slide = node.find("slide"))
        voice.slide = slide->number();
    readAmount(node, "volume", voice.volume);
    readAmount(node, "vibrato", voice.vibrato);
    readAmount(node, "attack", voice.attack);
    readAmount(node, "decay", voice.decay);
    readAmount(node, "release", voice.release);
    readAmount(node, "muffle", voice.muffle);
    return voice;
}

Recipe readRecipe(const Node& node) {
    node.allowKeys({"voices", "beat", "volume", "loop"});
    Recipe recipe;
    for (const Node& voice : node.at("voices").items())
        recipe.voices.push_back(readVoice(voice));
    readAmount(node, "beat", recipe.beat);
    readAmount(node, "volume", recipe.volume);
    if (const Node* loop = node.find("loop"))
        recipe.loop = loop->flag();
    return recipe;
}

} // namespace

struct AudioClip::Sound {
    std::string name;
    Recipe recipe;
};

AudioClip AudioClip::named(std::string_view name) {
    return read(Node::scalar(std::string(name)));
}

AudioClip AudioClip::read(const Node& name) {
    const std::string& path = name.text();
    // This makes an empty entry for a new path. If reading then throws, the entry stays empty and
    // the next call tries again.
    AudioClip& clip = World::current().service<ClipShelf>().clips[path];
    if (!clip) {
        const Content& content = Content::current();
        Recipe recipe = readRecipe(content.document(content.locate(name, "sounds", ".yaml")));
        // For "ui/click" the name is "click". Without a slash `rfind` gives `npos`, and adding 1
        // wraps to 0, which keeps the whole path.
        clip.sound_ = std::make_shared<Sound>(Sound{path.substr(path.rfind('/') + 1), std::move(recipe)});
    }
    return clip;
}

void AudioClip::prepare(const Node& name) {
    Mixer::prepare(read(name));
}

const std::string& AudioClip::name() const {
    static const std::string none;
    return sound_ ? sound_->name : none;
}

float AudioClip::length() const {
    return sound_ ? sound_->recipe.length() : 0;
}

// The pointer leads to the recipe but keeps the whole `Sound` alive. Copies of a clip give the
// same address, by which the mixer finds samples it already has.
std::shared_ptr<const Recipe> AudioClip::recipe() const {
    return {sound_, sound_ ? &sound_->recipe : nullptr};
}

} // namespace korvanth
