/*
 * Builds the analytics events about legacy preferences and holds them in two queues until `Start`
 * opens the gate. Both report functions queue first and then try to flush, so an event made before
 * `Start` waits, and a later one leaves within the same call.
 */
#include "backend/persistence/MigrationPreferencesAnalytics.h"

#include "engine/core/Enum.h"
#include "engine/core/Static.h"
#include "platform/analytics/BigQueryEventBuilder.h"

#include <functional>
#include <utility>
#include <vector>

namespace Korvalen::Enterprise::MigrationPreferencesAnalytics {
namespace {

using Reports = std::vector<BigQueryEventBuilder>;

struct State {
    bool AnalyticsInitialized = false;
    Reports MissingFieldQueue;
    Reports CastFailQueue;
};

BigQueryEventBuilder CreateEvent(const char* eventId, MigrationPreferenceType type, const std::string& key) {
    return BigQueryEventBuilder::Create("preferences-migration", eventId, true)
        .SetP1(Engine::EnumName(type))
        .SetP2(key);
}

// The exchange empties the queue before the first `Add`, so a report that throws is dropped rather
// than tried again, and one queued meanwhile lands in the new vector, not in the one being walked.
void Send(Reports& queue) {
    for (BigQueryEventBuilder& report : std::exchange(queue, {})) {
        try {
            report.Add();
        } catch (const std::exception&) {
            // A report is not worth failing the preference access that caused it.
        }
    }
}

void SendQueued() {
    State& state = Engine::Static<State>();
    if (!state.AnalyticsInitialized) return;
    Send(state.MissingFieldQueue);
    Send(state.CastFailQueue);
}

} // namespace

void Start() {
    // Must be set before the flush, which otherwise returns at once.
    Engine::Static<State>().AnalyticsInitialized = true;
    SendQueued();
}

void ReportMissingPreference(MigrationPreferenceType type, const std::string& key, MigrationActionType action,
                             bool allowMigration) {
    Engine::Static<State>().MissingFieldQueue.push_back(
        CreateEvent("fail", type, key).SetP3(allowMigration ? 1 : 0).SetP5(Engine::EnumName(action)));
    SendQueued();
}

void ReportCastFailure(MigrationPreferenceType type, const std::string& key, const std::string& error) {
    Engine::Static<State>().CastFailQueue.push_back(CreateEvent("cast-fail", type, key).SetP4(1).SetP5(error));
    SendQueued();
}

} // namespace Korvalen::Enterprise::MigrationPreferencesAnalytics
