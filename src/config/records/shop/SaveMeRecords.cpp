/*
 * Binds the records of the offer to continue a run to their JSON keys. SaveMeBackendConfig is the
 * root: it holds the list of steps that price successive continues and points to the booster
 * record, which in turn lists the weights for the single booster. The record for unlimited
 * continues stands apart from that tree.
 */
#include "config/records/shop/SaveMeRecords.h"

#include "foundation/json/OutsideForms.h"

namespace Korvalen::Brisklane::Config {

JSON_KEYS(SaveMeStep) {
    keys.Add("wV", &SaveMeStep::WatchVideo);
    keys.AddAs<Json::Amount>("p", &SaveMeStep::Price);
    keys.Add("iap", &SaveMeStep::IapId);
}

JSON_KEYS(SaveMeBackendSingleBoosterFrequencyConfig) {
    keys.Add("b", &SaveMeBackendSingleBoosterFrequencyConfig::Booster);
    keys.AddAs<Json::Amount>("w", &SaveMeBackendSingleBoosterFrequencyConfig::Weight);
}

JSON_KEYS(SaveMeBackendBoostersConfig) {
    keys.Add("dFT", &SaveMeBackendBoostersConfig::DisableFreeText);
    keys.Add("dMB", &SaveMeBackendBoostersConfig::DisableMultipleBoosters);
    keys.Add("dSB", &SaveMeBackendBoostersConfig::DisableSingleBooster);
    keys.Add("mBC", &SaveMeBackendBoostersConfig::MultipleBoostersCombination);
    keys.Add("fMBC", &SaveMeBackendBoostersConfig::FallbackMultipleBoostersCombination);
    keys.Add("sBF", &SaveMeBackendBoostersConfig::SingleBoostersFrequency);
}

JSON_KEYS(SaveMeBackendConfig) {
    keys.Add("sMSC", &SaveMeBackendConfig::SaveMeStepsConfig);
    keys.Add("cRLT", &SaveMeBackendConfig::ContinueRunLocalizedTextEnabled);
    // The offer's countdown, which a player must read and beat with a tap: two seconds at least, a minute at most.
    keys.AddAs<Json::Within<2, 60>::TimeOrZero>("sMT", &SaveMeBackendConfig::SaveMeTimer);
    // This switch starts true, unlike the others here, so a freshly made record has the dynamites
    // disabled and the key must carry false to allow them.
    keys.Add("dSMD", &SaveMeBackendConfig::DisableSaveMeDynamites);
    // The member is optional because none means never; a 0 is a count of its own and must not be
    // treated as none.
    keys.AddAs<Json::Amount>("nOSMBT", &SaveMeBackendConfig::NumberOfSaveMeBeforeTutorial);
    // Starts null, so test it before reading any booster setting.
    keys.Add("bC", &SaveMeBackendConfig::BoostersConfig);
}

JSON_KEYS(InfiniteSaveMeIAPConfig) {
    keys.Add("iISMA", &InfiniteSaveMeIAPConfig::IsInfiniteSaveMeActive);
    keys.Add("sRA", &InfiniteSaveMeIAPConfig::ShowRemoveAds);
    keys.AddAs<Json::Signed>("rIA", &InfiniteSaveMeIAPConfig::RunIndexActivation);
    keys.AddAs<Json::Amount>("sI", &InfiniteSaveMeIAPConfig::ShowInterval);
}

} // namespace Korvalen::Brisklane::Config
