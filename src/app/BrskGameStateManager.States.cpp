/*
 * Builds the screens' states and brings them up in two stages. `CreateStates`, or `Adopt` for a
 * mode's own states, stores each state in `_states` with a closure that injects its services;
 * `InitStates` later runs the closures, lets the modes add their parts and then initialises the
 * states that need it. That order holds the whole together: parts and `Init` calls work on states
 * that already have their collaborators.
 */
#include "flow/BrskGameStateManager.h"

#include "app/Injection.h"
#include "app/joins/ModeJoin.h"
#include "engine/core/Dep.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "states/events/TransportMetaCollectionState.h"
#include "states/gameover/GameOverState.h"
#include "states/home/HomeRestartState.h"
#include "states/home/HomeState.h"
#include "states/home/characters/CharacterSelectionState.h"
#include "states/home/characters/PurchaseCharacterState.h"
#include "states/home/characters/TryCharacterState.h"
#include "states/home/yard/YardUnlockState.h"
#include "states/home/yard/YardUpgradeState.h"
#include "states/modes/LeaderboardsMenuState.h"
#include "states/modes/race/RankingsState.h"
#include "states/promo/GameWallState.h"
#include "states/promo/HubMapState.h"
#include "states/run/RunnerState.h"
#include "states/settings/GameSettingsState.h"
#include "states/settings/RestoreState.h"
#include "states/settings/SettingsPageStates.h"
#include "states/settings/SettingsState.h"
#include "states/shop/GachaState.h"
#include "states/shop/RouletteIntroState.h"
#include "states/shop/RouletteState.h"
#include "states/shop/ShopState.h"

#include <algorithm>

namespace Korvalen::Brisklane {

template <class Concrete>
void BrskGameStateManager::Create(Dep<Concrete>& state) {
    // Takes a reference to the dialog manager, so that pointer must be set before `CreateStates`
    // is called.
    auto owned = std::make_unique<Concrete>(*this, *BrskDialogStateManager);
    state = owned;
    _states.push_back({std::move(owned), [this, state] { Inject(*Services, *state); }});
}

void BrskGameStateManager::CreateStates() {
    Create(SettingsState);
    Create(ChildSafeState);
    Create(GameSettingsState);
    Create(InterestBasedAdsState);
    Create(TestingState);
    Create(PurchaseCharacterState);
    Create(TryCharacterState);
    Create(TransportMetaCollectionState);
    Create(HomeState);
    Create(CharacterSelectionState);
    Create(YardCustomizationState);
    Create(RunnerState);
    Create(GameOverState);
    Create(ShopState);
    Create(CountrySelectState);
    Create(LeaderboardMenuState);
    Create(RankingsState);
    Create(RestoreState);
    Create(GameWallState);
    Create(HomeRestartState);
    Create(RouletteState);
    Create(RouletteIntroState);
    Create(YardUnlockState);
    Create(GachaState);
    Create(HubMapState);
    for (const ModeJoin* join : ModeJoins()) join->CreateStates(*this);
}

void BrskGameStateManager::Adopt(std::unique_ptr<BaseGameState> state, std::function<void()> injectServices,
                                 JoinedState joined) {
    JoinedStates.push_back(joined);
    _states.push_back({std::move(state), std::move(injectServices)});
}

// Finds the state whose complete object begins at `whole`. `dynamic_cast<const void*>` yields that
// address even where the `BaseGameState` part lies further inside the object, so a plain pointer
// comparison would not do. An address that belongs to no owned state gives null.
BaseGameState* BrskGameStateManager::OwnedStateAt(const void* whole) const {
    const auto owned = std::ranges::find_if(
        _states, [whole](const OwnedState& state) { return dynamic_cast<const void*>(state.State.get()) == whole; });
    // A null `whole` is refused by itself, as the cast of a null pointer is null too and would
    // match.
    return whole && owned != _states.end() ? owned->State.get() : nullptr;
}

void BrskGameStateManager::InitStates() {
    for (const OwnedState& state : _states) state.InjectServices();
    // Parts go in before `Init`, so that the home and character screens find them there.
    for (const ModeJoin* join : ModeJoins()) join->AddHomeActions(HomeState->ModeActions);
    for (const ModeJoin* join : ModeJoins()) join->AddHomeButtons(HomeState->ModeButtons, *Services);
    for (const ModeJoin* join : ModeJoins())
        join->AddCharacterScreenParts(CharacterSelectionState->ModeParts, *Services);
    for (const ModeJoin* join : ModeJoins()) join->AddRunnerHudParts(RunnerState->HudParts, *Services);
    HomeState->Init();
    CharacterSelectionState->Init();
    YardCustomizationState->Init();
    ShopState->Init();
    // The modes' states start after home, character choice, yard and shop, and before
    // `RestoreState`.
    for (const ModeJoin* join : ModeJoins()) join->InitStates(*this);
    RestoreState->Init();
}

} // namespace Korvalen::Brisklane
