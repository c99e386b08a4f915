#pragma once

#include "engine/core/Cast.h"
#include "engine/core/Dep.h"
#include "engine/core/Payload.h"
#include "flow/GameAction.h"

#include <optional>
#include <stdexcept>
#include <vector>

namespace Korvalen::Brisklane {

class BaseGameState;
enum class DeepLinkType;
enum class RunnerMode;
class CharacterSelectionState;
class ChildSafeState;
class CountrySelectState;
class GachaState;
class GameOverState;
class GameSettingsState;
class GameWallState;
class HomeRestartState;
class HomeState;
class HubMapState;
class InterestBasedAdsState;
class LeaderboardsMenuState;
class PurchaseCharacterState;
class RankingsState;
class RestoreState;
class RouletteIntroState;
class RouletteState;
class RunnerState;
class SettingsState;
class ShopState;
class TestingState;
class TransportMetaCollectionState;
class TryCharacterState;
class YardUnlockState;
class YardUpgradeState;

/// A screen that a mode or timed event adds through its join (app/joins/), with home's action that opens it, what
/// home enters it with, and the deep link that opens it by itself. A screen that stands before or after a kind of run
/// says so, for the kind's rules, which name it so without including it.
struct JoinedState {
    BaseGameState* State = nullptr;
    GameAction OpenedBy = GameAction::None;
    std::optional<DeepLinkType> LinkedBy;
    Payload EnterData;
    /// The kind of run whose lobby it is, where the player chooses what to start with.
    std::optional<RunnerMode> LobbyOf;
    /// The kind of run that it follows.
    std::optional<RunnerMode> Follows;
};

/// Every game state, as `BrskGameStateManager` offers them. To use one, include its header.
struct GameStates {
    Dep<Brisklane::SettingsState> SettingsState;
    Dep<Brisklane::ChildSafeState> ChildSafeState;
    Dep<Brisklane::GameSettingsState> GameSettingsState;
    Dep<Brisklane::InterestBasedAdsState> InterestBasedAdsState;
    Dep<Brisklane::TestingState> TestingState;
    Dep<Brisklane::TryCharacterState> TryCharacterState;
    Dep<Brisklane::PurchaseCharacterState> PurchaseCharacterState;
    Dep<Brisklane::TransportMetaCollectionState> TransportMetaCollectionState;
    Dep<Brisklane::HomeState> HomeState;
    Dep<Brisklane::CharacterSelectionState> CharacterSelectionState;
    Dep<YardUpgradeState> YardCustomizationState;
    Dep<Brisklane::RunnerState> RunnerState;
    Dep<Brisklane::GameOverState> GameOverState;
    Dep<Brisklane::ShopState> ShopState;
    Dep<Brisklane::CountrySelectState> CountrySelectState;
    Dep<LeaderboardsMenuState> LeaderboardMenuState;
    Dep<Brisklane::RankingsState> RankingsState;
    Dep<Brisklane::RestoreState> RestoreState;
    Dep<Brisklane::GameWallState> GameWallState;
    Dep<Brisklane::HomeRestartState> HomeRestartState;
    Dep<Brisklane::RouletteState> RouletteState;
    Dep<Brisklane::RouletteIntroState> RouletteIntroState;
    Dep<Brisklane::YardUnlockState> YardUnlockState;
    Dep<Brisklane::GachaState> GachaState;
    Dep<Brisklane::HubMapState> HubMapState;
    /// The modes' and events' own screens, in the order of their joins.
    std::vector<JoinedState> JoinedStates;

    /// The joined screen that home's `action` opens, or none.
    const JoinedState* JoinedStateOpenedBy(GameAction action) const;
    /// The joined screen that home's `action` opens, for a screen that other screens lead to; throws when no join made
    /// one.
    BaseGameState* JoinedScreen(GameAction action) const;
    /// The joined lobby of runs of `kind`, or none.
    BaseGameState* JoinedLobbyOf(RunnerMode kind) const;
    /// Whether `state` is the joined lobby of some kind of run.
    bool IsLobby(const BaseGameState* state) const;
    /// The joined screen that follows runs of `kind`, or none.
    BaseGameState* JoinedScreenAfter(RunnerMode kind) const;
    /// The joined screen of class `State` (include its header); throws when no join made one.
    template <class State>
    State* Joined() const {
        for (const JoinedState& joined : JoinedStates)
            if (auto* state = Engine::CastTo<State>(joined.State)) return state;
        throw std::logic_error("no join made this screen");
    }
};

} // namespace Korvalen::Brisklane
