// The one keeper of the loaded `Save` and of its enciphered file. It never writes over a file that it has not read, so
// neither a damaged file nor an early save can cost the player their progress.
#pragma once

#include "core/save.h"
#include "engine/scene/component.h"
#include "engine/system/files.h"

namespace korvanth {

class SaveManager : public Component {
public:
    static inline Ref<SaveManager> Instance;

    /// A new record until a load succeeds.
    Save loadedSaveData;
    bool saveExp = true;
    /// A run's coins are added to the stored ones instead of replacing them.
    bool incrementCoin = false;
    /// A run starts with the stored coins.
    bool setLoadedCoin = false;
    bool enableEncryption = true;
    std::string filename = "log.txt";
    bool isLoaded = false;

    /// Whether there is a keeper whose record may be read: loaded, or standing in for an unreadable file.
    static bool isReady();
    /// Calls back as soon as `isReady`, at once if it is already. The wait ends with the caller's object.
    static void whenReady(Component& caller, std::function<void()> callback);

    void describe(Schema& schema) override;
    void onCreate() override;
    void onDestroy() override;

    /// Reads the file, and with `setData` applies it to the run. A file that cannot be read is logged as an error and
    /// left alone; `isLoaded` and the record then stay as they were.
    Save& LoadGame(bool setData);
    void SetGameData(const Save& save);

    // These say whether the file was written. A failure is logged, and the record in memory keeps its changes.

    bool SaveGame(const Save& save);
    /// Takes the run's values into the record first; `rewardRatio` scales the coins that `incrementCoin` adds.
    bool SaveGame(float rewardRatio);
    /// Writes a new record and leaves `loadedSaveData` as it is.
    bool NewGame();
    /// Whether the last `SaveGame` wrote the file; false before the first.
    bool lastSaveWritten() const { return lastSaveWritten_; }

private:
    /// The path as the player sees it.
    std::string path() const;
    /// The path to use: it refuses a name that would lead out of the persistent folder.
    files::Place place() const;
    std::optional<Save> read() const;
    bool write(const Save& save) const;
    void bankCoins(int runCoins, float rewardRatio);
    void migrateOldFlag();

    bool unreadable_ = false;
    bool lastSaveWritten_ = false;
    /// How many of the run's coins the record holds already.
    int bankedCoins_ = 0;
};

} // namespace korvanth
