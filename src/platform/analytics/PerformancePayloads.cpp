#include "platform/analytics/PerformancePayloads.h"

#include "foundation/json/JsonSerializer.h"

namespace Korvalen::Enterprise {

JSON_KEYS(PerformanceData) {
    keys.Add("bT", &PerformanceData::BT);
    keys.Add("a", &PerformanceData::A);
    keys.Add("sC", &PerformanceData::SC);
    keys.Add("m", &PerformanceData::M);
    keys.Add("hLc30", &PerformanceData::HLc30);
    keys.Add("hLc70", &PerformanceData::HLc70);
    keys.Add("sD", &PerformanceData::SD);
    keys.Add("qS", &PerformanceData::QS);
    keys.Add("oV", &PerformanceData::OV);
    keys.Add("bN", &PerformanceData::BN);
    keys.Add("dM", &PerformanceData::DM);
}

JSON_KEYS(AppLoadingPerformanceData) {
    keys.Inherit<PerformanceData>();
    keys.Add("iFl", &AppLoadingPerformanceData::IFl);
}

JSON_KEYS(StatePerformanceData) {
    keys.Inherit<PerformanceData>();
    keys.Add("rSs", &StatePerformanceData::RSs);
    keys.Add("vSs", &StatePerformanceData::VSs);
    keys.Add("sFm", &StatePerformanceData::SFm);
    keys.Add("sWi", &StatePerformanceData::SWi);
}

JSON_KEYS(ProcessorInfoData) {
    keys.Add("pUa", &ProcessorInfoData::PUa);
    keys.Add("pMi", &ProcessorInfoData::PMi);
    keys.Add("pMf", &ProcessorInfoData::PMf);
    keys.Add("pCo", &ProcessorInfoData::PCo);
    keys.Add("pCl", &ProcessorInfoData::PCl);
}

JSON_KEYS(DeviceInfoData) {
    keys.Add("dM", &DeviceInfoData::DM);
    keys.Add("sW", &DeviceInfoData::SW);
    keys.Add("sH", &DeviceInfoData::SH);
    keys.Add("sDp", &DeviceInfoData::SDp);
    keys.Add("pT", &DeviceInfoData::PT);
    keys.Add("pC", &DeviceInfoData::PC);
    keys.Add("pF", &DeviceInfoData::PF);
    keys.Add("sMs", &DeviceInfoData::SMs);
    keys.Add("gDn", &DeviceInfoData::GDn);
    keys.Add("gDv", &DeviceInfoData::GDv);
    keys.Add("gDt", &DeviceInfoData::GDt);
    keys.Add("gMs", &DeviceInfoData::GMs);
    keys.Add("gMt", &DeviceInfoData::GMt);
    keys.Add("gSl", &DeviceInfoData::GSl);
    keys.Add("mTs", &DeviceInfoData::MTs);
    keys.Add("sI", &DeviceInfoData::SI);
    keys.Add("wS", &DeviceInfoData::WS);
    keys.Add("sOc", &DeviceInfoData::SOc);
    keys.Add("pA", &DeviceInfoData::PA);
    keys.Add("gLe", &DeviceInfoData::GLe);
}

JSON_KEYS(ErrorData) {
    keys.Add("errorString", &ErrorData::ErrorString);
}

} // namespace Korvalen::Enterprise
