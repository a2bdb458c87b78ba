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

constexpr std::string_view componentGroup = "component";
constexpr std::string_view templateGroup = "template";
constexpr std::string_view patternCommandGroup = "bullet-pattern command";
constexpr std::string_view positionFormGroup = "position form";
constexpr std::string_view stageCommandGroup = "stage command";
constexpr std::string_view enumGroup = "setting value";

/// What no content needs to reach, and why. A name that ends in ".*" stands for all the values of an enumeration.
struct Excuse {
    std::string_view group;
    std::string_view name;
    std::string_view reason;
};

constexpr Excuse excuses[] = {
    {enumGroup, "Key.*", "the keys of the keyboard: each binding names the few that it needs"},
    {enumGroup, "Customer.CustomerStatus.*", "where a guest is in its visit, which the restaurant sets as guests come"},
    {enumGroup, "DinnerTable.DinnerTableServingStatus.*", "how far a table is served, which the restaurant sets"},
    {enumGroup, "MapEditor.ObjectOpMode.*",
     "whether the map editor places or moves, which it sets when a piece is chosen"},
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
    const std::size_t at = path.find(folder, content.root().size());
    if (at == std::string::npos)
        return std::nullopt;
    const std::size_t start = at + folder.size();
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

Reach::Reach(const Registry& registry) : registry_(registry) {
    for (const std::string& name : registry.names()) {
        if (registry.isMadeWhilePlaying(name))
            continue;
        offered_[std::string(componentGroup)].insert(name);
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

void Reach::offerTemplates(const Content& content) {
    for (const std::string& name : content.list("templates", ".yaml"))
        offered_[std::string(templateGroup)].insert(name);
}

void Reach::addTemplatesRead(const Content& content) {
    for (const std::string& path : content.documentsRead())
        if (const std::optional<std::string> name = templateOfFile(content, path))
            reach(std::string(templateGroup), *name);
}

void Reach::add(const Object& top) {
    for (Component* component : top.componentsInChildren<Component>())
        add(*component);
}

void Reach::add(Component& component) {
    // A base class counts as reached along with any class derived from it.
    if (seenTypes_.insert(&component.type()).second)
        for (const std::string& name : offered_[std::string(componentGroup)])
            if (registry_.find(name)->matches(component))
                reach(std::string(componentGroup), name);

    void* owner = &component;
    for (const Member& member : component.type().members)
        if (member.offset && member.type->choices)
            reach(std::string(enumGroup), member.type->choiceType() + "." + member.type->show(member.field(owner)));

    if (const auto* weapon = component.as<RangedWeapon>()) {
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

std::map<std::string, std::set<std::string>> Reach::unreached() const {
    std::map<std::string, std::set<std::string>> missing;
    for (const auto& [group, names] : offered_) {
        const auto reached = reached_.find(group);
        for (const std::string& name : names)
            if ((reached == reached_.end() || !reached->second.contains(name)) && !isExcused(group, name))
                missing[group].insert(name);
    }
    return missing;
}

} // namespace korvanth::drive
