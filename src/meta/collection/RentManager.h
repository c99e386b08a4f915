#pragma once

#include "engine/core/Dep.h"
#include "engine/core/Event.h"
#include "engine/core/time/Countdown.h"
#include "engine/core/time/CountedDay.h"
#include "engine/core/time/DateTime.h"

#include <string>

namespace Korvalen::Enterprise {
class BackendConfigurationManager;
}

namespace Korvalen::Brisklane {

class LiveEventCharacters;
namespace Config {
struct GameBackendConfiguration;
}

/// The countdown of one rent, to the end of the day that it was taken on as the zone of now has it: a move west with
/// the game open lets it last out its date there.
struct RentTimer {
    std::string Id;
    /// The end of a timer that keeps no day.
    DateTime EndTime;
    Engine::CountedDay Day;
    Event<const std::string&> OnTimerComplete;

    DateTime End() const { return Day.IsCounted() ? Day.NextDay() : EndTime; }
    /// Negative once it has passed.
    TimeSpan TimeLeftTimeSpan() const { return Engine::Countdown::Until(End()); }
};

/// Lends characters until the end of the local day, and remembers that across restarts.
class RentManager : public Engine::Trackable {
public:
    Dep<Enterprise::BackendConfigurationManager> BackendConfigurationManager;
    Dep<Brisklane::LiveEventCharacters> LiveEventCharacters;

    void Init();
    void OnUpdate();

    bool IsItemForRenting(const std::string& id) const;
    bool IsItemForRentAndBuy(const std::string& id) const;

    /// False when it is not for rent.
    bool Rent(const std::string& id);
    bool IsItemRented(const std::string& id) const { return GetTimer(id) != nullptr; }
    /// None when it is not rented.
    std::shared_ptr<RentTimer> GetTimer(const std::string& id) const;
    std::vector<std::string> GetRentedItems() const;

    /// These do nothing for an id that is not rented. The method gets the id, after the rent has been dropped.
    void SubscribeToOnTimerComplete(const std::string& id, auto* owner, auto method) {
        if (const auto timer = GetTimer(id)) timer->OnTimerComplete.Add(owner, method);
    }
    void UnsubscribeFromOnTimerComplete(const std::string& id, auto* owner, auto method) {
        if (const auto timer = GetTimer(id)) timer->OnTimerComplete.Remove(owner, method);
    }
    void UnsubscribeFromAllOnTimerComplete(auto* owner, auto method) {
        for (const auto& timer : RentedItemsTimers) timer->OnTimerComplete.Remove(owner, method);
    }

private:
    /// The running event's prize is never for rent.
    bool IsKeptByEvent(const std::string& id) const;
    void OnGridUpdate(const Config::GameBackendConfiguration& configuration);
    void StartTimer(const std::string& id, const Engine::CountedDay& day);
    void RentEnded(std::shared_ptr<RentTimer> timer);
    void SaveRentedItems() const;

    std::vector<std::shared_ptr<RentTimer>> RentedItemsTimers;
    std::vector<std::string> RentableItemIdsFromBE;
    std::vector<std::string> RentableAndBuyableItemIdsFromBE;
};

} // namespace Korvalen::Brisklane
