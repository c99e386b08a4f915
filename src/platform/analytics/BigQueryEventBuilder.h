#pragma once

#include "foundation/Enterprise.h"
#include "foundation/json/JsonRecord.h"

#include <cstdint>
#include <functional>
#include <set>
#include <string_view>

namespace Korvalen::Enterprise {

class IBigQueryPlugin;

/// One analytics event. Absent values are left out of the envelope.
struct BigQueryEventData {
    Json::Text GroupId;
    Json::Text EventId;
    /// An elapsed time, or a result number that the event chooses.
    std::optional<int64_t> Elapsedtime;
    Json::Text P1;
    Json::Text P2;
    std::optional<int64_t> P3;
    std::optional<int64_t> P4;
    Json::Text P5;
    Json::Text Data;
    /// 0 offline, 1 carrier data, 2 local network.
    int32_t Wifi = 0;
    /// Unix milliseconds.
    int64_t Timestamp = 0;
    /// Milliseconds east of UTC.
    int32_t TimezomeOffset = 0;
    /// False when the event was forced.
    bool OnDemand = false;
    bool Immediate = false;

    JSON_RECORD(BigQueryEventData);
};

/// A text slot of an event: any kind of string, or `std::nullopt` to leave the key out.
struct BqText {
    BqText() = default;
    BqText(std::nullopt_t) {}
    BqText(const char* text) : Value(text) {}
    BqText(std::string_view text) : Value(text) {}
    BqText(std::string text) : Value(std::move(text)) {}
    BqText(Json::Text text) : Value(std::move(text)) {}

    Json::Text Value;
};

/// Builds one analytics event and hands it to the native sink. Main thread only.
///
///     BigQueryEventBuilder::Create("shop", "open").SetP1(source).SetP3(balance).Add();
///
/// An event of a group that the backend has not activated is dropped, unless `notOnDemand` forces it.
class BigQueryEventBuilder {
public:
    using GroupIds = std::set<std::string, std::less<>>;
    using Observer = std::function<void(const std::string& envelope)>;

    static BigQueryEventBuilder Create(std::string_view groupId, std::string_view eventId, bool notOnDemand = false,
                                       bool immediate = false);

    static GroupIds& ActiveGroupIds();
    static bool IsGroupActive(std::string_view groupId) { return ActiveGroupIds().contains(groupId); }
    /// Events added while there is no sink are dropped.
    static void SetBigQueryPlugin(IBigQueryPlugin* sink);
    static void SetSessionId(int sessionId);
    static int SessionId();
    /// Sees each envelope before it is sent.
    static Observer& OnAddEvent();
    /// Sends what a `BigQueryEventBatch` has collected and goes back to sending events one by one.
    static void SendBatch();

    BigQueryEventBuilder() = default;
    explicit BigQueryEventBuilder(BigQueryEventData data) : _data(std::move(data)), _isWanted(true) {}

    BigQueryEventBuilder& SetElapsedTime(std::optional<int64_t> value) { return Set(_data.Elapsedtime, value); }
    BigQueryEventBuilder& SetP1(BqText text) { return Set(_data.P1, std::move(text.Value)); }
    BigQueryEventBuilder& SetP2(BqText text) { return Set(_data.P2, std::move(text.Value)); }
    BigQueryEventBuilder& SetP3(std::optional<int64_t> value) { return Set(_data.P3, value); }
    BigQueryEventBuilder& SetP4(std::optional<int64_t> value) { return Set(_data.P4, value); }
    BigQueryEventBuilder& SetP5(BqText text) { return Set(_data.P5, std::move(text.Value)); }
    BigQueryEventBuilder& SetCustomData(BqText text) { return Set(_data.Data, std::move(text.Value)); }
    BigQueryEventBuilder& SetGroupId(BqText text) { return Set(_data.GroupId, std::move(text.Value)); }
    BigQueryEventBuilder& SetEventId(BqText text) { return Set(_data.EventId, std::move(text.Value)); }
    BigQueryEventBuilder& SetOnDemand(bool onDemand) { return Set(_data.OnDemand, onDemand); }
    BigQueryEventBuilder& SetImmediate(bool immediate) { return Set(_data.Immediate, immediate); }
    /// `Add` overwrites these three; they matter only to `Serialize`.
    BigQueryEventBuilder& SetNetwork(int32_t network) { return Set(_data.Wifi, network); }
    BigQueryEventBuilder& SetTime(int64_t timestamp) { return Set(_data.Timestamp, timestamp); }
    BigQueryEventBuilder& SetTimeZoneOffset(int32_t offsetMs) { return Set(_data.TimezomeOffset, offsetMs); }

    /// Stamps the event with the network kind and the time, and sends it.
    void Add();
    /// The envelope: one compact JSON object.
    std::string Serialize() const;

private:
    template <class Field>
    BigQueryEventBuilder& Set(Field& field, Field value) {
        field = std::move(value);
        return *this;
    }

    BigQueryEventData _data;
    bool _isWanted = false;
};

/// Collects the events that are added during its life and sends them together.
class BigQueryEventBatch {
public:
    BigQueryEventBatch();
    BigQueryEventBatch(const BigQueryEventBatch&) = delete;
    BigQueryEventBatch& operator=(const BigQueryEventBatch&) = delete;
    ~BigQueryEventBatch() noexcept(false) { BigQueryEventBuilder::SendBatch(); }
};

} // namespace Korvalen::Enterprise
