/*
 * Binds the fields of the performance payloads to the short keys they have in JSON. The events
 * serialize these records into their "data" slot. Whole numbers are bound through Json::Signed and
 * fractions through Json::Finite, while texts, flags and lists use their default form. A field
 * without a line here is not part of the payload.
 */
#include "platform/analytics/PerformancePayloads.h"

#include "foundation/json/OutsideForms.h"

namespace Korvalen::Enterprise {

JSON_KEYS(PerformanceData) {
    keys.Add("bT", &PerformanceData::BT);
    // JSON has no notation for NaN or infinity, which a computed average or deviation can become,
    // so the fractions have a form of their own.
    keys.AddAs<Json::Finite>("a", &PerformanceData::A);
    keys.AddAs<Json::Signed>("sC", &PerformanceData::SC);
    keys.AddAs<Json::Finite>("m", &PerformanceData::M);
    keys.AddAs<Json::Finite>("hLc30", &PerformanceData::HLc30);
    keys.AddAs<Json::Finite>("hLc70", &PerformanceData::HLc70);
    keys.AddAs<Json::Finite>("sD", &PerformanceData::SD);
    keys.Add("qS", &PerformanceData::QS);
    keys.Add("oV", &PerformanceData::OV);
    keys.Add("bN", &PerformanceData::BN);
    keys.Add("dM", &PerformanceData::DM);
}

JSON_KEYS(AppLoadingPerformanceData) {
    // Brings in the eleven shared keys, from "bT" to "dM"; without this line only "iFl" would
    // remain.
    keys.Inherit<PerformanceData>();
    keys.Add("iFl", &AppLoadingPerformanceData::IFl);
}

JSON_KEYS(StatePerformanceData) {
    keys.Inherit<PerformanceData>();
    keys.AddAs<Json::Signed>("rSs", &StatePerformanceData::RSs);
    keys.AddAs<Json::Signed>("vSs", &StatePerformanceData::VSs);
    keys.AddAs<Json::Signed>("sFm", &StatePerformanceData::SFm);
    // Can be -1, so a reader must not take this key for an unsigned number.
    keys.AddAs<Json::Signed>("sWi", &StatePerformanceData::SWi);
}

JSON_KEYS(ProcessorInfoData) {
    keys.Add("pUa", &ProcessorInfoData::PUa);
    keys.AddAs<Json::Signed>("pMi", &ProcessorInfoData::PMi);
    keys.AddAs<Json::Signed>("pMf", &ProcessorInfoData::PMf);
    // The core id and the cluster id below can both be -1.
    keys.AddAs<Json::Signed>("pCo", &ProcessorInfoData::PCo);
    keys.AddAs<Json::Signed>("pCl", &ProcessorInfoData::PCl);
}

JSON_KEYS(DeviceInfoData) {
    // The same key as in PerformanceData, bound again because this record does not inherit from
    // it.
    keys.Add("dM", &DeviceInfoData::DM);
    keys.AddAs<Json::Signed>("sW", &DeviceInfoData::SW);
    keys.AddAs<Json::Signed>("sH", &DeviceInfoData::SH);
    keys.AddAs<Json::Finite>("sDp", &DeviceInfoData::SDp);
    keys.Add("pT", &DeviceInfoData::PT);
    keys.AddAs<Json::Signed>("pC", &DeviceInfoData::PC);
    keys.AddAs<Json::Signed>("pF", &DeviceInfoData::PF);
    keys.AddAs<Json::Signed>("sMs", &DeviceInfoData::SMs);
    keys.Add("gDn", &DeviceInfoData::GDn);
    keys.Add("gDv", &DeviceInfoData::GDv);
    keys.Add("gDt", &DeviceInfoData::GDt);
    keys.AddAs<Json::Signed>("gMs", &DeviceInfoData::GMs);
    keys.Add("gMt", &DeviceInfoData::GMt);
    keys.AddAs<Json::Signed>("gSl", &DeviceInfoData::GSl);
    keys.AddAs<Json::Signed>("mTs", &DeviceInfoData::MTs);
    keys.Add("sI", &DeviceInfoData::SI);
    keys.AddAs<Json::Signed>("wS", &DeviceInfoData::WS);
    keys.Add("sOc", &DeviceInfoData::SOc);
    // A list of ProcessorInfoData records, each written with the keys bound above.
    keys.Add("pA", &DeviceInfoData::PA);
    keys.Add("gLe", &DeviceInfoData::GLe);
}

JSON_KEYS(ErrorData) {
    keys.Add("errorString", &ErrorData::ErrorString);
}

} // namespace Korvalen::Enterprise
