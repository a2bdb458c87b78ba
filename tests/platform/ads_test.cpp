#include "engine/time/time.h"
#include "gameflow/game_manager.h"
#include "gameflow/seams.h"
#include "platform/ads/ad_sdks.h"
#include "platform/ads/scrambling.h"
#include "platform/ads_initializer.h"
#include "platform/sdk_settings.h"
#include "platform/stand_ins/ad_card.h"
#include "platform/stand_ins/ad_network.h"
#include "support/menu_test.h"
#include "ui/ui_manager.h"

namespace korvanth {
namespace {

const std::string onSecondSdk =
    "{name: AdsManager, PrimaryAdsInitializer: {enabled: false}, SecondaryAdsInitializer: {enabled: true}}";

class AdsTest : public MenuTest {
protected:
    static AdsInitializer& ads() { return *AdsInitializer::Instance; }

    // Expects exactly one card within two seconds, keeps it open for the given time, closes it and
    // leaves a second for the outcome to settle. A failed ASSERT leaves this helper but not the
    // calling test.
    static void watchFor(float seconds) {
        ASSERT_TRUE(runUntil([] { return Object::findAll<AdCard>().size() == 1; }, 2));
        run(seconds);
        Object::findAll<AdCard>().front()->close();
        run(1);
    }
};

TEST_F(AdsTest, OnEitherSdkOnlyAnAdWatchedToItsEndPays) {
    // The total is declared outside the loop because the save outlives openMenu: the first pass
    // ends at 50, the second starts there and ends at 100.
    for (int earned = 0; const std::string& changes : {std::string(), onSecondSdk}) {
        openMenu("pellandor", changes);
        click("Training");
        click("TrainingPage/WatchAd");
        EXPECT_FALSE(at<Button>("TrainingPage/WatchAd").interactable);
        watchFor(1);
        EXPECT_EQ(stored().pesos, earned);

        click("TrainingPage/WatchAd");
        watchFor(3.5f);
        earned += 50;
        EXPECT_EQ(stored().pesos, earned);
        EXPECT_EQ(textAt("TrainingPage/Wallet/Value"), std::to_string(earned));
        EXPECT_TRUE(at<Button>("TrainingPage/WatchAd").interactable);
        // The request carries the new balance, not the gain, so the second pass reports 100 rather
        // than 50.
        EXPECT_THAT(settledRequests(), testing::Contains(report("/fetchcoin", fmt::format("coin_balance={}", earned))));
    }
}

TEST_F(AdsTest, TheCoinRewardDiffersByEdition) {
    for (const auto& [edition, pesos, experience] : {std::tuple{"tembrel", 0, 500}, {"crestavel", 15, 500}}) {
        openMenu(edition);
        // OnReward pays according to the current intention, so setting it by hand tests the payout
        // without showing an ad.
        ads().currentAdsIntention = AdsIntention::FetchCoin;
        ads().OnReward();
        EXPECT_EQ(stored().pesos, pesos);
        EXPECT_EQ(save().experience, experience);
    }
}

TEST_F(AdsTest, FailedLoadsAreRetriedSixTimesAtGrowingDelaysOfGameTime) {
    openMenu();
    StandInAdNetwork::get().refusesLoads = true;
    std::vector<float> failures;
    PrimaryAdSdk::get().loadFailed.add(ads(), [&] { failures.push_back(Time::now()); });
    run(1);
    // Game time stands still here. A retry counted in real seconds would come due now and show up
    // below as too short a gap.
    Time::setScale(0);
    run(5);
    Time::setScale(1);
    // The six delays add up to 42 seconds; the rest of the time would reveal a seventh retry.
    run(70);

    std::vector<long> delays;
    // Seven failures give six gaps. Each gap also holds the network's answer time, which is taken
    // off before rounding.
    for (std::size_t next = 1; next < failures.size(); ++next)
        delays.push_back(std::lround(failures[next] - failures[next - 1] - StandInAdNetwork::answerDelay));
    EXPECT_THAT(delays, testing::ElementsAre(2, 4, 6, 8, 10, 12));

    StandInAdNetwork::get().refusesLoads = false;
    ads().LoadAd();
    run(1);
    EXPECT_TRUE(ads().adsReady);
    EXPECT_EQ(ads().retryTimes, 0);
}

TEST_F(AdsTest, WithoutAnAdTheOpenPageSaysSoAfterThreeSeconds) {
    openMenu();
    StandInAdNetwork::get().refusesLoads = true;
    click("Training");
    click("TrainingPage/WatchAd");
    // 2.8 and then 3.2 seconds lie on either side of the three-second limit.
    run(2.8f);
    EXPECT_TRUE(at("TrainingPage/AdsLoadingDialog").active());
    run(0.4f);
    EXPECT_FALSE(at("TrainingPage/AdsLoadingDialog").active());
    EXPECT_TRUE(at("TrainingPage/AdsNotWorkingDialog").active());
    EXPECT_TRUE(at<Button>("TrainingPage/WatchAd").interactable);
}

TEST_F(AdsTest, RewardsReachTheModesAndAreSkippedWhenNobodyIsThere) {
    openMenu();
    run(1);
    ads().tryAction(AdsIntention::Revive, false);
    EXPECT_EQ(ads().currentAdsIntention, AdsIntention::None);

    std::vector<AdsIntention> heard;
    Seams::get().adRewarded.add(ads(), [&](AdsIntention intention) { heard.push_back(intention); });
    const std::vector asked{AdsIntention::Revive, AdsIntention::RevertAction, AdsIntention::FetchRating};
    for (const AdsIntention intention : asked) {
        AdsInitializer::requestAd(nullptr, intention);
        watchFor(3.5f);
    }
    EXPECT_EQ(heard, asked);

    // requestAd is static and can be called without an instance; it then shows the object it was
    // given.
    ads().object().destroy();
    runFrames();
    AdsInitializer::requestAd(&at("TrainingPage/AdsNotWorkingDialog"));
    EXPECT_TRUE(at("TrainingPage/AdsNotWorkingDialog").active());
}

TEST_F(AdsTest, ALevelOpenedAloneHasAdsAndAWatchedOneResumesItTwice) {
    openMenu();
    // The menu's ads object must go with its scene, so that the level has to bring its own.
    ads().object().keepAcrossScenes(false);
    Scenes::open("Level");
    run(1);
    GameManager& game = *GameManager::instance;
    game.UIManager->object().setActive(false); // Its title would pause and resume the game too.
    while (game.isPaused())
        game.ResumeGame();

    // Of these two pauses one is left after the ad: the game is still paused, and a single
    // ResumeGame frees it.
    game.PauseGame();
    game.PauseGame();
    ads().tryFetchCoin(true);
    watchFor(3.5f);
    EXPECT_EQ(stored().pesos, 50);
    EXPECT_TRUE(game.isPaused());
    game.ResumeGame();
    EXPECT_FALSE(game.isPaused());
}

TEST_F(AdsTest, TheStoredIdsAreUnscrambledAndNeverLogged) {
    // The sample was encoded for this one value; builds with another skip the check.
    if (build::adScramble == 0x01A7) {
        EXPECT_EQ(Util::decode("x4PHgseKx4jGiseMx4LHng=="), "demo-key");
    }
    std::string log;
    const Log::Subscription listener([&](const std::string& line, const std::string&, LogType) { log += line; });
    for (const std::string& binding : {std::string("{name: AdsManager}"), onSecondSdk}) {
        openMenu("pellandor", "{name: LogManager, LogManager: {logEnabled: true}}, " + binding);
        run(1);
        for (const std::string& secret : {ads().getAppidEncoded(), ads().getSecretEncoded()}) {
            EXPECT_THAT(log, testing::Not(testing::HasSubstr(secret)));
            EXPECT_THAT(log, testing::Not(testing::HasSubstr(Util::decode(secret))));
        }
    }
    Log::setEnabled(false);
    // These lines prove that logging was on. With an empty log the checks for absent ids would
    // pass for nothing.
    EXPECT_THAT(log, testing::HasSubstr("Init Success"));
    EXPECT_THAT(log, testing::HasSubstr("sdk init success"));
}

} // namespace
} // namespace korvanth
