/*
 * Starts a token, digging or cascade event manager for a test the way a game launch would. The
 * three `LaunchEvent` overloads are told apart by the type of the optional and share one path:
 * destroy the old manager, build a new one in its place, fill in its collaborators, call `Init`.
 * The collaborators are handed over by address, so whatever `EventWiring` refers to, and the extra
 * arguments, must outlive the manager. State that is to survive a relaunch has to live in those
 * objects or the preferences.
 */
#pragma once

#include "backend/config/BackendConfigurationManager.h"
#include "backend/persistence/UserPrefs.h"
#include "data/common/DefaultGridConfig.h"
#include "engine/assets/Assets.h"
#include "events/cascade/CascadeOfferManager.h"
#include "events/digging/DiggingEventManager.h"
#include "events/token/TokenEventManager.h"
#include "meta/collection/CharacterManager.h"
#include "meta/collection/TransportMetaCollectionManager.h"
#include "meta/shop/VaultManager.h"
#include "meta/shop/roulette/DoublerRouletteEventManager.h"
#include "player/ItemConfigEventManager.h"
#include "player/TutorialManager.h"
#include "services/BrskBackendHelper.h"
#include "support/WiredPlayer.h"

#include <optional>

namespace Korvalen::Brisklane {

/// What every timed event's manager is handed in a test, on the stored preferences. `LaunchEvent` makes a manager anew
/// with these and what it alone needs, and starts it, as a launch of the game does; the manager before it is gone.
struct EventWiring {
    Enterprise::BackendConfigurationManager& Configuration;
    BrskPersistenceManager& Persistence;
    WiredPlayer& Player;
    CharacterManager& Characters;
    TutorialManager& Tutorials;
    // Looked up when an `EventWiring` is made without naming this member, so the assets must be
    // available by then. A test that passes its own grid config skips the lookup.
    DefaultGridConfig& Defaults = Engine::Assets::Require<DefaultGridConfig>("Data/DefaultGridConfig");
};

inline void LaunchEvent(std::optional<TokenEventManager>& token, const EventWiring& with, BrskBackendHelper& backend,
                        TransportMetaCollectionManager& transports, VaultManager& vaults) {
    // Ends the previous launch; does nothing on an empty optional. References that a test took to
    // the old manager are invalid from here on.
    token.reset();
    token.emplace();
    token->BackendConfigurationManager = &with.Configuration;
    token->CharacterManager = &with.Characters;
    token->DefaultGridConfig = &with.Defaults;
    token->CurrencyManager = &with.Player.Currencies;
    token->TutorialManager = &with.Tutorials;
    token->BackendHelper = &backend;
    token->Preferences = &UserPrefs::Preferences();
    token->TransportMetaCollectionManager = &transports;
    token->PersistenceManager = &with.Persistence;
    token->VaultManager = &vaults;
    // Stays last, so that `Init` finds the fields above already set.
    token->Init(nullptr);
}

inline void LaunchEvent(std::optional<DiggingEventManager>& digging, const EventWiring& with,
                        DoublerRouletteEventManager& doubler, GlobalDiggingEventConfig& global) {
    digging.reset();
    digging.emplace();
    digging->BackendConfigurationManager = &with.Configuration;
    digging->DefaultGridConfig = &with.Defaults;
    digging->CharacterManager = &with.Characters;
    digging->PersistenceManager = &with.Persistence;
    digging->Preferences = &UserPrefs::Preferences();
    digging->TutorialManager = &with.Tutorials;
    digging->CurrencyManager = &with.Player.Currencies;
    digging->DoublerRouletteEventManager = &doubler;
    digging->GlobalDiggingEventConfig = &global;
    digging->Init(nullptr);
}

// Unlike the other two managers, this one is handed no `PersistenceManager`, so `with.Persistence`
// plays no part here.
inline void LaunchEvent(std::optional<CascadeOfferManager>& cascade, const EventWiring& with,
                        ItemConfigEventManager& items, GlobalCascadeOfferConfig& global) {
    cascade.reset();
    cascade.emplace();
    cascade->BackendConfigurationManager = &with.Configuration;
    cascade->DefaultGridConfig = &with.Defaults;
    cascade->CharacterManager = &with.Characters;
    cascade->Preferences = &UserPrefs::Preferences();
    cascade->TutorialManager = &with.Tutorials;
    cascade->ItemConfigEventManager = &items;
    cascade->GlobalCascadeOfferConfig = &global;
    cascade->CurrencyManager = &with.Player.Currencies;
    cascade->Init(nullptr);
}

} // namespace Korvalen::Brisklane
