/*
 * Turns the developer menu's choices into a mock cascade offer and hands it to the offer manager
 * in a config document of its own. The setters store a choice and rebuild the label texts;
 * starting an offer joins the chosen type's id, the chosen preset's deals and a window that begins
 * now. The two TryUpdate methods instead edit the running offer's config in place, so they act
 * only while the manager is enabled. The labels are plain strings that change only when
 * UpdateDebugLabels runs, which is why the changing methods end with it.
 */
#include "devmenu/debug/controllers/CascadeOfferDebugController.h"

#include "config/records/CascadeOfferRecords.h"
#include "data/events/CascadeOfferConfig.h"
#include "devmenu/debug/controllers/DebugControllerSupport.h"
#include "engine/assets/Assets.h"
#include "engine/core/Enum.h"
#include "engine/core/Error.h"
#include "events/cascade/CascadeOfferManager.h"
#include "foundation/json/OutsideForms.h"

namespace Korvalen::Brisklane {

// UpdateDebugLabels prints the preset through Engine::EnumName, so a preset added to the enum
// belongs in this list too.
DESCRIBE_ENUM(CascadeOfferDealsPreset, None, DbgCascadeOfferDealsA, DbgCascadeOfferDealsB, DbgCascadeOfferDealsC,
              DbgCascadeOfferDealsD, DbgCascadeOfferDealsXmas, COUNT);

using namespace DebugControllers;

// None and COUNT have no entry: a lookup with at() throws for them, while find() gives end().
const std::map<CascadeOfferType, std::string>& CascadeOffersTypeRepo::Types() {
    static const std::map<CascadeOfferType, std::string> types{
        {CascadeOfferType::reward_track, "reward-track"},
        {CascadeOfferType::xmas_reward_track, "xmas-reward-track"},
    };
    return types;
}

const std::map<CascadeOfferDealsPreset, std::string>& CascadeOfferDealsPresetsRepo::Presets() {
    using P = CascadeOfferDealsPreset;
    // The content check walks this map as well, so a preset added here also has its record
    // checked.
    static const std::map<P, std::string> presets{
        {P::DbgCascadeOfferDealsA, "Debug/CascadeOffers/Deals/DbgCascadeOfferDealsA"},
        {P::DbgCascadeOfferDealsB, "Debug/CascadeOffers/Deals/DbgCascadeOfferDealsB"},
        {P::DbgCascadeOfferDealsC, "Debug/CascadeOffers/Deals/DbgCascadeOfferDealsC"},
        {P::DbgCascadeOfferDealsD, "Debug/CascadeOffers/Deals/DbgCascadeOfferDealsD"},
        {P::DbgCascadeOfferDealsXmas, "Debug/CascadeOffers/Deals/DbgCascadeOfferDealsXmas"},
    };
    return presets;
}

CascadeOfferDebugController::CascadeOfferDebugController(Brisklane::CascadeOfferManager& cascadeOfferManager)
    : CascadeOfferManager(cascadeOfferManager) {}

void CascadeOfferDebugController::SetCascadeOfferSlider(int value) {
    // The cast takes any number: 1 selects xmas_reward_track, while 2 gives COUNT, which has no
    // id. Such a value shows an empty id in the label and makes GetCascadeOfferConfig throw.
    SelectedCascadeOfferType = static_cast<CascadeOfferType>(value);
    UpdateDebugLabels();
}

void CascadeOfferDebugController::SetCascadeOfferDealsPresetSlider(int value) {
    SelectedCascadeOfferDealsPreset = static_cast<CascadeOfferDealsPreset>(value);
    UpdateDebugLabels();
}

Config::LiveOpsCascadeOffer CascadeOfferDebugController::GetCascadeOfferDealsPreset() const {
    // Throws std::out_of_range for a preset without a path, before anything is loaded.
    const std::string& path = CascadeOfferDealsPresetsRepo::Presets().at(SelectedCascadeOfferDealsPreset);
    const Engine::TextAsset* text = Engine::Assets::Load<Engine::TextAsset>(path);
    if (!text) throw Engine::InvalidOperationError("No cascade offer deals at " + path);
    return Json::ReadContent<Config::LiveOpsCascadeOffer>(*text);
}

Config::LiveOpsCascadeOffer CascadeOfferDebugController::GetCascadeOfferConfig() const {
    // Only the deals and the index where their cycle starts come from the preset; any id, times or
    // duration in its record are ignored.
    const Config::LiveOpsCascadeOffer preset = GetCascadeOfferDealsPreset();
    Config::LiveOpsCascadeOffer offer;
    offer.Id = CascadeOffersTypeRepo::Types().at(SelectedCascadeOfferType);
    offer.StartTime = NowMilliseconds();
    // The slider sets both the window and the duration: at 3 the offer ends three days from now
    // and DurationInDays is 3.
    offer.EndTime = DaysFromNowMilliseconds(DurationValueSlider);
    offer.DurationInDays = DurationValueSlider;
    offer.Deals = preset.Deals;
    offer.CycleStartDealIndex = preset.CycleStartDealIndex;
    return offer;
}

void CascadeOfferDebugController::EnableSelectedOffer() {
    Config::GameBackendConfiguration document = DocumentWithLiveOps();
    // The document's deals list starts out unset; Items creates it so that the offer can be
    // appended.
    Items(document.ConfigKv->NewLiveOpsEvents->CascadeOffers).push_back(GetCascadeOfferConfig());
    CascadeOfferManager.OnGridUpdate(document);
    UpdateDebugLabels();
}

void CascadeOfferDebugController::TryUpdateDuration() {
    if (!CascadeOfferManager.Enabled()) return;
    // The slider's 3 becomes the text "3", which parses as three days. Only Duration changes; the
    // end time stays as it was.
    CascadeOfferManager.CascadeOfferConfig()->Duration = TryParseTime(std::to_string(DurationValueSlider));
    UpdateDebugLabels();
}

void CascadeOfferDebugController::TryUpdateEndTime() {
    if (!CascadeOfferManager.Enabled()) return;
    // Counts from this call, not from the former end: with 5, an offer that had days left ends in
    // five minutes.
    CascadeOfferManager.CascadeOfferConfig()->EndTime = EventTime::Now() + TimeSpan::FromMinutes(ForceEndTimeInMinutes);
    UpdateDebugLabels();
}

std::optional<TimeSpan> CascadeOfferDebugController::TryParseTime(const std::string& text) {
    return TimeSpan::TryParse(text);
}

void CascadeOfferDebugController::DeleteCachedData() {
    DeleteFilesIn(Brisklane::CascadeOfferManager::CachePath());
}

void CascadeOfferDebugController::UpdateDebugLabels() {
    // Uses find rather than at, so that a selection without an id still yields a label instead of
    // an exception.
    const auto type = CascadeOffersTypeRepo::Types().find(SelectedCascadeOfferType);
    CascadeOfferLabel = "Cascade Offer: " + (type != CascadeOffersTypeRepo::Types().end() ? type->second : "");
    CascadeOfferDealsLabel = "Cascade Offer Deals: " + Engine::EnumName(SelectedCascadeOfferDealsPreset);
    // Enabled is asked first because the config is dereferenced right after.
    EndTimeLabel = CascadeOfferManager.Enabled()
                       ? "End Time: " + CascadeOfferManager.CascadeOfferConfig()->EndTime.Time().ToString()
                       : Grey("End Time: -");
}

} // namespace Korvalen::Brisklane
