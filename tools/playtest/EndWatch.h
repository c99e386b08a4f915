#pragma once

#include <string_view>

/// The launch plays in a process of its own, which the one that the script's caller started watches, so that however
/// the game ends the process by itself (an erase that exits, a stray exit anywhere), the end is told from the driver's
/// own: a script that has not reached its last line, and did not say that the game ends there, fails, naming the line
/// that it reached. Signals sent to the watcher reach the game, and a game that dies of one makes the watcher die of
/// it too, so that callers see the statuses that they saw before.
namespace Korvalen::Playtest::EndWatch {

/// Splits the process before anything else has started a thread; returns in the game's process. Where it cannot, the
/// launch goes on unwatched.
void Start();

/// The line that is being carried out, for the failure of a game that ends during it.
void SetPlace(std::string_view place);
/// The driver ends the process itself now, with the status that it chose: the end of the script, `kill` or a failure
/// that it has reported.
void EndingOnPurpose();
/// The driver has reported a failure: whatever ends the process next, the launch has failed.
void FailureReported();
/// Whether the game may end the process itself during the command being carried out.
void SetEndExpected(bool expected);

} // namespace Korvalen::Playtest::EndWatch
