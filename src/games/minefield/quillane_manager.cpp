// The mine field's settings, its state of play, and its end.
#include "games/minefield/quillane_manager.h"

#include "actors/level_access.h"
#include "core/editions.h"
#include "core/show.h"
#include "core/util.h"
#include "engine/scene/schema.h"
#include "engine/system/log.h"
#include "engine/system/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/text.h"
#include "gameflow/game_manager.h"
#include "gameflow/seams.h"
#include "games/minefield/quillane_tile.h"
#include "platform/help_server.h"
#include "ui/death_menu.h"
#include "ui/ui_manager.h"

namespace korvanth {
namespace {

using main::LevelManager;

constexpr float winPanelDelay = 0.5f;

// Without a LevelManager the answer is false, so the field then behaves as in level mode.
bool isClassicMode() {
    return LevelManager::Instance && LevelManager::Instance->gameMode() == "classic";
}

// Accepts a null panel, so callers need only test the result.
DeathMenu* menuOf(const Object* panel) {
    return panel ? panel->component<DeathMenu>() : nullptr;
}

} // namespace

void QuillaneManager::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, rows, cols, minesIntensityRatio, forbidMineForFirstOpenedTile, totalTilesCount,
                      totalMinesCount, isMinesGenerated, bbbv, openClicks, flagClicks);
    KORVANTH_SETTINGS(schema, tileTemplate, tileGrid, tilePadding, tileAppearZoomInDuration, tileGroupAnimationInterval,
                      countTextColors, openedTileColor, mineTileBgColor, flagHintAlpha, topPanel, clearRateText,
                      clearRateTextTMP);
    KORVANTH_SETTINGS(schema, sampleAndStatButton, autoOpenButton, sampleFilePath, firstOpenedTileIsOpeningProb,
                      statFirstOpenedTileIsOpeningProb);
    // The first two properties have a getter only. The other two are written through their
    // setters, so a change from a scene also reaches the tiles or the top panel.
    schema.property("remainMinesCount", &QuillaneManager::remainMinesCount);
    schema.property("clearRate", &QuillaneManager::getClearRate);
    schema.property("operationState", &QuillaneManager::operationState, &QuillaneManager::setOperationState);
    schema.property("focusMode", &QuillaneManager::focusMode, &QuillaneManager::setFocusMode);
    KORVANTH_OPERATIONS(schema, &QuillaneManager::revive, &QuillaneManager::autoOpen, &QuillaneManager::sampleAndStat);
}

void QuillaneManager::onCreate() {
    // The first field stays the Instance. A second one destroys itself here, before it can
    // subscribe to the death report.
    if (Instance)
        return object().destroy();
    Instance = this;
    Seams::get().deathReportParameters.add(*this, [this](ApiParameters& report) {
        // Only a game whose name contains the mine field's gets this parameter. Half a cleared
        // field is reported as 0.500.
        if (contains(GameManager::instance->gameName, GameNames::quillane))
            report.set("clearRate", fmt::format("{:.3f}", getClearRate()));
    });
}

bool QuillaneManager::isDebug() {
    return GameManager::instance && GameManager::instance->isDebug;
}

// The game's kill count doubles as the display of remaining mines, so each change has to go
// through here.
void QuillaneManager::setRemainMinesCount(int count) {
    remainMinesCount_ = count;
    if (GameManager::instance)
        GameManager::instance->setKillCount(count);
}

void QuillaneManager::setOperationState(QuillaneOperationState state) {
    operationState_ = state;
    // Tiles keep their own hint state, so each must be told of the new mode.
    for (QuillaneTile* tile : tiles)
        tile->setIsFlagHinted(isFlagging());
}

void QuillaneManager::setAllTilesButtonsEnabled(bool enabled) {
    // Stores the new state and compares it with the old one in a single step. An unchanged state
    // skips the walk over the whole board.
    if (std::exchange(allTilesButtonsEnabled_, enabled) == enabled)
        return;
    for (const QuillaneTile* tile : tiles)
        Ref(tile->object().component<Button>())->setEnabled(enabled);
}

void QuillaneManager::setFocusMode(bool focused) {
    focusMode_ = focused;
    if (CanvasGroup* group = topPanel ? topPanel->component<CanvasGroup>() : nullptr)
        group->alpha = focused ? 0 : 1;
}

