#pragma once

#include "engine/core/Dep.h"
#include "engine/core/Ref.h"

namespace Korvalen::Brisklane {

class BrskCurrencyManager;
class BrskDialogStateManager;
class BrskPurchasingManager;
} // namespace Korvalen::Brisklane

namespace Korvalen::Enterprise {

class GridIapPackManager;

/// The framework's place for a game's own rules of purchase.
class AbstractPurchaseManager : public Engine::Trackable {
public:
    Dep<Enterprise::GridIapPackManager> GridIapPackManager;
};

/// This game has no such rules: everything is bought through `PurchaseHelper`.
class PurchaseManager : public AbstractPurchaseManager {
public:
    Dep<Brisklane::BrskCurrencyManager> CurrencyManager;
    Dep<Brisklane::BrskPurchasingManager> PurchasingManager;
    Dep<Brisklane::BrskDialogStateManager> DialogStateManager;
};

} // namespace Korvalen::Enterprise
