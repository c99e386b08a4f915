#pragma once

#include "data/common/CurrencyType.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Korvalen::Brisklane {

/// A checkpoint that paid a reward.
struct CheckpointEventsData {
    Brisklane::CurrencyType CurrencyType{};
    int CurrencyChange = 0;
    int CurrencyBalance = 0;
    int RunDurationMs = 0;
    /// False for gold bars, which are paid when the run ends, and for a vault that did not fit.
    bool Credited = false;
};

/// A continue that was paid with dynamite.
struct ContinueRunEventsData {
    int DynamiteBalance = 0;
    int SaveMePrice = 0;
    int OfferSequenceNumber = 0;
    int RunDurationMs = 0;
    std::string CrashedSegmentId;
    std::string CrashedObstacleId;
    float SpeedAtCrash = 0;
    std::string LastWorldName;
};

/// One step of the offer to continue.
struct OfferEventData {
    std::string GroupId;
    std::string EventId;
    std::string OfferType;
    int OfferSequenceNumber = 0;
    std::int64_t Time = 0;
    int RunDurationMs = 0;
    bool NotOnDemandEvent = false;
    std::optional<std::string> ProviderId;
    std::string CrashedSegmentId;
    std::string CrashedObstacleId;
    float SpeedAtCrash = 0;
    std::string LastWorldName;
    std::optional<std::int64_t> GotReward;
    std::string FailReason;
};

/// An entrance to another world that the runner passed or took.
struct WorldDetourEventsData {
    std::string SourceId;
    std::string DetourId;
    bool Visited = false;
    int RunDurationMs = 0;
};

/// The stretch of a run between two continues. Durations are milliseconds.
struct PassedSegmentsData {
    int ContinueRunIndex = 0;
    int RunDuration = 0;
    std::int64_t DistanceTraveled = 0;
    std::vector<std::string> Segments;
};

/// How one level block was run. Durations are milliseconds.
struct DetailedSegmentsData {
    enum class SegmentStatus {
        Run,
        Fly,
        SavedByVideo,
        SavedFree,
        SavedByDynamites,
        SavedByPack,
        SavedByHelmet,
        SavedByInfiniteSave,
        Clipped,
        Crashed,
        GiveUp
    };

    std::string Id;
    int RunDuration = 0;
    float Speed = 0;
    SegmentStatus Status = SegmentStatus::Run;
    int NumberOfContinue = 0;
};

/// The stars earned in the robber chase. Its controller knows it as `RacoonChaseWorldController::StarReward`.
enum class StarReward { None, OneStar, TwoStar, ThreeStar };

/// One payout of the robber chase.
struct RobberFightReward {
    int Amount = 0;
    CurrencyType Currency{};
    int NewBalance = 0;
    /// Milliseconds into the run.
    int TimeFromStart = 0;
};

} // namespace Korvalen::Brisklane
