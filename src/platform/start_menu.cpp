/*
 * Runs once the menu scene starts: it fills in the contact line, loads the save and then marks the
 * shared services to outlive the scene. The chosen `platform` supplies both the name shown to
 * players and, through `platformName`, the enumerator's name for other code.
 */
#include "platform/start_menu.h"

#include "core/log_manager.h"
#include "core/save_manager.h"
#include "engine/scene/schema.h"
#include "engine/system/application.h"
#include "engine/system/text.h"
#include "engine/widgets/text.h"
#include "platform/game_host.h"

namespace korvanth {
namespace {

/// Ahead of the cards, which draw themselves from the save.
constexpr int startPriority = -100;

/// In the order of `StartMenu::Platform`.
constexpr std::array<std::string_view, 4> displayNames{"TapTap", "好游快爆", "4399游戏盒", "光环助手"};

std::string_view displayName(StartMenu::Platform platform) {
    const auto index = static_cast<std::size_t>(platform);
    // An index past the table, which a negative value also becomes after the cast, gives "4399".
    return index < displayNames.size() ? displayNames[index] : "4399";
}

} // namespace

std::string StartMenu::platformName() {
    // Callable without a menu, in which case the answer is `TapTap`.
    return enumNames<Platform>().at(static_cast<std::size_t>(Instance ? Instance->platform : Platform::TapTap));
}

void StartMenu::describe(Schema& schema) {
    Component::describe(schema);
    schema.priority(startPriority);
    KORVANTH_SETTINGS(schema, platform, qqGroup, contactText, adsManager);
    schema.operation("quit", [](StartMenu&) { Application::quit(); });
}

void StartMenu::start() {
    fillContactLine();
    if (SaveManager::Instance)
        SaveManager::Instance->LoadGame(false);
    else
        Log::error("LoadGame failed: the scene has no SaveManager");
    // Reached even when there is no SaveManager, so the services outlive the menu either way.
    keepServices();
}

void StartMenu::fillContactLine() {
    if (!contactText)
        return;
    std::string& line = contactText->text;
    // The result overwrites the template. A second call finds no placeholders left, so a later
    // change of `platform` or `qqGroup` would not show.
    line = replaceAll(replaceAll(line, "{platform}", displayName(platform)), "{qqGroup}", qqGroup);
}

void StartMenu::keepServices() {
    if (adsManager)
        adsManager->keepAcrossScenes();
    keepLevelsAcrossScenes();
    if (LogManager::Instance)
        LogManager::Instance->object().keepAcrossScenes();
}

} // namespace korvanth
