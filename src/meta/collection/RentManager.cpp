/*
 * Lends items for the rest of the day and keeps the rents across restarts. RentedItemsTimers is
 * the state in memory; UserPrefs holds a list of ids written from it, and beside it a day key for
 * each id. Init rebuilds the timers from those keys, Rent adds one, and OnUpdate hands each timer
 * that has run out to RentEnded, which removes it, saves and tells the listeners.
 */
#include "meta/collection/RentManager.h"

#include "backend/config/BackendConfigurationManager.h"
#include "backend/persistence/SavedDataDamage.h"
#include "backend/persistence/UserPrefs.h"
#include "config/GameBackendConfiguration.h"
#include "config/records/shop/ShopRecords.h"
#include "engine/core/time/CountedDay.h"
#include "engine/core/time/DateTime.h"
#include "meta/collection/LiveEventCharacters.h"

#include <algorithm>

namespace Korvalen::Brisklane {

namespace {

constexpr const char* RentedItemIDsKey = "RentedItemIDs";

/// The older form of a rent's day: the local moment just before its midnight.
std::string RentedItemEndTimeKey(const std::string& id) {
    return "RentedItemEndTime_" + id;
}

std::string RentedItemDayKey(const std::string& id) {
    return "RentedItemDay_" + id;
}

/// A rent lasts out the day that it was taken on, which a move of the device's zone neither ends sooner nor lengthens
/// past the end of that date in the zone of now.
Engine::CountedDay RentedDay(const std::string& id) {
    const std::string day = UserPrefs::GetString(RentedItemDayKey(id));
    // A day that can't be read counts as today, so damaged text lets the rent run until tonight
    // instead of ending it at once.
    if (!day.empty()) return Engine::CountedDay::FromText(day).value_or(Engine::CountedDay::Today());
    // Reached only without a day text: the older moment becomes the day it falls in, so one just
    // before midnight on the 5th gives the 5th.
    const DateTime end = UserPrefs::GetDateTime(RentedItemEndTimeKey(id));
    return end == DateTime::MinValue() ? Engine::CountedDay() : Engine::CountedDay::Of(end);
}

void ForgetRent(const std::string& id) {
    UserPrefs::Remove(RentedItemEndTimeKey(id));
    UserPrefs::Remove(RentedItemDayKey(id));
}

} // namespace

void RentManager::Init() {
    BackendConfigurationManager->RegisterAndTriggerConfigurationChanged(this, &RentManager::OnGridUpdate);

    const std::vector<std::string> stored = UserPrefs::GetCollectionAsList(RentedItemIDsKey);
    bool named = false;
    for (const std::string& id : stored) {
        // Each rent keeps its day beside the list: an id without one is the list's own damage, and the outfit that it
        // stood for can no longer be told.
        if (!UserPrefs::HasKey(RentedItemDayKey(id)) && !UserPrefs::HasKey(RentedItemEndTimeKey(id))) {
            if (!named)
                Enterprise::SavedDataDamage::Report(RentedItemIDsKey, "it names an outfit that was never rented");
            // Limits the report to one for each load, however many ids lack a day.
            named = true;
            continue;
        }
        const Engine::CountedDay day = RentedDay(id);
        if (day.IsOver()) {
            ForgetRent(id);
            continue;
        }
        StartTimer(id, day);
        // Moves an older rent to the day key. The new key is written before the old one goes, so
        // the id keeps at least one of the two that the check above looks for.
        UserPrefs::SetString(RentedItemDayKey(id), day.ToText());
        UserPrefs::Remove(RentedItemEndTimeKey(id));
    }
    // Each stored id adds at most one timer, so a difference means that some were dropped: of
    // three ids with one over, two timers remain and the list is written again.
    if (RentedItemsTimers.size() != stored.size()) SaveRentedItems();
}

void RentManager::OnGridUpdate(const Config::GameBackendConfiguration& configuration) {
    const auto renting = configuration.ConfigKv ? configuration.ConfigKv->RentingConfig : nullptr;
    const std::vector<std::string> none;
    // Without a configuration or a list nothing can be newly rented, but running rents go on,
    // since OnUpdate looks only at the timers.
    RentableItemIdsFromBE = renting ? renting->RentableItemIds.value_or(none) : none;
    RentableAndBuyableItemIdsFromBE = renting ? renting->RentableBuyableItemIds.value_or(none) : none;
}

void RentManager::OnUpdate() {
    // Backwards, because an ended timer leaves the list.
    for (size_t i = RentedItemsTimers.size(); i-- > 0;) {
        if (RentedItemsTimers.at(i)->TimeLeftTimeSpan() <= TimeSpan()) RentEnded(RentedItemsTimers[i]);
    }
}

bool RentManager::IsItemForRenting(const std::string& id) const {
    return std::ranges::count(RentableItemIdsFromBE, id) > 0 && !IsKeptByEvent(id);
}

bool RentManager::IsItemForRentAndBuy(const std::string& id) const {
    return std::ranges::count(RentableAndBuyableItemIdsFromBE, id) > 0 && !IsKeptByEvent(id);
}

bool RentManager::IsKeptByEvent(const std::string& id) const {
    return LiveEventCharacters && LiveEventCharacters->KeepsFromRenting(id);
}

bool RentManager::Rent(const std::string& id) {
    if (!IsItemForRenting(id) && !IsItemForRentAndBuy(id)) return false;
    // Renting again succeeds without a second timer or a longer rent. The check above comes first,
    // so an item that is no longer offered gives false even while it is rented.
    if (IsItemRented(id)) return true;

    const Engine::CountedDay day = Engine::CountedDay::Today();
    StartTimer(id, day);
    // The day goes in before the list is saved, because Init drops a listed id that has no day.
    UserPrefs::SetString(RentedItemDayKey(id), day.ToText());
    SaveRentedItems();
    return true;
}

std::shared_ptr<RentTimer> RentManager::GetTimer(const std::string& id) const {
    const auto timer = std::ranges::find(RentedItemsTimers, id, &RentTimer::Id);
    return timer == RentedItemsTimers.end() ? nullptr : *timer;
}

std::vector<std::string> RentManager::GetRentedItems() const {
    std::vector<std::string> ids;
    for (const auto& timer : RentedItemsTimers) ids.push_back(timer->Id);
    return ids;
}

void RentManager::StartTimer(const std::string& id, const Engine::CountedDay& day) {
    RentedItemsTimers.push_back(std::make_shared<RentTimer>(RentTimer{.Id = id, .Day = day}));
}

// Takes the pointer by value: the list's own copy is erased first, and the timer must live until
// its event has been raised.
void RentManager::RentEnded(std::shared_ptr<RentTimer> timer) {
    std::erase(RentedItemsTimers, timer);
    ForgetRent(timer->Id);
    SaveRentedItems();
    // Raised last, so a listener that calls GetTimer for this id already gets null.
    timer->OnTimerComplete.Raise(timer->Id);
}

void RentManager::SaveRentedItems() const {
    UserPrefs::SetCollection(RentedItemIDsKey, GetRentedItems());
    UserPrefs::Save();
}

} // namespace Korvalen::Brisklane
