#pragma once

#include "foundation/json/JSONNode.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Korvalen::Brisklane {

/// A record that an analytics event can carry as its custom data.
struct IJsonConvertableData {
    virtual ~IJsonConvertableData() = default;
    virtual JSONClass ToJson() const = 0;
};

/// An analytics event that is kept until it can be sent. Parameters without a value are left out.
struct AnalyticsEvent {
    AnalyticsEvent(std::string groupId, std::string eventId, bool forceActive = false);

    std::string GroupId;
    std::string EventId;
    /// Sent even while its group is switched off.
    bool ForceActive;
    std::optional<std::int64_t> ElapsedTime;
    std::optional<std::string> P1;
    std::optional<std::string> P2;
    std::optional<std::int64_t> P3;
    std::optional<std::int64_t> P4;
    std::optional<std::string> P5;
    /// Takes precedence over `CustomDataString`.
    std::shared_ptr<const IJsonConvertableData> CustomData;
    std::string CustomDataString;

    AnalyticsEvent& SetElapsedTime(std::optional<std::int64_t> value) { return Set(ElapsedTime, value); }
    AnalyticsEvent& SetP1(std::optional<std::string> value) { return Set(P1, value); }
    AnalyticsEvent& SetP2(std::optional<std::string> value) { return Set(P2, value); }
    AnalyticsEvent& SetP3(std::optional<std::int64_t> value) { return Set(P3, value); }
    AnalyticsEvent& SetP4(std::optional<std::int64_t> value) { return Set(P4, value); }
    AnalyticsEvent& SetP5(std::optional<std::string> value) { return Set(P5, value); }
    AnalyticsEvent& SetCustomData(std::shared_ptr<const IJsonConvertableData> value) { return Set(CustomData, value); }
    AnalyticsEvent& SetCustomData(std::string value) { return Set(CustomDataString, value); }

private:
    template <class T>
    AnalyticsEvent& Set(T& field, T& value) {
        field = std::move(value);
        return *this;
    }
};

struct AnalyticsBossFightData : IJsonConvertableData {
    int ObstaclesSpawned = 0;
    int BombsSpawned = 0;
    int BombsShot = 0;

    JSONClass ToJson() const override;
};

struct AnalyticsMissionData : IJsonConvertableData {
    std::string Category;
    std::string Type;

    JSONClass ToJson() const override;
};

} // namespace Korvalen::Brisklane
