#pragma once

#include "foundation/Enterprise.h"
#include "foundation/json/JsonRecord.h"

#include <cstdint>

namespace Korvalen::Enterprise {

/// The timing figures that all performance events share, in milliseconds. Fields are named after their short keys.
struct PerformanceData {
    Json::Text BT;    ///< Build type.
    double A = 0;     ///< Average.
    int64_t SC = 0;   ///< Sample count.
    double M = 0;     ///< Median.
    double HLc30 = 0; ///< Percentage of frames more than 30 % above the average.
    double HLc70 = 0; ///< Percentage of frames more than 70 % above the average.
    double SD = 0;    ///< Standard deviation.
    Json::Text QS;    ///< Quality setting.
    Json::Text OV;    ///< Operating system.
    Json::Text BN;    ///< App version.
    Json::Text DM;    ///< Device model.

    JSON_RECORD(PerformanceData);
};

struct AppLoadingPerformanceData : PerformanceData {
    bool IFl = false; ///< This is the app's first launch.

    JSON_RECORD(AppLoadingPerformanceData);
};

struct StatePerformanceData : PerformanceData {
    int64_t RSs = 0; ///< Peak resident plus swapped memory, MiB.
    int64_t VSs = 0; ///< Peak virtual size, MiB.
    int64_t SFm = 0; ///< Lowest available system memory, MiB.
    int64_t SWi = 0; ///< Swap-in rate in KiB a second, or -1.

    JSON_RECORD(StatePerformanceData);
};

struct ProcessorInfoData {
    Json::Text PUa;  ///< Micro-architecture.
    int64_t PMi = 0; ///< Main ID register.
    int64_t PMf = 0; ///< Maximum frequency.
    int64_t PCo = 0; ///< Core id, or -1.
    int64_t PCl = 0; ///< Cluster id, or -1.

    JSON_RECORD(ProcessorInfoData);
};

struct DeviceInfoData {
    Json::Text DM;    ///< Device model.
    int64_t SW = 0;   ///< Screen width.
    int64_t SH = 0;   ///< Screen height.
    double SDp = 0;   ///< Dots per inch.
    Json::Text PT;    ///< Processor type.
    int64_t PC = 0;   ///< Processor count.
    int64_t PF = 0;   ///< Processor frequency.
    int64_t SMs = 0;  ///< System memory, MB.
    Json::Text GDn;   ///< Graphics device name.
    Json::Text GDv;   ///< Graphics device version.
    Json::Text GDt;   ///< Graphics API.
    int64_t GMs = 0;  ///< Graphics memory, MB.
    bool GMt = false; ///< Rendering has its own thread.
    int64_t GSl = 0;  ///< Shader level.
    int64_t MTs = 0;  ///< Maximum texture size.
    bool SI = false;  ///< Instancing is supported.
    int64_t WS = 0;   ///< Word size.
    Json::Text SOc;   ///< System-on-chip name.
    Json::List<ProcessorInfoData> PA;
    Json::Text GLe; ///< OpenGL extensions.

    JSON_RECORD(DeviceInfoData);
};

struct ErrorData {
    Json::Text ErrorString;

    JSON_RECORD(ErrorData);
};

} // namespace Korvalen::Enterprise
