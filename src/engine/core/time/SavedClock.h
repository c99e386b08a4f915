#pragma once

#include "engine/core/time/DateTime.h"

#include <optional>

namespace Korvalen::Engine {

/// What the save keeps of the game's clock, and what a launch hands back to it. The latest moment holds the clock at
/// any distance ahead of the device's, so that a clock turned back gives no time back; the lead that the device's
/// clock last opened by turns ahead tells a clock that was set far ahead and is put right from one turned far back, and
/// the stamps that such a far clock left in the future come back with it. Usable from any thread.
namespace SavedClock {

/// The lead that the device's clock, turned ahead in one jump or in steps, opened on the game's time: where the game's
/// time stood just before the first turn (`From`), that moment with all that the turns added since (`To`), and where
/// the first turn took it (`First`). It is far once `To` lies further than `Calendar::MaxSavedLead` past `From`, as
/// one jump that far or steps of any size that add up to it make it. Kept until the game's time has gone on past `To`
/// by as much, which a clock set wrong is not left for. Between launches, where nothing tells a turn from time passed,
/// only a jump further than the bound is one.
struct FarJump {
    DateTime From;
    DateTime To;
    DateTime First;
    bool operator==(const FarJump&) const = default;
};

/// Stamps later than `After` and no later than `Until` are the far clock's, and come back by `By`, never earlier than
/// `Floor`, the moment to which the clock was put back. Kept until the game's time nears `After`, where stamps of its
/// own may stand.
struct Return {
    DateTime After;
    DateTime Until;
    TimeSpan By;
    DateTime Floor;
    bool operator==(const Return&) const = default;
};

/// What a commit saves besides the latest moment (`Clock::Latest`), all in UTC.
std::optional<FarJump> LastFarJump();
std::optional<Return> LastReturn();

/// Hands the clock what a launch read from the save. A latest moment far ahead of the device's clock is held however
/// far, unless a far lead opened it and the device's clock is back within `Calendar::MaxSavedLead` of where the lead
/// began: the lead is then put right, the game's time goes back to the later of the device's reading and the lead's
/// start, and `BroughtBack` brings the far clock's stamps back by as much.
void Restore(DateTime latest, std::optional<FarJump> jump, std::optional<Return> back);

/// A stamp read from the save: moved as the last return says where it is the far clock's, else as it stands. A stamp
/// no further ahead of the game's time than the game has run since the return is the player's own, made after the
/// clock was put right, and stands. A local or unspecified stamp is a reading of the local clock, and stays one.
DateTime BroughtBack(DateTime stamp);

} // namespace SavedClock
} // namespace Korvalen::Engine
