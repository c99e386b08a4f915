// A configuration file as the desktop hands it to the game, its comments stripped and its relative dates made current,
// the dates of its events' entries as their managers reckon with them, and what the live events keep of their own
// progress in the preferences: the sign-in's state and extraction's tracks.
#include "Fuzz.h"
#include "backend/config/CommonBackendConfiguration.h"
#include "config/GameBackendConfiguration.h"
#include "config/records/CascadeOfferRecords.h"
#include "config/records/DiggingEventRecords.h"
#include "config/records/ExtractionModeRecords.h"
#include "config/records/FloorIsLavaRecords.h"
#include "config/records/SevenDaysSignInRecords.h"
#include "config/records/TokenEventRecords.h"
#include "data/events/EventWindow.h"
#include "data/events/SevenDaysSignInConfig.h"
#include "data/modes/ExtractionModeLiveOps.h"
#include "desktop/plugins/RelativeDates.h"
#include "foundation/json/JSONNode.h"
#include "foundation/json/JsonSerializer.h"
#include "foundation/json/JsonValue.h"

using namespace Korvalen;

namespace {

/// What the event managers reckon with each entry's dates: never more than a refusal of that entry, even in the
/// days before its start, and never a throw.
void ReckonDates(const Brisklane::Config::GameBackendConfiguration& configuration) {
    const auto each = [](const auto& list, auto&& read) {
        if (list)
            for (const auto& entry : *list) read(entry);
    };
    const TimeSpan lead = TimeSpan::FromDays(2);
    if (configuration.Ext)
        each(configuration.Ext->TokenLiveOpsEvents, [&](const auto& entry) {
            Brisklane::EventWindow::Read(entry.StartTime, entry.EndTime, lead, entry.DurationInDays);
        });
    if (!configuration.ConfigKv || !configuration.ConfigKv->NewLiveOpsEvents) return;
    const auto& events = *configuration.ConfigKv->NewLiveOpsEvents;
    const auto withDuration = [&](const auto& entry) {
        Brisklane::EventWindow::Read(entry.StartTime, entry.EndTime, lead, entry.DurationInDays);
    };
    const auto window = [](const auto& entry) { Brisklane::EventWindow::Read(entry.StartTime, entry.EndTime); };
    each(events.DiggingEvent, withDuration);
    each(events.LiveOpsFloorIsLavaEvents, withDuration);
    each(events.CascadeOffers, withDuration);
    each(events.SevenDaysSignInReward, window);
    each(events.ExtractionModeConfig, window);
}

} // namespace

BRISKLANE_FUZZ(data, size) {
    const std::string_view text = Fuzz::Text(data, size);
    // The desktop strips a document's comments before it expands its dates, and the records read what that gives.
    // Text that is no document is expanded as it is: that must hold too, though nothing would read it.
    std::string document;
    Fuzz::Refusing([&] { document = Json::WithoutComments(text); });
    // Either side of a cycle's start.
    for (const DateTime now :
         {DateTime::FromUnixMilliseconds(1798416000000), DateTime::FromUnixMilliseconds(1800835199000)}) {
        std::string expanded;
        Fuzz::Refusing([&] { expanded = Desktop::ExpandRelativeDates(document.empty() ? text : document, now); });
        if (document.empty() || expanded.empty()) continue;
        // Each record reads the document as Deserialize would, from one parse of it.
        Fuzz::Refusing([&] {
            const Json::Value value = Json::Value::Parse(expanded);
            std::shared_ptr<Brisklane::Config::GameBackendConfiguration> configuration;
            Fuzz::Refusing([&] {
                configuration = Json::Form<std::shared_ptr<Brisklane::Config::GameBackendConfiguration>>::Read(value);
            });
            if (configuration) ReckonDates(*configuration);
            Fuzz::Refusing([&] { Json::Form<std::shared_ptr<Enterprise::CommonBackendConfiguration>>::Read(value); });
        });
    }
    Fuzz::Refusing([&] {
        if (const auto state = Brisklane::SevenDaysSignInEventState::FromJson(text))
            Brisklane::SevenDaysSignInEventState::FromJson(state->ToText());
    });
    Fuzz::Refusing([&] {
        for (const auto& track :
             Json::ReadKept<std::vector<Json::InText::Fields<Brisklane::StoredExtractionReward>>>(text, "A track"))
            Brisklane::ExtractionModeRewardState::FromStored(track, "A track");
    });
    return 0;
}
