#pragma once

#include "engine/scene/Component.h"
#include "platform/performance/PerformanceEventSender.h"

namespace Korvalen::Brisklane {

struct CpuScoreData;

enum class HardwareRating { Low, Medium, High };

/// Rates the device's processor and memory when it is created, and lowers the picture's quality on a small one.
class PerformanceManager : public Engine::Component {
public:
    Brisklane::CpuScoreData* CpuScoreData = nullptr;
    HardwareRating CpuRating = HardwareRating::High;
    HardwareRating MemoryRating = HardwareRating::High;

    static HardwareRating RateMemory(int64_t megabytes);
    bool IsLowEndDevice() const { return CpuRating == HardwareRating::Low || MemoryRating == HardwareRating::Low; }
    void TryToSendStartupTime(int64_t timeInMs) const;

protected:
    void OnCreated() override;

private:
    HardwareRating RateProcessor() const;
    void OnLowMemory();

    bool _triggeredLowMemory = false;
};

/// Tells the performance tracker the quality level, of which the game reports only one.
class PerformanceTrackerAppInfoProvider : public Enterprise::IPerformanceTrackerAppInfoProvider {
public:
    std::string CurrentQuality() const override { return "high"; }
};

} // namespace Korvalen::Brisklane
