#pragma once

// These are stored by value, so they are only ever appended to.
namespace Korvalen::Brisklane {

enum class DailyContestType { TimeTrial, Survival };

/// What a rewarded video was watched for.
enum class VideoType { Vault, Character, Yard, DoubleBars, DailyContest, ContinueRun, StartWithPowerup, BoostOffer };

} // namespace Korvalen::Brisklane
