/*
 * Declares the data that game states are entered with, as records with defaults for what the
 * caller leaves out, and a pair that carries a state with its payload.
 */
#pragma once

#include "data/run/RunnerMode.h"
#include "engine/core/Payload.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Korvalen::Brisklane {

class BaseGameState;
struct TokenDeal;

/// A state together with the data to enter it with.
struct StateAndData {
    // A plain pointer: this struct neither keeps the state alive nor deletes it.
    BaseGameState* State = nullptr;
    Payload Data;
};

struct HomeRestartStateData : Engine::Record {
    bool IsRestart = false;
    // The type is qualified because the member bears the same name; the braces start it at the
    // value zero.
    Brisklane::RunnerMode RunnerMode{};
};

/// One side of the choice between two saved games.
struct RestoreGameViewData {
    std::int64_t Score = 0;
    int Multiplier = 0;
    int GoldBars = 0;
    int Dynamite = 0;
    int Diamonds = 0;
};

enum class RouletteUiState { Intro, SpinIt, WatchAnother };

struct RouletteStateData : Engine::Record {
    bool PremiumOnDemand = false;
    bool CloseOnReward = false;
    // Null unless set; copies of the record share one deal.
    std::shared_ptr<TokenDeal> DealData;
    std::string AnalyticsEntryPoint;
    RouletteUiState UiState = RouletteUiState::Intro;
    BaseGameState* ReturnToState = nullptr;
    bool ResetRouletteProgression = false;
};

struct TryCharacterStateData : Engine::Record {
    std::string PreviousCharacterId;
    std::string PurchasedCharacterId;
};

} // namespace Korvalen::Brisklane
