// What a rewarded ad is watched for.
#pragma once

namespace korvanth {

enum class AdsIntention { None, FetchCoin, RevertAction, Revive, SheepBossModeRevive, FetchRating };

} // namespace korvanth
