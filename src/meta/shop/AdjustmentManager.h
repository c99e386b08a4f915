#pragma once

#include "backend/config/BackendRewardPack.h"
#include "engine/core/Dep.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Korvalen::Brisklane {

class BrskDialogStateManager;
class BrskPersistenceManager;
struct CharacterCustomizationList;
class CharacterManager;
class PurchaseHelper;
class VaultManager;

/// Grants the reward packs by which the backend corrects a player's state.
class AdjustmentManager : public Engine::Trackable {
public:
    Dep<Brisklane::PurchaseHelper> PurchaseHelper;
    Dep<Brisklane::CharacterManager> CharacterManager;
    Dep<Brisklane::VaultManager> VaultManager;
    Dep<BrskDialogStateManager> DialogStateManager;
    Dep<CharacterCustomizationList> CharacterList;

    explicit AdjustmentManager(BrskPersistenceManager& persistenceManager) : _persistenceManager(persistenceManager) {}

    /// Grants what an earlier run left waiting, so call it once the collaborators are set and initialised.
    void Init();
    /// A pack that fails is reported, and the rest are still granted.
    void ParseAdjustments(const std::vector<Enterprise::BackendRewardPack>& packs);

private:
    void Adjust(const Enterprise::BackendRewardPack& pack);
    void AdjustCurrency(const std::string& currencyId, int amount);
    void AdjustCharacter(const std::string& id);

    BrskPersistenceManager& _persistenceManager;
};

} // namespace Korvalen::Brisklane
