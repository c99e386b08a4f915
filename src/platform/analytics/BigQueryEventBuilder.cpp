/*
 * Turns the slots of one event into a compact JSON envelope and routes it: first to the observer,
 * then into the open batch or straight to the sink. Builders share one Pipeline with the sink, the
 * active groups, the session id and the batch, so a change made through a static method affects
 * the events added later. Create decides whether an event is wanted, the setters fill it, and Add
 * stamps, serializes and routes it. A BigQueryEventBatch turns the routing to collecting, and
 * SendBatch turns it back.
 */
#include "platform/analytics/BigQueryEventBuilder.h"

#include "engine/core/Static.h"
#include "engine/core/text/Reported.h"
#include "foundation/json/JsonSerializer.h"
#include "foundation/util/OutsideValues.h"
#include "foundation/util/timers/TimeUtils.h"
#include "platform/native/AppPlugin.h"
#include "platform/native/plugins/AnalyticsPlugins.h"

namespace Korvalen::Enterprise {
namespace {

constexpr int32_t NotReachable = 0;
constexpr int32_t ReachableViaCarrier = 1;
constexpr int32_t ReachableViaLocalNetwork = 2;

struct Pipeline {
    IBigQueryPlugin* Sink = nullptr;
    BigQueryEventBuilder::GroupIds ActiveGroupIds;
    BigQueryEventBuilder::Observer OnAddEvent;
    // Kept for callers that ask for it; Serialize does not write it into the envelope.
    int SessionId = -1;
    bool IsBatching = false;
    std::vector<std::string> Batch;
};

Pipeline& Shared() {
    return Engine::Static<Pipeline>();
}

int32_t NetworkKind() {
    // The local network is asked about first, because the next check only tells that some network
    // is there, and that counts as carrier data.
    if (AppPlugin::IsLanOrWiFiNetworkAvailable()) return ReachableViaLocalNetwork;
    return AppPlugin::IsNetworkAvailable() ? ReachableViaCarrier : NotReachable;
}

template <class T>
void Write(Json::Writer& writer, std::string_view key, const T& value) {
    writer.Key(key);
    Json::Form<T>::Write(writer, value);
}

template <class T>
void WriteIfSet(Json::Writer& writer, std::string_view key, const std::optional<T>& value) {
    if (value) Write(writer, key, *value);
}

/// A text slot, bounded as a report is: an event may quote a stored value, a reply or a store's price, of any length.
/// It keeps no more than the reader of the events takes of a record's text, which would refuse a longer one whole.
void WriteText(Json::Writer& writer, std::string_view key, const Json::Text& text) {
    // Returns before the key is written: a key with no value after it would break the JSON object.
    if (!text) return;
    writer.Key(key);
    Json::Form<std::string>::Write(writer, Engine::Reported(*text, Outside::MostBytesOfAText));
}

} // namespace

// Serialize writes the same keys by hand, so that it can bound the texts. A key that is added or
// renamed here has to change there too.
JSON_KEYS(BigQueryEventData) {
    keys.Add("gid", &BigQueryEventData::GroupId);
    keys.Add("eid", &BigQueryEventData::EventId);
    keys.AddAs<Json::Signed>("res", &BigQueryEventData::Elapsedtime);
    keys.Add("p1", &BigQueryEventData::P1);
    keys.Add("p2", &BigQueryEventData::P2);
    keys.AddAs<Json::Signed>("p3", &BigQueryEventData::P3);
    keys.AddAs<Json::Signed>("p4", &BigQueryEventData::P4);
    keys.Add("p5", &BigQueryEventData::P5);
    keys.Add("data", &BigQueryEventData::Data);
    keys.AddAs<Json::Signed>("wifi", &BigQueryEventData::Wifi);
    keys.AddAs<Json::Signed>("rts", &BigQueryEventData::Timestamp);
    keys.AddAs<Json::Signed>("rtzo", &BigQueryEventData::TimezomeOffset);
    keys.Add("oDE", &BigQueryEventData::OnDemand);
    keys.Add("immediate", &BigQueryEventData::Immediate);
}

BigQueryEventBuilder BigQueryEventBuilder::Create(std::string_view groupId, std::string_view eventId, bool notOnDemand,
                                                  bool immediate) {
    // The empty builder has `_isWanted` false: the chained setters still work on it, and Add
    // returns at once. A forced event skips the lookup.
    if (!notOnDemand && !IsGroupActive(groupId)) return {};
    return BigQueryEventBuilder({.GroupId = std::string(groupId),
                                 .EventId = std::string(eventId),
                                 .OnDemand = !notOnDemand,
                                 .Immediate = immediate});
}

BigQueryEventBuilder::GroupIds& BigQueryEventBuilder::ActiveGroupIds() {
    return Shared().ActiveGroupIds;
}

void BigQueryEventBuilder::SetBigQueryPlugin(IBigQueryPlugin* sink) {
    Shared().Sink = sink;
}

void BigQueryEventBuilder::SetSessionId(int sessionId) {
    Shared().SessionId = sessionId;
}

int BigQueryEventBuilder::SessionId() {
    return Shared().SessionId;
}

BigQueryEventBuilder::Observer& BigQueryEventBuilder::OnAddEvent() {
    return Shared().OnAddEvent;
}

void BigQueryEventBuilder::Add() {
    if (!_isWanted) return;

    _data.Wifi = NetworkKind();
    _data.Timestamp = TimeUtils::CurrentTimeMillis();
    // Seconds become milliseconds: two hours east is 7200 s, stored as 7200000, and even a 14-hour
    // offset fits in 32 bits.
    _data.TimezomeOffset = TimeUtils::CurrentTimeZoneOffsetSeconds() * 1000;
    // Has to follow the three stamps above, since Serialize reads them from `_data`.
    std::string envelope = Serialize();

    Pipeline& pipeline = Shared();
    // The observer goes first because the batch takes the string by move. It also sees events that
    // are then dropped for want of a sink.
    if (pipeline.OnAddEvent) pipeline.OnAddEvent(envelope);
    // The sink does not matter yet while collecting; SendBatch looks at the one that is set when
    // the batch ends.
    if (pipeline.IsBatching) {
        pipeline.Batch.push_back(std::move(envelope));
    } else if (pipeline.Sink) {
        pipeline.Sink->AddEvent(envelope);
    }
}

std::string BigQueryEventBuilder::Serialize() const {
    Json::Writer writer;
    writer.BeginObject();
    // The group and event always have a key, null where unset.
    if (_data.GroupId)
        WriteText(writer, "gid", _data.GroupId);
    else
        Write(writer, "gid", _data.GroupId);
    if (_data.EventId)
        WriteText(writer, "eid", _data.EventId);
    else
        Write(writer, "eid", _data.EventId);
    WriteIfSet(writer, "res", _data.Elapsedtime);
    WriteText(writer, "p1", _data.P1);
    WriteText(writer, "p2", _data.P2);
    WriteIfSet(writer, "p3", _data.P3);
    WriteIfSet(writer, "p4", _data.P4);
    WriteText(writer, "p5", _data.P5);
    WriteText(writer, "data", _data.Data);
    Write(writer, "wifi", _data.Wifi);
    Write(writer, "rts", _data.Timestamp);
    Write(writer, "rtzo", _data.TimezomeOffset);
    Write(writer, "oDE", _data.OnDemand);
    Write(writer, "immediate", _data.Immediate);
    writer.EndObject();
    return writer.Text();
}

void BigQueryEventBuilder::SendBatch() {
    Pipeline& pipeline = Shared();
    // The flag and the list are reset before the sink is called, so an event added during that
    // call takes the direct path and leaves the list being sent alone. Without a sink the
    // collected events are discarded.
    pipeline.IsBatching = false;
    const auto batch = std::exchange(pipeline.Batch, {});
    if (!batch.empty() && pipeline.Sink) pipeline.Sink->AddEvents(batch);
}

BigQueryEventBatch::BigQueryEventBatch() {
    // This is a flag and not a count: of two overlapping batches, the first to end sends what both
    // collected.
    Shared().IsBatching = true;
}

} // namespace Korvalen::Enterprise
