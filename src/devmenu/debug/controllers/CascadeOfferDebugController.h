#pragma once

#include <map>
#include <optional>
#include <string>

namespace Korvalen::Engine {
class TimeSpan;
}

namespace Korvalen::Brisklane {

namespace Config {
struct LiveOpsCascadeOffer;
}

class CascadeOfferManager;

enum class CascadeOfferType { None = -1, reward_track = 0, xmas_reward_track = 1, COUNT = 2 };
enum class CascadeOfferDealsPreset {
    None = -1,
    DbgCascadeOfferDealsA = 0,
    DbgCascadeOfferDealsB = 1,
    DbgCascadeOfferDealsC = 2,
    DbgCascadeOfferDealsD = 3,
    DbgCascadeOfferDealsXmas = 4,
    COUNT = 5
};

/// The server ids of the offers that the developer menu can mock.
struct CascadeOffersTypeRepo {
    static const std::map<CascadeOfferType, std::string>& Types();
};

/// Where each preset of deals lies among the resources.
struct CascadeOfferDealsPresetsRepo {
    static const std::map<CascadeOfferDealsPreset, std::string>& Presets();
};

/// Starts a mock cascade offer from the developer menu and changes the running one's duration and end.
class CascadeOfferDebugController {
public:
    explicit CascadeOfferDebugController(Brisklane::CascadeOfferManager& cascadeOfferManager);

    int DurationValueSlider = 1;
    Brisklane::CascadeOfferManager& CascadeOfferManager;
    CascadeOfferType SelectedCascadeOfferType = CascadeOfferType::reward_track;
    CascadeOfferDealsPreset SelectedCascadeOfferDealsPreset = CascadeOfferDealsPreset::DbgCascadeOfferDealsA;
    int ForceEndTimeInMinutes = 1;
    std::string CascadeOfferLabel;
    std::string CascadeOfferDealsLabel;
    std::string EndTimeLabel;

    int CascadeOfferSlider() const { return static_cast<int>(SelectedCascadeOfferType); }
    void SetCascadeOfferSlider(int value);
    int CascadeOfferDealsPresetSlider() const { return static_cast<int>(SelectedCascadeOfferDealsPreset); }
    void SetCascadeOfferDealsPresetSlider(int value);
    int ForceEndInSlider() const { return ForceEndTimeInMinutes; }
    void SetForceEndInSlider(int value) { ForceEndTimeInMinutes = value; }

    void Activate() { EnableSelectedOffer(); }
    /// Throws for a type or preset without an entry, or a preset that does not load; nothing is handed over then.
    void EnableSelectedOffer();
    Config::LiveOpsCascadeOffer GetCascadeOfferConfig() const;
    Config::LiveOpsCascadeOffer GetCascadeOfferDealsPreset() const;
    void TryUpdateDuration();
    void TryUpdateEndTime();
    /// A bare whole number is that many days.
    static std::optional<Engine::TimeSpan> TryParseTime(const std::string& text);
    void DeleteCachedData();
    void UpdateDebugLabels();
};

} // namespace Korvalen::Brisklane
