/*
 * Answers what a run asks about its tokens, from two sources: the token event held by
 * TokenEventManager and RunTokenTakeover, the event that may stand in for it. Token,
 * TokenSpawnProbability, ResultTokens and TokensScreen ask the takeover first, so its answer holds
 * even while the token event is off. PrepareRun copies the token's two flags into the run's state,
 * StartHud hands over the icon, and the result screens then draw on ResultTokens and RungProgress.
 * Nothing is stored here: each answer is worked out when asked, so it can change if an event
 * starts or ends between two calls.
 */
#include "events/token/EventsInRun.h"

#include "data/common/CachedSprite.h"
#include "data/events/TokenEventConfig.h"
#include "data/rewards/RewardData.h"
#include "data/run/IRunnerHud.h"
#include "data/run/RunnerStateData.h"
#include "events/RunnerReskinManager.h"
#include "events/token/ITokenEventHud.h"
#include "events/token/TokenEventManager.h"
#include "foundation/cache/CachedMesh.h"

#include <utility>

namespace Korvalen::Brisklane {

namespace {

Engine::Mesh* MeshOf(const std::shared_ptr<Enterprise::CachedMesh>& cached) {
    return cached ? cached->Mesh.Get() : nullptr;
}

// A picture that was not set gives null rather than a failure, so the cards and the progress data
// below can be filled without a check of their own.
Engine::Sprite* SpriteOf(const std::shared_ptr<CachedSprite>& picture) {
    return picture ? picture->Sprite() : nullptr;
}

} // namespace

// The tokens on the track

std::optional<RunToken> EventsInRun::Token() {
    // The takeover is asked before Enabled(), so its token lies on the track even with the token
    // event off. Its last flag is false: the token event's double hours do not reach a token that
    // is not its own.
    if (RunTokenTakeover->TakesOver()) return RunToken{RunTokenTakeover->TokenPickup(), true, false};
    if (!TokenEventManager->Enabled()) return std::nullopt;
    return RunToken{TokenEventManager->Pickup(), false, TokenEventManager->Configuration()->DoubleUpEnabled()};
}

float EventsInRun::TokenSpawnProbability() {
    if (RunTokenTakeover->TakesOver()) return RunTokenTakeover->TokenSpawnProbability();
    return TokenEventManager->Enabled() ? TokenEventManager->SpawnProbability() : 0;
}

RunTokenLook EventsInRun::TokenLook(bool takenOver) const {
    // The caller's flag decides, not a new question to TakesOver(), so the look stays that of the
    // token the caller already holds even if the takeover has ended since.
    if (takenOver) return RunTokenTakeover->TokenLook();
    const auto config = TokenEventManager->Configuration();
    return {MeshOf(Need(config).PlaceableMesh), config->PlaceableMaterial, config->PropGlowColor};
}

std::optional<RunDoubleUp> EventsInRun::DoubleUp() {
    if (!TokenEventManager->Enabled()) return std::nullopt;
    const auto event = TokenEventManager->Configuration();
    if (!event->DoubleUpEnabled()) return std::nullopt;
    // value() throws on an empty end time. The parsing of the event sets the start and the end of
    // the double hours together or leaves out both, so an end is not missing beside a start.
    return RunDoubleUp{event->TokenCreative ? event->TokenCreative->Sprite() : nullptr, event->DoubleUpEndTime.value()};
}

int EventsInRun::TokensPerInteractiveObstacle(const PlaceableObject& obstacle) const {
    return TokenEventManager->GetNumberOfTokensPerInteractiveObstacle(obstacle);
}

void EventsInRun::PrepareRun(RunnerStateData& run, bool isEndless) {
    // Only an endless run goes back to the token event's screen, which starts no other kind: a mark left by an
    // earlier run that ended elsewhere (in the shop, say) must not send this one's result there.
    if (!isEndless) run.IsRunStartedFromTokenEventScreen = false;
    // One call to Token() feeds both flags, so they describe the same token: a taken-over one sets
    // the digging flag and clears the double-up.
    if (const std::optional<RunToken> token = Token()) {
        run.TokenSpawnController.IsUsedForDiggingEvent = token->TakenOver;
        run.TokenEventDoubleUp = token->DoubleUp;
    }
}

// The token event's themes

std::optional<std::string> EventsInRun::TokenEventId() {
    if (!TokenEventManager->Enabled()) return std::nullopt;
    const auto configuration = TokenEventManager->Configuration();
    return configuration ? std::optional(configuration->Id) : std::nullopt;
}

bool EventsInRun::IsSummerSportsActive() {
    return TokenEventManager->IsSummerSportsActive();
}

bool EventsInRun::IsCarnivalActive() {
    return TokenEventManager->IsCarnivalActive();
}

bool EventsInRun::IsSportsLeagueActive() {
    return TokenEventManager->IsSportsLeagueActive();
}

bool EventsInRun::IsRestoreThePlanetActive() {
    return TokenEventManager->IsRestoreThePlanetActive();
}

bool EventsInRun::AreInteractableObstaclesActive() {
    return TokenEventManager->AreInteractableObstaclesActive();
}

void EventsInRun::StartHud(IRunnerHud& hud) {
    RunTokenTakeover->StartHud(hud);
    const auto tokenEvent = TokenEventManager->Configuration();
    // The icon may be null in two ways, with no configuration or with one whose creatives lack it;
    // the counter is then still told whether the event runs, with a null icon.
    CachedSprite* icon = tokenEvent ? tokenEvent->TokenIconCreative.get() : nullptr;
    Engine::Sprite* tokenIcon = icon ? icon->Sprite() : nullptr;
    ITokenEventHud& counter = Need(hud.FindPart<ITokenEventHud>());
    counter.SetTokenEventData(TokenEventManager->Enabled(), tokenIcon);
    counter.SetTokenEventIcon(tokenIcon);
}

void EventsInRun::OnRunEnded() {
    RunnerReskinManager->IncreaseNumberOfRuns();
}

// The result screens

std::optional<RunResultTokens> EventsInRun::ResultTokens() {
    // While another event takes the token event's place, the run's tokens are its own, and so is the card that
    // counts them.
    if (RunTokenTakeover->TakesOver()) return RunTokenTakeover->ResultTokens();
    // Past this check the token event is on, so Need may ask for its configuration. Building the
    // card also calls ReportRungReady, so asking for it has an effect beyond the answer.
    if (!TokenEventManager->Enabled()) return std::nullopt;
    RunResultTokens card{SpriteOf(Need(TokenEventManager->Configuration()).TokenCreative)};
    TokenEventManager->ReportRungReady();
    card.ClimbsRungs = TokenEventManager->IsProgressionEvent();
    return card;
}

std::optional<ProgressBarControllerInitData> EventsInRun::RungProgress(int tokens, int collected,
                                                                       bool fallbackPicture) {
    const auto event = TokenEventManager->Configuration();
    const int index = TokenEventManager->CurrentRungIndex();
    // No progress is shown without a configuration, with an index outside the ladder or with an
    // empty rung. With 5 rungs, indexes 0 to 4 pass, and -1 and 5 give none.
    if (!event || index < 0 || index >= std::ssize(event->Rungs) || !event->Rungs[index]) return std::nullopt;

    const TokenRung& rung = *event->Rungs[index];
    const bool useFallback = TokenEventManager->UseFallbackReward();
    // The reward and its types follow the manager's choice of fallback, whatever fallbackPicture
    // says; that flag touches the picture alone, and then the rung's own icon gives way to the
    // fallback's.
    const Reward& reward = Need(useFallback ? rung.FallbackReward : rung.Reward);
    // The earlier amount is worked back from the total: with tokens 120 and collected 20, the bar
    // goes from 100 to 120 against the rung's price.
    return ProgressBarControllerInitData{
        .TokenImage = SpriteOf(event->MainScreenIcon),
        .TokenFillImage = SpriteOf(event->TokenFillImage),
        .TokenGradientTexture = SpriteOf(event->TokenGradientTexture),
        .TextColor = event->ProgressBarTextColor,
        .TextOutlineColor = event->ProgressBarTextOutlineColor,
        .RungImage = fallbackPicture && useFallback ? reward.Sprite : SpriteOf(rung.Icon),
        .CurrencyType = reward.CurrencyType(),
        .RewardType = reward.Type,
        .PreviousTokensAmount = tokens - collected,
        .CurrentTokensAmount = tokens,
        .RungTokensGoalAmount = rung.PriceAmount,
    };
}

Engine::Sprite* EventsInRun::TokenPicture() {
    const auto event = TokenEventManager->Configuration();
    return event ? SpriteOf(event->MainScreenIcon) : nullptr;
}

GameAction EventsInRun::TokensScreen() {
    return RunTokenTakeover->TakesOver() ? RunTokenTakeover->TokensScreen() : GameAction::OpenTokenEvent;
}

std::optional<GameAction> EventsInRun::TakeStartScreen(RunnerStateData& run) {
    // Reading the mark also clears it, so one run leads back to the event's screen once; a second
    // call gives nothing until the mark is set again.
    if (!std::exchange(run.IsRunStartedFromTokenEventScreen, false)) return std::nullopt;
    return GameAction::OpenTokenEvent;
}

std::optional<GameAction> EventsInRun::OpensTokensScreen(GameAction action) {
    // Going through TokensScreen() turns the token event's action into the takeover's while that
    // one is in place; other actions give nothing.
    return action == GameAction::OpenTokenEvent ? std::optional(TokensScreen()) : std::nullopt;
}

std::optional<std::string> EventsInRun::ExitType(std::string_view stateName) const {
    return stateName == "TokenEventState" ? std::optional<std::string>("token-event") : std::nullopt;
}

} // namespace Korvalen::Brisklane
