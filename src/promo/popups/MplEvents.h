#pragma once

#include "platform/analytics/BigQueryEventBuilder.h"
#include "platform/analytics/IBqEvent.h"
#include "promo/popups/MasterPopup.h"

// The pop-up scheduler's analytics events: `MplEventsPopupOpen::Create(type, id, MplData{from, to}).Post()`.
namespace Korvalen::Enterprise {

/// The change of state on which the scheduler was asked.
struct MplData {
    Json::Text FromStateName;
    Json::Text ToStateName;
    JSON_RECORD(MplData);
};

/// What came of asking the scheduler for a pop-up.
struct MplEventsPopupRequest : IBqEvent<MplEventsPopupRequest> {
    enum class ResolutionEnum {
        RequestProcessed,
        PopupAlreadyOpen,
        PopupsDisabled,
        GlobalCooldownActive,
        QueueExhausted
    };

    ResolutionEnum Resolution{};
    BqText PopupQueue;
    Enterprise::MplData MplData;
    void Post() const;
};

/// Why one pop-up could or could not open.
struct MplEventsPopupResolution : IBqEvent<MplEventsPopupResolution> {
    using ResolutionEnum = MasterPopupResolution;

    MasterPopupType PopupId{};
    ResolutionEnum Resolution{};
    BqText ExactPopupId;
    Enterprise::MplData MplData;
    void Post() const;
};

struct MplEventsPopupOpen : IBqEvent<MplEventsPopupOpen> {
    MasterPopupType PopupId{};
    BqText ExactPopupId;
    Enterprise::MplData MplData;
    void Post() const;
};

} // namespace Korvalen::Enterprise
