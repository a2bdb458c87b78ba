/*
 * Compares what the game's code offers to content with what the content really uses. The
 * constructor and `offerTemplates` fill `offered_`; `addTemplatesRead` and the two `add` methods
 * note what was met in `reached_`; `unreached` returns the difference, less the excused names.
 * Both sides file names under the same groups, so a name counts only if it is spelled alike on
 * both. The offers must be complete before `unreached` is asked.
 */
#include "reach.h"

#include "enemies/enemy.h"
#include "enemies/enemy_spawner.h"
#include "enemies/stage_script.h"
#include "engine/content/content.h"
#include "engine/content/registry.h"
#include "engine/scene/object.h"
#include "weapons/bullet_pattern.h"
#include "weapons/ranged_weapon.h"

#include <algorithm>

namespace korvanth::drive {
namespace {

// These names are the keys of the offered, the reached and the returned maps, so a group has to
// use the same constant on both sides.
constexpr std::string_view componentGroup = "component";
constexpr std::string_view templateGroup = "template";
constexpr std::string_view patternCommandGroup = "bullet-pattern command";
constexpr std::string_view positionFormGroup = "position form";
constexpr std::string_view stageCommandGroup = "stage command";
constexpr std::string_view enumGroup = "setting value";

/// What no content needs to reach, and why. A name that ends in ".*" stands for all the values of an enumeration.
struct Excuse {
    // Must equal one of the group names above, or the excuse applies to nothing.
    std::string_view group;
    std::string_view name;
    std::string_view reason;
};

/// Only the left edge, and with it the middle height, moves where a weapon's bullets start.
constexpr std::string_view noStartRule = "a start rule that moves no bullet: content naming it would promise nothing";

// Names are compared as text. When a class or value is renamed, its old excuse stops fitting and
// the new name is listed as unreached.
constexpr Excuse excuses[] = {
    {enumGroup, "Key.*", "the keys of the keyboard: each binding names the few that it needs"},
    {enumGroup, "Customer.CustomerStatus.*", "where a guest is in its visit, which the restaurant sets as guests come"},
    {enumGroup, "DinnerTable.DinnerTableServingStatus.*", "how far a table is served, which the restaurant sets"},
    {enumGroup, "MapEditor.ObjectOpMode.*",
     "whether the map editor places or moves, which it sets when a piece is chosen"},
    {componentGroup, "AdCard", "the stand-in video, which the ad network makes when an ad plays; the plays drive it"},
    {templateGroup, "platform/ad_card", "the stand-in video, which the ad network makes when an ad plays"},
    {templateGroup, "ui/notice", "the code shows it only when a save or a map cannot be read; its tests open it"},
    {enumGroup, "AdsIntention.*", "what an ad is for, which the game names when it asks for one (a revive, an undo)"},
    {enumGroup, "TembrelManager.GameMode.Fight", "the mode that the level choice sets when the player picks a fight"},
    {enumGroup, "ThreeTilesMatch.ThreeTilesMatchGameManager.GameMode.Fight",
     "the mode that the title page's duel button switches the board to while playing"},
    {enumGroup, "StartMenu.Platform.P3839", "a store that no edition ships for"},
    {enumGroup, "StartMenu.Platform.GuangHuanZhuShou", "a store that no edition ships for"},
    {enumGroup, "VFX.FadeType.FadeOut", "a dialog fades only on its way in; the code fades out what is collected"},
    {enumGroup, "ChangeHealthWithTime.ValueType.Mana",
     "no character has a gauge of mana, so a drain of it does nothing"},
    {enumGroup, "BodyType.Static", "a collider without a body already stands still; no scene needs to say it twice"},
    {enumGroup, "RangedWeapon.StartPositionType.NearestEnemy", noStartRule},
    {enumGroup, "RangedWeapon.StartPositionType.Mouse", noStartRule},
    {enumGroup, "RangedWeapon.StartPositionType.ScreenTop", noStartRule},
    {enumGroup, "RangedWeapon.StartPositionType.ScreenRight", noStartRule},
    {enumGroup, "RangedWeapon.StartPositionType.ScreenBottom", noStartRule},
    {enumGroup, "RangedWeapon.StartPositionType.None", noStartRule},
};

bool isExcused(const std::string& group, const std::string& name) {
    return std::any_of(std::begin(excuses), std::end(excuses), [&](const Excuse& excuse) {
        if (excuse.group != group)
            return false;
        if (excuse.name.ends_with(".*"))
            return name.starts_with(excuse.name.substr(0, excuse.name.size() - 1));
        return excuse.name == name;
    });
}

/// "common/templates/enemies/bat.yaml" and "editions/pellandor/templates/enemies/bat.yaml" hold "enemies/bat".
std::optional<std::string> templateOfFile(const Content& content, const std::string& path) {
    constexpr std::string_view folder = "/templates/";
    constexpr std::string_view ending = ".yaml";
    if (!path.starts_with(content.root() + "/") || !path.ends_with(ending))
        return std::nullopt;
    // The search starts behind the root, so a "/templates/" within the root's own path is not
    // mistaken for the content's folder.
    const std::size_t at = path.find(folder, content.root().size());
    if (at == std::string::npos)
        return std::nullopt;
    const std::size_t start = at + folder.size();
    // With the root "data", "data/common/templates/enemies/bat.yaml" has 38 letters and the name
    // starts at 22, which leaves 38 - 22 - 5 = 11 letters: "enemies/bat". The length cannot drop
    // below zero, because the folder ends in a slash and the ending holds none.
    return path.substr(start, path.size() - start - ending.size());
}

/// A malformed line is reported by the check of the spawner.
std::optional<WaveLine> readWave(std::string_view text) {
    try {
        return WaveLine::read(text, 0);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

} // namespace

// Collects every name that content could use: component classes, the values of their enumerated
// settings, and the words of bullet patterns and stage scripts. Classes made only while playing
// are left out together with their settings, since content is not expected to name them.
Reach::Reach(const Registry& registry) : registry_(registry) {
    for (const std::string& name : registry.names()) {
        if (registry.isMadeWhilePlaying(name))
            continue;
        offered_[std::string(componentGroup)].insert(name);
        // Only members with an offset and a list of choices count. The value is filed under its
        // enumeration, as "BodyType.Static", so an enumeration shared by several classes is
        // offered once.
        for (const Member& member : registry.find(name)->members)
            if (member.offset && member.type->choices)
                for (const std::string& value : member.type->choices())
                    offered_[std::string(enumGroup)].insert(member.type->choiceType() + "." + value);
    }
    const PatternWords pattern = allPatternWords();
    offered_[std::string(patternCommandGroup)] = pattern.commands;
    offered_[std::string(positionFormGroup)] = pattern.positionForms;
    for (const std::string& command : StageScript::commandNames())
        offered_[std::string(stageCommandGroup)].insert(command);
}

// Until this is called no template is offered, and so none can be reported as unreached.
void Reach::offerTemplates(const Content& content) {
    for (const std::string& name : content.list("templates", ".yaml"))
        offered_[std::string(templateGroup)].insert(name);
}

// Judges by the files read up to this call, so it belongs after the scenes and templates have been
// built. Documents outside a templates folder are passed over.
void Reach::addTemplatesRead(const Content& content) {
    for (const std::string& path : content.documentsRead())
        if (const std::optional<std::string> name = templateOfFile(content, path))
            reach(std::string(templateGroup), *name);
}

void Reach::add(const Object& top) {
    for (Component* component : top.componentsInChildren<Component>())
        add(*component);
}

// Notes what one component uses: its class, its enumerated settings and, for weapons, spawners and
// enemies, the words inside their texts. Calling it again for the same component changes nothing,
// since the results are sets.
void Reach::add(Component& component) {
    // A base class counts as reached along with any class derived from it.
    if (seenTypes_.insert(&component.type()).second)
        for (const std::string& name : offered_[std::string(componentGroup)])
            if (registry_.find(name)->matches(component))
                reach(std::string(componentGroup), name);

    // Done for each component and not once per class, because two components of one class can hold
    // different values. The shown value has to be spelled as `choices` spells it, or it would stay
    // unreached.
    void* owner = &component;
    for (const Member& member : component.type().members)
        if (member.offset && member.type->choices)
            reach(std::string(enumGroup), member.type->choiceType() + "." + member.type->show(member.field(owner)));

    if (const auto* weapon = component.as<RangedWeapon>()) {
        // A weapon's patterns come from its full mode and from its stages; a command used in just
        // one of them is reached.
        std::vector<std::string> texts{weapon->fullModeText};
        texts.insert(texts.end(), weapon->stageModesText.begin(), weapon->stageModesText.end());
        for (const std::string& text : texts) {
            const PatternWords words = patternWordsIn(text);
            for (const std::string& command : words.commands)
                reach(std::string(patternCommandGroup), command);
            for (const std::string& form : words.positionForms)
                reach(std::string(positionFormGroup), form);
        }
    }
    if (const auto* spawner = component.as<main::EnemySpawner>()) {
        // Waves can stand in three settings, and all three are read. Their position forms go into
        // the same group as those of the weapons, so either use is enough.
        std::vector<std::string> texts{spawner->wavesText};
        texts.insert(texts.end(), spawner->wavesTexts.begin(), spawner->wavesTexts.end());
        texts.insert(texts.end(), spawner->waves.begin(), spawner->waves.end());
        for (const std::string& text : texts)
            for (const ScriptLine& line : Util::numberedStringList(text))
                if (const std::optional<WaveLine> wave = readWave(line.text))
                    for (const std::string_view form : wave->position.formNames())
                        reach(std::string(positionFormGroup), std::string(form));
    }
    if (const auto* enemy = component.as<main::Enemy>())
        for (const PlacedText& text : enemy->stages)
            for (const StageScript::Line& line : StageScript(text.text).lines)
                reach(std::string(stageCommandGroup), line.command);
}

// A group appears in the result only if something in it is missing, so an empty map means that all
// is reached or excused. Names that were reached but never offered are ignored.
std::map<std::string, std::set<std::string>> Reach::unreached() const {
    std::map<std::string, std::set<std::string>> missing;
    for (const auto& [group, names] : offered_) {
        const auto reached = reached_.find(group);
        // A group that nothing reached has no entry at all, and then each of its names is missing
        // unless excused.
        for (const std::string& name : names)
            if ((reached == reached_.end() || !reached->second.contains(name)) && !isExcused(group, name))
                missing[group].insert(name);
    }
    return missing;
}

} // namespace korvanth::drive
