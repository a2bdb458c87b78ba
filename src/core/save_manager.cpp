/*
 * Loads the player's record from one file, keeps it in memory and writes it back. `LoadGame` has
 * to succeed first: `SaveGame` refuses to write until a record has been read, and a file that
 * cannot be read blocks saving so that it is not overwritten. While a level runs, `SetGameData`
 * hands the record to it, and `SaveGame` with a ratio collects its progress before writing.
 */
#include "core/save_manager.h"

#include "core/file_notice.h"
#include "core/running_level.h"
#include "core/save_json.h"
#include "core/util.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/system/application.h"
#include "engine/system/build_settings.h"
#include "engine/system/cipher.h"
#include "engine/system/files.h"

#include <algorithm>
#include <climits>

namespace korvanth {
namespace {

/// Ahead of the game manager, which loads the save when it starts.
constexpr int creationPriority = -200;
/// A real save, enciphered, holds a few kilobytes, since it keeps one play record for each level and mode; one this
/// large was not written by the game, and reading it would hold up every start.
constexpr std::size_t maxFileSize = std::size_t{256} << 10;

// The texts promise different things and have to match the code: after a failed read nothing is
// saved, while after a failed creation or save later attempts still go to the file.
constexpr std::string_view unreadableTitle = "存档无法读取";
constexpr std::string_view unreadableMessage = "存档文件已损坏或无法打开，这次游戏从空白记录开始。"
                                               "原来的存档文件保持原样，没有被改动；这次游戏中的进度都不会保存。";
constexpr std::string_view unwritableTitle = "存档无法创建";
constexpr std::string_view unwritableMessage = "无法在存档的位置写入文件，这次游戏从空白记录开始。"
                                               "之后的每次保存也可能失败，这次游戏中的进度可能无法留下。";
constexpr std::string_view unsavedTitle = "存档无法保存";
constexpr std::string_view unsavedMessage = "刚才的进度没有写进存档文件。游戏会在下次保存时再试一次；"
                                            "在那之前退出，这段进度就会丢失。";

std::string encipher(std::string_view text) {
    return cipher::toBase64(cipher::encrypt(text, build::saveKey, build::saveIv));
}

std::string decipher(std::string_view text) {
    return cipher::decrypt(cipher::fromBase64(text), build::saveKey, build::saveIv);
}

} // namespace

// An unreadable file also counts as ready; otherwise the callbacks given to `whenReady` would not
// run in such a session.
bool SaveManager::isReady() {
    return Instance && (Instance->isLoaded || Instance->unreadable_);
}

void SaveManager::whenReady(Component& caller, std::function<void()> callback) {
    Util::waitForPredicate(isReady, std::move(callback), &caller);
}

void SaveManager::describe(Schema& schema) {
    Component::describe(schema);
    schema.priority(creationPriority);
    KORVANTH_SETTINGS(schema, saveExp, incrementCoin, setLoadedCoin, enableEncryption, filename);
    KORVANTH_OPERATIONS(schema, &SaveManager::LoadGame, &SaveManager::NewGame);
    schema.operation("SaveGame", [](SaveManager& self, float rewardRatio) { self.SaveGame(rewardRatio); });
    schema.property("isLoaded", [](SaveManager& self) { return self.isLoaded; });
    schema.property("pesos", [](SaveManager& self) { return self.loadedSaveData.pesos; });
    schema.property("levelsFinished", [](SaveManager& self) { return self.loadedSaveData.levelsFinished; });
}

void SaveManager::onCreate() {
    if (Instance)
        destroy();
    else
        Instance = this;
}

void SaveManager::onDestroy() {
    Log::info("{} OnDestroy", object());
}

Save& SaveManager::LoadGame(bool setData) {
    std::optional<Save> save = read();
    unreadable_ = !save;
    if (unreadable_)
        return loadedSaveData;

    // Listeners are attached to the record in memory; without the move they would be lost when it
    // is replaced.
    save->statsModified = std::move(loadedSaveData.statsModified);
    loadedSaveData = std::move(*save);
    isLoaded = true;
    if (setData) {
        SetGameData(loadedSaveData);
        Log::info("Game Loaded");
    }
    // Comes after `isLoaded` is set, since it may save and `SaveGame` would refuse before.
    migrateOldFlag();
    return loadedSaveData;
}

void SaveManager::SetGameData(const Save& save) {
    if (!RunningLevel::current)
        return;
    // These coins are in the save already, so marking them as banked keeps `bankCoins` from adding
    // them again.
    if (setLoadedCoin)
        bankedCoins_ = save.pesos;
    RunningLevel::current->applySave(save, setLoadedCoin);
}

bool SaveManager::SaveGame(const Save& save) {
    if (!isLoaded || unreadable_) {
        Log::warning("not saving: {} has not been read", path());
        return lastSaveWritten_ = false;
    }
    lastSaveWritten_ = write(save);
    // A save that fails in the middle of play is otherwise noticed only when the progress is gone.
    if (!lastSaveWritten_)
        FileNotice::tellOnce(path(), unsavedTitle, unsavedMessage);
    return lastSaveWritten_;
}

bool SaveManager::SaveGame(float rewardRatio) {
    Save& save = loadedSaveData;
    if (RunningLevel::current) {
        const RunningLevel::Progress run = RunningLevel::current->progress();
        save.WeaponLevel = run.weaponLevel.value_or(save.WeaponLevel);
        if (run.rage)
            save.rage = static_cast<int>(*run.rage);
        if (saveExp)
            save.experience = run.experience;
        // With `incrementCoin` only the change since the last banking goes into the save, gains
        // times the ratio; otherwise the run's count replaces the saved one and the ratio has no
        // effect.
        if (incrementCoin)
            bankCoins(run.pesos, rewardRatio);
        else
            save.pesos = run.pesos;
    }
    return SaveGame(save);
}

// Reading first keeps an unreadable file from being overwritten. The record in memory is unchanged
// until the next `LoadGame`.
bool SaveManager::NewGame() {
    return read() && write(Save());
}

std::string SaveManager::path() const {
    return Application::persistentFolder() + "/" + filename;
}

files::Place SaveManager::place() const {
    // The name comes with the content, and the file must stay in the persistent folder.
    if (!files::isPlainName(filename))
        throw std::runtime_error(fmt::format("the save file's name \"{}\" is no plain file name", filename));
    return Application::placeOf(path());
}

std::optional<Save> SaveManager::read() const {
    // Even the folder may be unusable, when a file stands where it should be.
    std::string file = fmt::format("{}/{}", World::current().options().persistentFolder, filename);
    try {
        file = path();
        const files::Place place = this->place();
        if (!files::exists(place)) {
            Log::info("save file not found at {}", file);
            // If the blank file cannot be written, a blank record is still returned as loaded, so
            // later saves are tried; an unreadable file gives no record and blocks them. If the
            // write succeeds, the new file is read back like any other.
            if (!write(Save())) {
                FileNotice::tellOnce(file, unwritableTitle, unwritableMessage);
                return Save();
            }
        }
        Log::info("found save file at {}", file);
        const std::string text = files::read(place, maxFileSize);
        return saveFromJson(enableEncryption ? decipher(text) : text);
    } catch (const std::exception& failure) {
        // Whatever made it unreadable, this is the one place that learns of it.
        Log::error("The save file {} cannot be read. It is left as it is, and nothing will be saved: {}", file,
                   failure.what());
        FileNotice::tellOnce(file, unreadableTitle, unreadableMessage);
        return std::nullopt;
    }
}

bool SaveManager::write(const Save& save) const {
    for (const auto& [name, count] : save.resourcesCount)
        Log::info("{}, {}", name, count);
    try {
        const std::string text = toJson(save);
        files::write(place(), enableEncryption ? encipher(text) : text);
    } catch (const std::exception& failure) {
        Log::error("The save file {} cannot be written: {}", path(), failure.what());
        return false;
    }
    Log::info("Saves");
    return true;
}

// Applies the run's change since the last banking to the saved coins. With 100 banked and saved, a
// run at 130 and a ratio of 1.5 give a gain of 30 and a save of 145; if the run then drops to 110,
// the save falls by 20 to 125.
void SaveManager::bankCoins(int runCoins, float rewardRatio) {
    int& stored = loadedSaveData.pesos;
    Log::info("increment coin on: {}", stored);
    const auto gain = static_cast<float>(runCoins - std::exchange(bankedCoins_, runCoins));
    // Coins that were spent after they had been banked come off in full.
    const double change = gain < 0 ? gain : std::ceil(gain * rewardRatio);
    // The sum is a double, so it is held between 0 and the largest int instead of overflowing.
    stored = static_cast<int>(std::clamp<double>(stored + change, 0, INT_MAX));
}

void SaveManager::migrateOldFlag() {
    std::vector<int>& finished = loadedSaveData.levelsFinished;
    // The old flag stays set, so the test for level 1 in the list keeps later loads from adding it
    // again.
    if (!loadedSaveData.level1Finished || std::ranges::count(finished, 1) > 0)
        return;
    finished.push_back(1);
    SaveGame(loadedSaveData);
}

} // namespace korvanth
