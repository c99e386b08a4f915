#pragma once

#include "unbuilt/states/UnbuiltState.h"

namespace Korvalen::Brisklane {

enum class CharacterUpgradeType;
enum class CurrencyType;

/// The carousel in which the player picks, buys and upgrades characters.
class CharacterSelectionState : public UnbuiltState {
public:
    using UnbuiltState::UnbuiltState;

    void Init();
    void SelectCharacter(const std::string& characterId, bool animate);
    void UpgradePower(CurrencyType powerType, CharacterUpgradeType upgradeType);
};

} // namespace Korvalen::Brisklane
