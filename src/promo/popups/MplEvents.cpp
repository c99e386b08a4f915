/*
 * Builds and adds the pop-up scheduler's analytics events. Each Post starts from CreateEvent,
 * which attaches the state change as JSON, then fills the text slots: P1 the pop-up's type, P2 the
 * outcome, P5 the queue or the exact id, as far as the event has them.
 */
#include "promo/popups/MplEvents.h"

#include "foundation/json/JsonSerializer.h"

#include <array>

namespace Korvalen::Enterprise {
namespace {

// These tables are indexed by enum value, so their order must follow the enums' declarations:
// RequestTexts[3] is globalCooldownActive because GlobalCooldownActive has the value 3.
constexpr std::array PopupIdTexts{"interstitial", "autoNews", "rateThisApp", "userSupport",
                                  "iap",          "liveops",  "gameSpecific"};
constexpr std::array RequestTexts{"requestProcessed", "popupAlreadyOpen", "popupsDisabled", "globalCooldownActive",
                                  "queueExhausted"};
constexpr std::array ResolutionTexts{"gameCriteria",        "noFill",    "offline", "sceneTransition", "paidUser",
                                     "adsNotEnabled",       "timeLimit", "canOpen", "noData",          "alreadyShowing",
                                     "notAllowedTransition"};

// An enum value past the end of the table makes at() throw std::out_of_range instead of reading
// beyond it.
const char* TextOf(auto value, const auto& texts) {
    return texts.at(static_cast<std::size_t>(value));
}

BigQueryEventBuilder CreateEvent(std::string_view eventId, const MplData& data) {
    return BigQueryEventBuilder::Create("mpl-events", eventId).SetCustomData(Json::Serialize(data));
}

} // namespace

JSON_KEYS(MplData) {
    keys.Add("fromStateName", &MplData::FromStateName);
    keys.Add("toStateName", &MplData::ToStateName);
}

void MplEventsPopupRequest::Post() const {
    CreateEvent("popup-request", MplData).SetP2(TextOf(Resolution, RequestTexts)).SetP5(PopupQueue).Add();
}

void MplEventsPopupResolution::Post() const {
    CreateEvent("popup-resolution", MplData)
        .SetP1(TextOf(PopupId, PopupIdTexts))
        .SetP2(TextOf(Resolution, ResolutionTexts))
        .SetP5(ExactPopupId)
        .Add();
}

void MplEventsPopupOpen::Post() const {
    CreateEvent("popup-open", MplData).SetP1(TextOf(PopupId, PopupIdTexts)).SetP5(ExactPopupId).Add();
}

} // namespace Korvalen::Enterprise
