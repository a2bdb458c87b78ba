// What the platform's services ask of the game they serve: the level to pause and revive, and the pages that show the
// wallet. The platform stands below the game, so it names none of these; the game manager's floor defines them, and
// each does nothing, or answers as for no level, while there is none. Enemies pause the level through it as well.
#pragma once

#include "engine/scene/ref.h"
#include "platform/ads_intention.h"

#include <optional>

namespace korvanth {

class Object;

void pauseLevel();
void resumeLevel();
/// Brings the fallen player back, as a revive does.
void revivePlayer();
bool isPlayerDead();
/// The level's log switch; none outside a level.
std::optional<bool> levelLogEnabled();
/// Lets the keeper of the levels, if any, outlive the scene.
void keepLevelsAcrossScenes();

/// The dialogs that an ad request shows while it waits and when it fails.
struct AdDialogs {
    Ref<Object> loading;
    Ref<Object> notWorking;
};
/// Those of the wallet page that is open, or else of the level's interface; none outside both.
std::optional<AdDialogs> openAdDialogs();

/// Adds coins to the save's wallet, and with `updateInGameCurrency` to the run's as well.
void addCurrency(int amount, bool updateInGameCurrency);
/// The wallet pages show the save's balance again.
void refreshWalletPages();
/// Tells the game modes what an ad was watched for.
void announceAdReward(AdsIntention intention);

} // namespace korvanth
