#pragma once

#include "data/common/CurrencyType.h"
#include "engine/core/Ref.h"

namespace Korvalen::Brisklane {

class PowerUpgradeOpenUiController;
class PowerUpgradeUiController;

/// One row of the upgrade panel, with its collapsed and its expanded view. The panel describes it for content.
struct CharacterPowerUpgradeGroup {
    CurrencyType PowerType{};
    Ref<PowerUpgradeUiController> ClosedPowerUpgrade;
    Ref<PowerUpgradeOpenUiController> OpenPowerUpgrade;
};

} // namespace Korvalen::Brisklane
