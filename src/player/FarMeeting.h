#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Korvalen::Enterprise {
class IPreferences;
}

namespace Korvalen::Brisklane {

class BrskCurrencyManager;

/// The player's place in an event as it stood before a device's clock, turned ahead into a lead that may yet be put
/// right, met a new entry of it: the keys of the event's progress, and the balance of its currency. The launch that
/// puts such a clock right gives the place back whole, as the far clock's meetings go with its stamps and what was
/// earned before them stays. Kept in the preferences beside the event's own keys, under "FarMeeting." and the event's
/// name. Main thread only.
class FarMeeting {
public:
    /// The keys of the token currency's line, which the token events and the digging event share
    /// (`MetEvent::TokenLine`): the event met, the player's days, the ladder, the deals and the board.
    static std::span<const std::string_view> TokenLineKeys();
    /// Sets `currency`, an event's own, to `balance`, as the entry that a far clock took the place of had it.
    static void GiveBack(BrskCurrencyManager& currencies, std::string_view currency, int balance);

    FarMeeting(Enterprise::IPreferences& preferences, std::string_view event);

    /// Called just before the event takes the player's place away for a new entry. While the device's clock leads the
    /// game's time, the first such meeting of the lead keeps `keys` as they stand (an absent one as absent) with
    /// `balance`; outside a lead, or once this lead has kept one, nothing.
    void BeforeNewEntry(std::span<const std::string_view> keys, std::optional<int> balance);

    /// Called at launch, before the event reads its keys. Where the kept meeting was the far clock's and the clock has
    /// been put right since, puts `keys` back as they were kept, forgets the meeting, holds its balance for
    /// `TakeGivenBack` and gives true; where the lead is over without one, forgets it.
    bool UndoIfPutRight(std::span<const std::string_view> keys);
    /// The balance that the undone meeting kept, once: for the event whose entry runs on from the kept keys to take
    /// back, and for one that starts a new entry all the same to drop.
    std::optional<int> TakeGivenBack();

private:
    /// The moment of the meeting and the start of its lead, in Unix milliseconds of UTC.
    struct Kept {
        int64_t MetAt = 0;
        int64_t LeadFrom = 0;
        std::optional<int> Balance;
    };

    std::optional<Kept> Read();
    void Forget(std::span<const std::string_view> keys);
    std::string CopyOf(std::string_view key) const;

    Enterprise::IPreferences& _preferences;
    std::string _key;
};

} // namespace Korvalen::Brisklane
