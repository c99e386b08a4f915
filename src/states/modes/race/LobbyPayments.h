#pragma once

namespace Korvalen::Brisklane {

class BrskCurrencyManager;

/// The dynamite that a lobby's power-ups took, kept in the save until the run starts: a game closed
/// in the lobby, or in the shop that it led to, gives it back at the next launch, as leaving the lobby for home does.
namespace LobbyPayments {

inline constexpr const char* Key = "ConsumableSelectionState.PowerUpsPaid";
/// Past any price of a helmet and an overdrive together that the game would take.
inline constexpr int Most = 100'000;

/// Keeps what the lobby has taken so far; 0 keeps nothing.
void Keep(int dynamite);
/// Gives back, once, what a lobby that the game left by closing had taken, and tells how much; an amount that
/// cannot be read, or past `Most`, gives nothing and is reported.
int GiveBack(BrskCurrencyManager& currencies);

} // namespace LobbyPayments
} // namespace Korvalen::Brisklane