// A click that opens five safe tiles by cascade adds 1 to openClicks but 5 to openedSafeCount_. A
// mine is remembered for revive instead and stays out of the clear rate.
void QuillaneManager::countOpening(QuillaneTile& tile, bool fromNeighbour) {
    if (!fromNeighbour)
        ++openClicks;
    if (tile.isMine)
        openedMine_ = &tile;
    else
        ++openedSafeCount_;
}

float QuillaneManager::getClearRate() const {
    // Before there are any safe tiles the rate is 0, which avoids a division by zero. Otherwise it
    // runs up from 0: three of four safe tiles give 0.75.
    return safeTilesCount() > 0 ? static_cast<float>(openedSafeCount_) / static_cast<float>(safeTilesCount()) : 0;
}

// The two texts differ in form: the first shows the plain fraction, the second a percentage.
// Either may be unset.
void QuillaneManager::showClearRate() const {
    if (clearRateText)
        clearRateText->text = toText(getClearRate());
    if (clearRateTextTMP)
        clearRateTextTMP->text = Util::percentageFormat(getClearRate());
}

void QuillaneManager::checkWin() {
    // Only opened safe tiles decide the win; flags play no part in it.
    if (openedSafeCount_ < safeTilesCount())
        return Log::info("not win: tile is not mine and not opened");
    // A cascade may end after a mine was opened. That win waits for the revive.
    if (!takesTaps())
        return;
    won_ = true;
    Log::info("win");
    // Without a level interface the win is still recorded, but no panel follows.
    if (levelInterface())
        finishLevel();
}

// Dereferences the game and its interface unchecked, so checkWin calls it only after
// levelInterface() has confirmed that there is one.
void QuillaneManager::finishLevel() const {
    GameManager& game = *GameManager::instance;
    UIManager& ui = *game.UIManager;
    ui.ShowDeathAnimation(ui.levelFinishedAnim, winPanelDelay, UIManager::LevelEndResult::Win);

    bool hasNextLevel = false;
    if (!isClassicMode()) {
        // The signed size matters: with no entries, the subtraction below gives -1 instead of a
        // huge number. A missing LevelManager counts as -1 entries and so offers no next level.
        const auto entries = LevelManager::Instance ? std::ssize(LevelManager::Instance->levelsConfig) : -1;
        Log::info("win, currentLevel: {0}, levelsConfigCount: {1}", game.currentLevel(), entries);
        // Levels count from 0. With 3 entries, levels 0 and 1 have a successor and level 2 has
        // none.
        hasNextLevel = game.currentLevel() < entries - 1;
        game.setLevelFinished();
    }
    // Classic mode leaves hasNextLevel false, so its panel loses the button too.
    if (const DeathMenu* menu = menuOf(ui.levelFinishedAnim); menu && !hasNextLevel)
        show(menu->nextLevelButton, false);
}

void QuillaneManager::revive() {
    // Forgets the mine while taking it, so a second revive without a new mine does nothing.
    if (QuillaneTile* mine = std::exchange(openedMine_, nullptr)) {
        mine->closeMine();
        // Takes up a win that checkWin had put off: if the cascade that hit the mine also opened
        // the last safe tile, no further opening would trigger the check.
        checkWin();
    }
}

void QuillaneManager::captionEndPanels() const {
    const UIManager* ui = levelInterface();
    if (!ui)
        return;
    // Both end panels get the same caption function, and a panel without a DeathMenu is skipped.
    for (const Object* panel : {ui->deathMenuAnim, ui->levelFinishedAnim})
        if (DeathMenu* menu = menuOf(panel))
            menu->currentLevelTextSetCallback = convertLevelToLevelText;
}

std::string QuillaneManager::convertLevelToLevelText(const std::string& level) {
    static const std::map<std::string, std::string> difficulties{{"1", "初级"}, {"2", "中级"}, {"3", "高级"}};
    // Level mode puts the level's text into the caption as it stands, so it need not be a number.
    if (!isClassicMode())
        return fmt::format("关卡模式 - 第{0}关", level);
    const auto difficulty = difficulties.find(level);
    // A classic level outside the table leaves the part after the dash empty.
    return "经典模式 - " + (difficulty == difficulties.end() ? "" : difficulty->second);
}

} // namespace korvanth
