/*
 * Rates the device's processor and memory once, when the component is created, and lowers the
 * screen's sampling unless memory is rated high. Apart from that it logs one memory report at the
 * system's first low-memory warning, and sends the startup time when asked.
 */
#include "services/device/PerformanceManager.h"

#include "data/common/CpuScoreData.h"
#include "engine/assets/Describe.h"
#include "engine/core/Application.h"
#include "engine/render/Graphics.h"
#include "foundation/game/BqLogger.h"
#include "foundation/json/JSONNode.h"
#include "platform/analytics/BigQueryEventBuilder.h"
#include "platform/device/CpuInfo.h"
#include "platform/device/DeviceManager.h"
#include "platform/native/Publishing.h"
#include "platform/performance/MemoryUtils.h"

#include <utility>

namespace Korvalen::Brisklane {

DESCRIBE(PerformanceManager, Engine::Component) {
    REQUIRED(CpuScoreData);
}

void PerformanceManager::OnCreated() {
    Engine::Application::LowMemory().Add(this, &PerformanceManager::OnLowMemory);
    // The low-memory handler is already registered at this point; only the ratings and the
    // sampling are left at their defaults.
    if (Publishing::Group() == StoreGroup::GooglePlayPc) return;

    CpuRating = RateProcessor();
    MemoryRating = RateMemory(SystemInfo::SystemMemorySize());
    // Pictures are drawn from vectors at the size they need, so the screen's samples are the memory left to save.
    if (MemoryRating != HardwareRating::High) Engine::Graphics::SetAntiAliasing(1);
}

HardwareRating PerformanceManager::RateMemory(int64_t megabytes) {
    // The limits are inclusive: 2600 is high, 2048 is medium and 1039 is low.
    if (megabytes >= 2600) return HardwareRating::High;
    return megabytes >= 1040 ? HardwareRating::Medium : HardwareRating::Low;
}

HardwareRating PerformanceManager::RateProcessor() const {
    const CpuInfo processor = CpuUtils::GetCpuInfo();
    // A processor that cannot be read is rated low, without asking the score data.
    if (!processor.Valid()) return HardwareRating::Low;

    std::vector<Brisklane::CpuScoreData::Cluster> clusters;
    for (const Cpu::Cluster& cluster : processor.Clusters())
        clusters.push_back({static_cast<int>(cluster.UArch), static_cast<int>(cluster.CoreCount)});
    int badCores = 0, midCores = 0, goodCores = 0;
    // The score is cast directly, so the score data must use the numbers of `HardwareRating`. The
    // three core counts are filled by the call and not used here.
    return static_cast<HardwareRating>(Need(CpuScoreData).GetScore(clusters, badCores, midCores, goodCores));
}

void PerformanceManager::OnLowMemory() {
    // `exchange` returns the old value: false on the first warning, which goes on to report, and
    // true on later ones, which stop here.
    if (std::exchange(_triggeredLowMemory, true)) return;
    const ProcessMemoryInfo memory = MemoryUtils::GetProcessMemoryInfo(false);
    JSONClass report;
    report["sMS"] = SystemInfo::SystemMemorySize();
    report["tRM"] = memory.VirtualMemorySize;
    report["tAM"] = memory.RealMemorySize;
    // The part of the virtual size that is not resident: 3000 virtual and 1200 real give 1800.
    report["tURM"] = memory.VirtualMemorySize - memory.RealMemorySize;
    report["tM"] = 0; // There is no collected heap.
    report["dM"] = SystemInfo::DeviceModel();
    report["oS"] = "Android";
    report["sTF"]["ETC2C"] = false; // Nor any use of crunched textures.
    // Matches part of a name, so `GL_KHR_texture_compression_astc_ldr` is enough.
    report["sTF"]["ASTC"] = OpenGlInfo::Extensions().find("texture_compression_astc") != std::string::npos;
    BqLogger::LogWarning(report.ToString());
}

void PerformanceManager::TryToSendStartupTime(int64_t timeInMs) const {
    BigQueryEventBuilder::Create("game-info", "loading-time").SetP3(timeInMs).SetP4(SystemInfo::ProcessorCount()).Add();
}

} // namespace Korvalen::Brisklane
