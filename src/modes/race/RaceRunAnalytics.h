#pragma once

#include "data/run/RaceData.h"
#include "foundation/json/JSONNode.h"
#include "modes/RunKindAnalytics.h"
#include "platform/analytics/BigQueryEventBuilder.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Korvalen::Brisklane {

/// What the race-like runs report alike: the boosters that they started with, how long they took, and the events of
/// the "race" group, which the races and the daily contest's runs share.
namespace RaceAnalytics {
using Boosters = std::vector<std::string>;
enum class BoosterDetail { PickedUpOnly, All };

/// An event of the group, for the player's character.
BigQueryEventBuilder Event(std::string_view eventId, const std::string& charId, const JSONNode& data);
/// The boosters at the start and, for a finish, how many of each kind were picked up (and, in full, filled up and
/// set off).
void AddBoosters(JSONClass& data, const Boosters& atStart, const std::vector<BoosterData>& collected = {},
                 BoosterDetail detail = BoosterDetail::All);
std::vector<std::string> BoostersAtStart(const RaceData& race);
bool HasFinished(const RaceData& race);
/// The player's time once finished, else the time so far.
int DurationMs(const RaceData& race);
/// Retries count from the first start.
int Attempt(const RaceData& race);
} // namespace RaceAnalytics

/// A race's start and finish; a pause reports the finish so far.
class RaceRunAnalytics : public RunKindAnalytics {
public:
    void OnEnter(RunnerAnalytics& analytics, const RunnerStateData& run) const override;
    void OnPause(RunnerAnalytics& analytics, RunnerStateData& run) const override;
    void OnExit(RunnerAnalytics& analytics, RunnerStateData& run) const override;

    static void RaceStartedAnalytics(RunnerAnalytics& analytics, const RunnerStateData& run);
    static void RaceFinishAnalytics(RunnerAnalytics& analytics, const RunnerStateData& run);

    static void TrackRaceStart(const std::string& charId, const std::string& trackId, float percent,
                               const std::string& startPoint, const RaceAnalytics::Boosters& boosters);
    /// `o1p` and `o2p` are the opponents' times in milliseconds, or -1.
    static void TrackRaceFinish(int durationMs, const std::string& charId, int trackId, std::optional<int> position,
                                float percent, const std::string& finishType, int numOfCrashes, int o1p, int o2p,
                                const RaceAnalytics::Boosters& boosters,
                                const std::vector<BoosterData>& boostersCollected);
};

} // namespace Korvalen::Brisklane
