#pragma once

#include "engine/assets/Assets.h"
#include "meta/collection/CharacterManager.h"
#include "meta/collection/TransportMetaCollectionManager.h"
#include "player/TutorialManager.h"
#include "support/WiredPlayer.h"

namespace Korvalen::Brisklane {

/// Wires the collection that a timed event pays into, on the save of `persistence`, and takes the player past the
/// opening tutorials, as a player who meets the events is.
inline void SetUpEventPlayer(WiredPlayer& player, CharacterManager& characters,
                             TransportMetaCollectionManager& transports, TutorialManager& tutorials,
                             BrskPersistenceManager& persistence) {
    characters.CustomizationsManager = &player.Customizations;
    characters.PersistenceManager = &persistence;
    transports.CustomizationsManager = &player.Customizations;
    transports.TransportCustomizationList = &Engine::Assets::Require<TransportCustomizationList>("Data/TransportList");
    tutorials.PersistenceManager = &persistence;
    for (const auto step : {TutorialSecondaryStage::RunTutorial, TutorialSecondaryStage::TutorialVaultPickedUp,
                            TutorialSecondaryStage::VaultTutorial, TutorialSecondaryStage::CharacterTutorial})
        tutorials.SetTutorialDone(step);
    tutorials.SetTutorialsToDoneOnPurchase();
}

} // namespace Korvalen::Brisklane
