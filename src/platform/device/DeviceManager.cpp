/*
 * Gathers the machine's fixed facts into one analytics record from kernel files, POSIX calls, the
 * engine and the platform bridge. GetDeviceInfo fills a local record in three steps, system,
 * graphics and processors, and stores it only after the last one. An exception on the way
 * therefore leaves nothing cached, and the next call starts again. The extension text is held
 * apart from the record, so OpenGlInfo can be asked without a DeviceManager.
 */
#include "platform/device/DeviceManager.h"

#include "engine/core/Enum.h"
#include "engine/core/Static.h"
#include "engine/core/text/Format.h"
#include "engine/input/Screen.h"
#include "engine/render/Graphics.h"
#include "foundation/logging/KvLog.h"
#include "platform/device/CpuInfo.h"
#include "platform/native/AndroidPluginManager.h"
#include "platform/native/Publishing.h"
#include "platform/native/ScreenExt.h"

#include <fstream>
#include <sys/utsname.h>
#include <thread>
#include <unistd.h>

namespace Korvalen::Enterprise {
namespace {

/// The engine asks for no more of a device than OpenGL ES 3.0 promises.
constexpr const char* GraphicsApi = "OpenGLES3";
constexpr const char* GraphicsVersion = "OpenGL ES 3.0";
constexpr int ShaderLevel = 35;
constexpr int MaxTextureSize = 4096;

// The structure is zeroed first, so its fields read as empty strings if uname fails.
utsname Kernel() {
    utsname kernel{};
    uname(&kernel);
    return kernel;
}

/// Empty when the kernel has no such file.
std::string KernelFact(const char* path) {
    std::string line;
    std::ifstream file(path);
    std::getline(file, line);
    return line;
}

struct CachedExtensions {
    CachedExtensions() {
        try {
            Text =
                AndroidPluginManager::GetClass("com.korvalen.enterprise.OpenGlInfo").Call<std::string>("GetExtensions");
            // Lands in the handler just below, so an empty answer is reported in the same way as a
            // failed call.
            if (Text.empty()) throw Engine::Error("Failed to get OpenGL extensions.");
        } catch (const std::exception& error) {
            KvLog::Report.NotifyException(error);
        }
    }

    std::string Text;
};

void AddSystemFacts(DeviceInfo& info) {
    const auto kilohertz = Engine::TryParseLong(KernelFact("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq"));

    info.DM = SystemInfo::DeviceModel();
    info.PT = Kernel().machine;
    info.PC = SystemInfo::ProcessorCount();
    // The kernel gives kilohertz and the record takes megahertz: 3600000 becomes 3600. A text that
    // yields no number becomes 0.
    info.PF = kilohertz.value_or(0) / 1000;
    info.SMs = SystemInfo::SystemMemorySize();
    // Measures this process's pointers, 8 bytes giving 64, so a 32-bit build reports 32 even on a
    // 64-bit kernel.
    info.WS = sizeof(void*) * 8;
}

void AddGraphicsFacts(DeviceInfo& info) {
    info.SW = Engine::Screen::Width();
    info.SH = Engine::Screen::Height();
    info.SDp = ScreenExt::GetScreenDPI(true).value_or(0);
    info.GDn = Engine::Graphics::DeviceName();
    info.GDv = GraphicsVersion;
    info.GDt = GraphicsApi;
    info.GSl = ShaderLevel;
    info.MTs = MaxTextureSize;
    info.SI = true;
    info.GLe = OpenGlInfo::Extensions();
}

ProcessorInfoData Describe(const Cpu::Processor& processor) {
    // Core and cluster use -1 for "none" because 0 is a real number for both.
    if (!processor.Core) return {.PUa = Engine::EnumName(UArch::Unknown), .PCo = -1, .PCl = -1};

    const Cpu::Core& core = *processor.Core;
    return {.PUa = Engine::EnumName(core.UArch),
            .PMi = core.Midr,
            .PMf = static_cast<int64_t>(core.Frequency),
            .PCo = static_cast<int32_t>(core.CoreId),
            .PCl = core.Cluster ? static_cast<int32_t>(core.Cluster->ClusterId) : -1};
}

void AddProcessorFacts(DeviceInfo& info) {
    // Both fields get a value before the early return, so that store group sends them empty rather
    // than absent.
    info.SOc.emplace();
    info.PA.emplace();
    if (Publishing::Group() == StoreGroup::GooglePlayPc) return;

    // The local copy shares ownership of the topology, which keeps the lists alive while the loop
    // refers to them.
    const CpuInfo cpu = CpuUtils::GetCpuInfo();
    if (!cpu.Packages().empty()) info.SOc = cpu.Packages().front().Name;
    for (const Cpu::Processor& processor : cpu.Processors()) info.PA->push_back(Describe(processor));
}

} // namespace

std::string SystemInfo::DeviceModel() {
    static const std::string model = KernelFact("/sys/class/dmi/id/product_name");
    return model.empty() ? "PC" : model;
}

int SystemInfo::ProcessorCount() {
    // The standard library may return 0 here when the count cannot be determined.
    return static_cast<int>(std::thread::hardware_concurrency());
}

int64_t SystemInfo::SystemMemorySize() {
    constexpr int64_t BytesPerMegabyte = 1024 * 1024;
    // Multiplies before dividing, so no part of a megabyte is lost per page: 4194304 pages of 4096
    // bytes give 16384.
    return sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / BytesPerMegabyte;
}

std::string SystemInfo::OperatingSystem() {
    const utsname kernel = Kernel();
    return fmt::format("{} {}", kernel.sysname, kernel.release);
}

const std::string& OpenGlInfo::Extensions() {
    return Engine::Static<CachedExtensions>().Text;
}

const DeviceInfo& DeviceManager::GetDeviceInfo() {
    if (!_deviceInfo) {
        DeviceInfo info;
        AddSystemFacts(info);
        AddGraphicsFacts(info);
        AddProcessorFacts(info);
        _deviceInfo = std::move(info);
    }
    return *_deviceInfo;
}

} // namespace Korvalen::Enterprise
