/*
 * Ignores character choices and power upgrades, so neither call changes a selection or spends
 * currency.
 */
#include "states/home/CharacterSelectionState.h"

namespace Korvalen::Brisklane {

void CharacterSelectionState::Init() {}

void CharacterSelectionState::SelectCharacter(const std::string&, bool) {}

void CharacterSelectionState::UpgradePower(CurrencyType, CharacterUpgradeType) {}

} // namespace Korvalen::Brisklane
