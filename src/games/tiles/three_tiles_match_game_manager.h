// The tile-matching game. Cards lie in layers; a free one flies into the slot bar when it is tapped, three alike
// vanish, and a full bar loses. In a fight the matches hurt an enemy. Undo and revive are bought with ads.
//
// Its sources, by concern: three_tiles_match_game_manager.cpp (settings, the course of a level), board.cpp,
// slot_bar.cpp, fight.cpp and ad_helps.cpp.
#pragma once

#include "engine/assets/sprite.h"
#include "engine/physics/contact_filter.h"
#include "gameflow/seams.h"
#include "games/tiles/tile.h"

namespace korvanth {

class EnemySheep;
class ParticleSystem;
class PlayerSheep;
class UIManager;

namespace ThreeTilesMatch {

struct CardPlace;

class ThreeTilesMatchGameManager : public Component, public LevelSource {
public:
    enum class GameMode { Normal, Fight };

    static inline Ref<ThreeTilesMatchGameManager> Instance;

    GameMode mode = GameMode::Normal;
    Ref<UIManager> uiManager;
    /// Counted from 0.
    int currentLevel = 0;
    /// The level has been won, lost or left.
    bool finished = false;
    /// A cleared board deals a new one, and only the enemy's defeat wins.
    bool winNeedEnemyDefeated = false;

    // The board

    /// One layout for each level; see tile_layout.h.
    std::vector<std::string> tilesConfigText;
    Ref<Object> tileTemplate;
    std::vector<Sprite> cardSprites;
    Vec3 cardAreaTopLeftPoint{-1.37f, 2.2f, 0};
    /// Of the tap's query.
    ContactFilter filter;
    /// Every card of this deal, wherever it is by now. That of a vanished card is empty.
    std::vector<Ref<Tile>> tiles;
    /// The cards that are still on the board.
    int numberOfTiles = 0;

    // The slot bar

    /// From left to right. Cards of one name sit side by side.
    std::vector<Ref<Tile>> tileMatchingList;
    int tileMatchingMaxCapacity = 7;
    std::vector<Vec3> slotPositions;
    Ref<Object> matchingArea;
    Ref<ParticleSystem> matchedParticle;
    /// Seconds of a card's flight, and from a match to the shrinking of its cards.
    float moveToMatchAreaDuration = 0.8f;
    float matchEffectDelay = 1;
    /// The undo history, newest last: the cards that were taken, and where from.
    std::vector<Ref<Tile>> prevTileGOStack;
    std::vector<Vec3> prevTilePosStack;

    // The fight

    /// By level. A level beyond them fights a copy of `enemyTemplate`.
    std::vector<Ref<Object>> bossLevelEnemyTemplates;
    Ref<Object> enemyTemplate, enemy, enemyHpBar, player, playerHpBar;
    /// The part of the death menu that offers a revive.
    Ref<Object> reviveOffer;
    bool useCustomPlayerStartPosition = false;
    Vec2 customPlayerStartPosition;
    Vec3 playerOriginalPos;
    float playerOriginalScale = 1;
    int currentLevelEachDamage = 0;

    static std::vector<std::string> check(const ThreeTilesMatchGameManager& manager);

    void describe(Schema& schema) override;
    void onCreate() override;
    void start() override;
    void update() override;

    // The course of a level

    int levelCount() const override { return static_cast<int>(tilesConfigText.size()); }
    void startLevel(int index, Object* levelEnemy) override;
    void setNormalMode();
    void setFightMode();
    void startGame(int level);
    /// Deals the current level again, with both sheep as new.
    void startLevel();
    void restartLevel() { startLevel(); }
    void nextLevel();
    void backToMainMenu();
    void CheckWinCondition();
    void levelFinished(bool bossMode);

    // The board

    /// A level without a layout builds nothing; neither does a malformed layout, which is logged.
    void generateTiles(int level);
    void clearTiles();
    /// Masks exactly the covered cards.
    void updateTilesDisplay();
    /// `excludeHashCode` is the id of a collider that does not count, or 0.
    static bool isAnyAboveTile(const Tile& card, int excludeHashCode);
    /// Releases the cards that only this one covers. Each of them rises by one depth.
    static void CheckTileOverlapped(const Tile& taken);
    /// The cards trade places, those in the bar too. Masks and counts stay as they are.
    void shuffle();

    // The slot bar

    void InitPositions();
    /// Moves a free card from the board into the bar, with all that follows from it.
    void takeTile(Tile& card);
    /// Right after the last card of that name, or else at the end.
    int ValidPosition(const Tile& card) const;
    void RearrangeMatchingArrayFrom(int index);
    void MoveTileToMatchingArea(Tile& card, Vec3 destination) const;
    void CheckMatch(const Tile& card);
    /// Closes the gaps.
    void FillTile();
    bool MatchArrayIsFull() const { return std::ssize(tileMatchingList) >= tileMatchingMaxCapacity; }

    // The fight

    /// Either is null when the scene has none.
    PlayerSheep* playerSheep() const;
    EnemySheep* enemySheep() const;
    void prepareBattle();
    /// Replaces the present one.
    void createEnemy();
    void attack();

    // Undo and revive

    /// Some card of the history is still in the bar, so that an undo would take it back.
    bool canRevert() const;
    /// Asks for nothing while there is nothing to take back, since the ad would buy nothing.
    void tryRevert();
    Routine delayRevertAction(float delay, float duration);
    /// Takes back the card that was taken last, of those that are still in the bar.
    void revertAction(float duration);
    void tryRevive();
    void revive();

private:
    void dealAnew();
    void showLevelControls(bool shown);
    bool isLost() const;
    void lose();
    void fillLevelFinishedMenu();
    void recordFinishedLevel(bool bossMode) const;

    const std::string* chooseLayout(int level) const;
    void createTile(const CardPlace& place);
    void centerBoard();

    void handleTap();
    void sendToSlots(float duration);

    Routine delayPrepareBattle();
    Routine delayAttack();
    void computeMatchDamage(int cardCount);
    void movePlayer(Vec3 position, float scale);
    void restorePlayer() const;
    void removeEnemy();
    void endBattle();
    bool isEnemyDefeated() const;

    void grantReward(AdsIntention intention);
    Routine delayUpdateTilesDisplay(float delay);

    /// An undo leaves the cards to its right one slot further than the list says.
    bool undoLeftGap_ = false;
    bool inBattle_ = false;
    RoutineHandle enemyEntrance_;
    /// The pictures of matched cards, which shrink after a delay and then go.
    std::vector<Ref<Object>> shrinking_;
    Tween playerWalk_, playerGrowth_;
};

} // namespace ThreeTilesMatch
} // namespace korvanth
