#include "states/events/TokenEventState.h"
#include "backend/url/UrlManager.h"
#include "data/common/CachedSprite.h"
#include "data/common/CurrencyConversionData.h"
#include "data/common/DialogEnterData.h"
#include "data/common/StateEnterData.h"
#include "data/rewards/GachaConfig.h"
#include "data/rewards/RewardData.h"
#include "data/run/RunnerStateData.h"
#include "data/shop/ShopConfiguration.h"
#include "dialogs/currency/NoCurrencyDialogState.h"
#include "dialogs/currency/NoDynamiteCurrencyDialogState.h"
#include "dialogs/messages/AlertDialogState.h"
#include "dialogs/messages/InfoDialogState.h"
#include "dialogs/messages/ToastDialogState.h"
#include "dialogs/shop/VaultInfoDialogState.h"
#include "dialogs/video/RewardWatchVideoDialogState.h"
#include "engine/core/text/Format.h"
#include "events/token/TokenEventManager.h"
#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "foundation/json/JSONNode.h"
#include "meta/collection/CharacterManager.h"
#include "meta/shop/PurchaseHelper.h"
#include "meta/shop/VaultManager.h"
#include "meta/shop/roulette/DoublerRouletteEventManager.h"
#include "meta/shop/roulette/PremiumRouletteEventManager.h"
#include "meta/shop/vault/VaultInfoDialogManager.h"
#include "platform/analytics/BigQueryEventBuilder.h"
#include "platform/native/AndroidPluginManager.h"
#include "player/currency/BrskCurrencyManager.h"
#include "player/currency/CurrencyState.h"
#include "player/currency/PrizeRoom.h"
#include "runner/session/RunnerManager.h"
#include "services/ads/BrskVideoClipManager.h"
#include "states/home/HomeRestartState.h"
#include "states/shop/GachaState.h"
#include "states/shop/RouletteState.h"
#include "states/shop/ShopState.h"

namespace Korvalen::Brisklane {

void TokenEventState::OnAction(GameAction action, const Payload& data) {
    const auto deal = data.Shared<TokenDeal>();
    switch (action) {
    case GameAction::Close:
    case GameAction::BackButton:
        if (CanExit() && !DialogStateManager->CurrentState()) Exit();
        return;
    case GameAction::WatchVideo: return WatchVideo("token-event-button");
    case GameAction::VideoReward:
        if (_config && _config->IsProgressionEvent && _config->HasAdAnimation)
            PlayWateringAnimation = _wateringAfterRoulette = true;
        return OpenRoulette(false, false, nullptr);
    // The screen stays while a dialog is open over it, which a press may reach as the dialog pops in: a rung's
    // reward dialog calls back into the screen when it closes, and any other would be left open on the next screen.
    case GameAction::Iap:
        if (!ClaimRunning() && !DialogStateManager->CurrentState()) ChangeState(GameStateManager->ShopState);
        return;
    // Go stays in sight while the road moves on to a prize: a press then is kept, and taken once the road stops.
    case GameAction::PlayGame:
        if (ClaimRunning())
            _playGameAfterClaim = true;
        else if (!DialogStateManager->CurrentState())
            PlayGame();
        return;
    // From the dialog of what a deal lacks: the vaults are in the shop.
    case GameAction::Vault:
        if (!ClaimRunning()) ChangeState(GameStateManager->ShopState, true);
        return;
    case GameAction::BuyPremiumVault: return BuyPremiumVault(deal, false);
    case GameAction::Info: return OpenInfo(data);
    case GameAction::BuyPremiumRoulette: return BuyPremiumRoulette(deal);
    case GameAction::UnlockCharacter: return BuyCharacter(deal);
    case GameAction::ConvertCurrency: return BuyCurrencyConversion(deal);
    case GameAction::ProgressStage:
        if (!TokenEventManager->RungLandsWhole()) return ToastDialogState::SayBalanceFull(*DialogStateManager);
        ClimbRung(data.TryAs<bool>().value_or(false));
        return;
    case GameAction::TapProgressBar:
        if (!TokenEventManager->EnoughTokensToClimb()) NotEnoughTokens();
        return;
    case GameAction::WatchVideoFromProgressArea:
        if (!WateringAnimationIsPlaying) WatchVideo("token-event-asset");
        return;
    case GameAction::BuyLuckyCards: return BuyLuckyCards(deal);
    case GameAction::BuyPremiumVaultFromDialog:
        DialogStateManager->CloseCurrentDialogIfPresent();
        return BuyPremiumVault(deal, true);
    case GameAction::TapTree: UiController()->TapTree(); return;
    case GameAction::Share: return Share();
    case GameAction::Claimed: return Claimed(data);
    default: return BaseDynamicState::OnAction(action, data);
    }
}

bool TokenEventState::CanPay(const TokenDeal& deal) {
    // A deal is paid in its own currency, whatever tokens the player holds; one that names none, in tokens.
    const std::string currency = deal.PriceCurrency == CurrencyType::None
                                     ? BrskCurrencyManager::TokenCurrencyId
                                     : BrskCurrencyManager::GetCurrencyId(deal.PriceCurrency);
    return CurrencyManager->CurrencyState()->GetBalance(currency) >= deal.PriceAmount;
}

void TokenEventState::CannotPay(const TokenDeal& deal) {
    // A player short of tokens is shown the ways to more; one short of another currency is not sent for tokens that
    // would not buy the deal, but told what it lacks.
    if (deal.PriceCurrency == CurrencyType::None || deal.PriceCurrency == CurrencyType::Token) return NotEnoughTokens();
    const std::string price = BrskCurrencyManager::GetCurrencyId(deal.PriceCurrency);
    const int missing = CurrencyManager->GetCurrencyAmountDifference(price, deal.PriceAmount);
    if (missing > 0) OfferToBuyTheDifference(missing, deal.PriceCurrency, nullptr);
}

void TokenEventState::NotEnoughTokens() {
    UiController()->ScrollToGetMoreRow();
}

void TokenEventState::ShowReward(std::shared_ptr<RewardData> reward) {
    DialogStateManager->AutoOpenRewardDialog(std::move(reward));
    DialogStateManager->CheckAndOpenDialogStates(DialogStateManager->PendingRewardDialogs);
}

void TokenEventState::ResetTutorialHandIfTokensSuffice() {
    if (TokenEventManager->EnoughTokensToClimb()) UiController()->ResetTutorialHand(true);
}

void TokenEventState::OnRewardDialogClosed() {
    if (IsInteractive()) ShowGoHandOrClaim(TokenEventManager->TokenBalance());
}

void TokenEventState::BuyCurrencyConversion(const std::shared_ptr<TokenDeal>& deal) {
    const auto leave = deal && deal->Reward ? TokenEventManager->Allows("deal") : std::nullopt;
    if (!leave) return;
    const Reward& reward = *deal->Reward;
    if (!PrizeRoom::PaysWhole(*CurrencyManager, reward)) return ToastDialogState::SayBalanceFull(*DialogStateManager);
    // A free deal costs nothing, so it is granted at once, with no balance to look at and nothing to debit; but only
    // once in the event, and a tap on a claimed one does nothing.
    const bool free = deal->Type == TokenDealType::Free || deal->PriceCurrency == CurrencyType::None;
    if (free) {
        if (!TokenEventManager->ClaimFreeDeal(*leave, *deal)) return;
    } else {
        const std::string price = BrskCurrencyManager::GetCurrencyId(deal->PriceCurrency);
        const int missing = deal->PriceAmount - CurrencyManager->CurrencyState()->GetBalance(price);
        if (missing > 0) {
            if (deal->PriceCurrency == CurrencyType::Token) return NotEnoughTokens();
            return OfferToBuyTheDifference(missing, deal->PriceCurrency, deal);
        }
        if (!TokenEventManager->BuyCurrencyDeal(*leave, *deal)) return;
    }
    if (_config && _config->IsProgressionEvent) TokenEventManager->ReportRungReady();
    PrepareAndGenerateList(true, ClaimRunning(), false);

    Engine::Sprite* picture = reward.CurrencyId == BrskCurrencyManager::TokenCurrencyId && _config
                                  ? SpriteOf(_config->TokenIconCreative)
                                  : nullptr;
    auto shown = std::make_shared<Reward>(reward.CurrencyId, reward.Amount, picture);
    auto dialog = std::make_shared<RewardData>(shown, [this] {
        if (_config && _config->IsProgressionEvent) ResetTutorialHandIfTokensSuffice();
        OnRewardDialogClosed();
    });
    ShowReward(std::move(dialog));
}

void TokenEventState::OfferToBuyTheDifference(int missing, CurrencyType currency,
                                              const std::shared_ptr<TokenDeal>& buyAfter) {
    // Only dynamite is sold in packs: a deal short of bars or diamonds is told what it lacks, with the game's ways to
    // get them (a conversion, the vaults), and one short of anything else is sold nothing that would not buy it.
    if (currency != CurrencyType::Dynamite) {
        if (currency != CurrencyType::GoldBar && currency != CurrencyType::Diamond) return;
        DialogStateManager->OpenDialog(
            DialogStateManager->NoCurrencyDialogState,
            std::make_shared<CurrencyConversionData>(BrskCurrencyManager::GetCurrencyId(currency), missing,
                                                     "token-event", 0, 0, CurrencyView::None, nullptr));
        return;
    }
    const auto pack = PurchaseHelper->SelectAppropriateDynamitePurchasePack(missing, {});
    if (!pack) {
        ChangeState(GameStateManager->ShopState);
        return;
    }
    _queuedDeal = buyAfter;
    NoDynamiteDelegates delegates;
    const bool progression = _config && _config->IsProgressionEvent;
    delegates.PurchaseSuccessful = [this, progression] {
        if (CurrentState() != this) return;
        if (_queuedDeal) BuyCurrencyConversion(std::exchange(_queuedDeal, nullptr));
        _checkAndOpenQueuedDialogs = true;
        if (progression) ResetTutorialHandIfTokensSuffice();
    };
    delegates.PurchaseUnsuccessful = [this, progression] {
        if (progression && CurrentState() == this) ResetTutorialHandIfTokensSuffice();
    };
    delegates.CloseDelegate = delegates.PurchaseUnsuccessful;
    DialogStateManager->OpenDialog(DialogStateManager->NoDynamiteCurrencyDialogState,
                                   std::make_shared<NoDynamiteDialogData>(delegates, pack));
}

void TokenEventState::BuyCharacter(const std::shared_ptr<TokenDeal>& deal) {
    const auto leave = deal && deal->Reward ? TokenEventManager->Allows("deal") : std::nullopt;
    if (!leave) return;
    if (!CanPay(*deal) || !TokenEventManager->BuyCharacterDeal(*leave, *deal)) return CannotPay(*deal);
    const std::string& characterId = deal->Reward->CurrencyId;
    CharacterManager->SelectCharacter(characterId, true);
    auto dialog = std::make_shared<CharacterRewardData>(SpriteOf(deal->Icon));
    dialog->OnCloseDelegate = [this] { OnRewardDialogClosed(); };
    ShowReward(std::move(dialog));
    UiController()->DisplayCharacterOfferCheckmark(characterId);
    PrepareAndGenerateList(true, ClaimRunning(), false);
}

void TokenEventState::BuyPremiumVault(const std::shared_ptr<TokenDeal>& deal, bool previewed) {
    const auto leave = deal ? TokenEventManager->Allows("deal") : std::nullopt;
    if (!leave) return;
    // A player who wants no random loot sees the vault's contents first, and buys it from there.
    if (TokenEventManager->UserIsLootHater() && !previewed) {
        const auto preview = GetVaultInfoForToken(*deal);
        preview->CustomButtonAction = DialogAction::BuyPremiumVault;
        preview->CustomButtonActionData = deal;
        DialogStateManager->OpenDialog(DialogStateManager->VaultInfoDialogState, preview);
        return;
    }
    // A free deal that is claimed shows its checkmark, and a tap on it does nothing.
    if (deal->Type == TokenDealType::Free && TokenEventManager->FreeDealClaimed(*deal)) return;
    if (!CanPay(*deal) || !TokenEventManager->BuyVaultDeal(*leave, *deal)) return CannotPay(*deal);
    OpenVault();
}

void TokenEventState::BuyPremiumRoulette(const std::shared_ptr<TokenDeal>& deal) {
    if (!PremiumRouletteEventManager->IsEnabled()) return PrepareAndGenerateList(true, ClaimRunning(), false);
    if (!deal || !TokenEventManager->Allows("deal")) return;
    if (deal->Type == TokenDealType::Free && TokenEventManager->FreeDealClaimed(*deal)) return;
    // The spin takes its price when it starts, and no more than the player holds: one short of it is not let in.
    if (!CanPay(*deal)) return CannotPay(*deal);
    OpenRoulette(true, true, deal);
}

void TokenEventState::BuyLuckyCards(const std::shared_ptr<TokenDeal>& deal) {
    if (!deal || !TokenEventManager->Allows("deal")) return;
    if (deal->Type == TokenDealType::Free && TokenEventManager->FreeDealClaimed(*deal)) return;
    // The cards take their price when they turn, and no more than the player holds: one short of it is not let in.
    if (!CanPay(*deal)) return CannotPay(*deal);
    OpenLuckyCards(deal);
}

void TokenEventState::OpenInfo(const Payload& data) {
    auto info = std::make_shared<InfoDialogData>();
    if (const auto reward = data.Shared<Reward>()) {
        const char* key = reward->Type == RewardType::LuckyCards        ? GachaInfoLocalisationKey
                          : reward->Type == RewardType::PremiumRoulette ? RouletteInfoLocalisationKey
                          : reward->Type == RewardType::DiamondVault    ? LootBoxInfoLocalisationKey
                                                                        : nullptr;
        if (key) {
            info->LocalisationKey = key;
            info->ClickableTextUrl = UrlManager->Probabilities();
        }
    }
    DialogStateManager->OpenDialog(DialogStateManager->InfoDialogState, info);
}

void TokenEventState::WatchVideo(const std::string& entryPoint) {
    if (!TokenEventManager->Allows("video")) return;
    _videoAnalyticsEntryPoint = entryPoint;
    const bool premium = IsPremiumRouletteActive();
    if (_config && _config->IsProgressionEvent)
        TokenEventManager->AddWatchVideoEventProgressionEvent("object-click", premium,
                                                              entryPoint == "token-event-asset");
    else
        TokenEventManager->AddWatchVideoEvent("object-click", premium, entryPoint);
    if (!IsVideoReady()) {
        DialogStateManager->OpenDialog(DialogStateManager->NoInternetConnectionDialogState);
        return;
    }
    auto offer = std::make_shared<WatchVideoDialogData>();
    offer->CloseOnMainStateExit = true;
    offer->SuccessAction = GameAction::VideoReward;
    offer->FailAction = GameAction::None;
    JSONClass custom;
    custom["offerType"] = DoublerRouletteEventManager->IsActive() ? "doubler" : premium ? "premium" : "normal";
    custom["tokenEvent"] = TokenEventManager->GetTokenEventStringAnalytics();
    offer->EventCustomData = custom;
    offer->AnalyticsEntryPoint = entryPoint;
    DialogStateManager->OpenDialog(DialogStateManager->RewardWatchVideoDialogState, offer);
}

void TokenEventState::OpenVault() {
    auto shop = std::make_shared<ShopStateData>();
    shop->OpenVaultImmediately = true;
    shop->StateAfterOpeningVault = this;
    shop->StateDataAfterOpeningVault = false;
    DialogStateManager->CloseCurrentDialogIfPresent();
    ChangeState(GameStateManager->ShopState, shop);
}

void TokenEventState::OpenRoulette(bool closeOnReward, bool premium, std::shared_ptr<TokenDeal> deal) {
    auto roulette = std::make_shared<RouletteStateData>();
    roulette->CloseOnReward = closeOnReward;
    roulette->PremiumOnDemand = premium;
    roulette->DealData = std::move(deal);
    roulette->AnalyticsEntryPoint = _videoAnalyticsEntryPoint;
    ChangeState(GameStateManager->RouletteState, roulette);
}

void TokenEventState::OpenLuckyCards(std::shared_ptr<TokenDeal> deal) {
    if (!_config) return;
    JSONClass analytics;
    analytics["eventId"] = _config->Id;
    auto config = std::make_shared<GachaConfig>(GachaConfig{
        .Background = SpriteOf(_config->BackgroundCreative),
        .TitleTextColor = _config->GachaTitleTextColor,
        .CardBackIcon = SpriteOf(_config->TokenCreative),
        .CardBack = SpriteOf(_config->GachaCardBackCreative),
        .ExcludedRewardSkins = TokenEventManager->GetTokenEventRewardsCharactersSkinsIds(),
        .BqEventsData = analytics,
    });
    // A deal's cards take their price as a card turns; those that a rung has paid for are owed from the frame in which
    // they open, so that a game closed before a card is picked deals them at the next launch.
    if (deal) {
        config->OnCardsReveal = [events = TokenEventManager.Get()](const Payload& dealData) {
            return events->TakeGachaCurrency(dealData);
        };
        config->OnCardRevealData = Payload(deal);
    }
    auto data = std::make_shared<GachaStateData>();
    data->Config = std::move(config);
    ChangeState(GameStateManager->GachaState, data);
}

void TokenEventState::PlayGame() {
    TokenEventManager->SetShowGoButtonTutorialHand(false);
    UiController()->ResetTutorialHand(false);
    RunnerManager->RunnerStateData->IsRunStartedFromTokenEventScreen = true;
    auto restart = std::make_shared<HomeRestartStateData>();
    restart->IsRestart = false;
    restart->RunnerMode = RunnerMode::InfiniteRun;
    ChangeState(GameStateManager->HomeRestartState, restart);
}

void TokenEventState::Share() {
    if (!_config) return;
    int picture = TokenEventManager->CurrentRungIndex();
    if (TokenEventManager->MaxRungReached()) picture = TokenEventManager->FlowersColored() ? 8 : 9;
    const BaseGameState* current = GameStateManager->CurrentState();
    BigQueryEventBuilder::Create("sharing", "object-click", true).SetP2(current ? current->Name() : "").Add();
    AndroidPluginManager::Instance().CallAnActivityRef("getFileManager", "shareFile",
                                                       {Engine::Format("{0}/{1}.png", _config->Id, picture), "image"});
}

// The vault information for what tokens buy

std::shared_ptr<VaultInfoDialogData> TokenEventState::GetVaultInfoForToken(const TokenDeal& tokenDeal) {
    return TokenPricedInfo(VaultType::Diamond, tokenDeal.PriceAmount);
}

std::shared_ptr<VaultInfoDialogData> TokenEventState::GetVaultInfoForToken(const TokenRung& tokenRung,
                                                                           const Reward& reward) {
    const auto info =
        TokenPricedInfo(VaultInfoDialogManager::KindOfVaultReward(reward, "token rung"), tokenRung.PriceAmount);
    const auto event = TokenEventManager->Configuration();
    info->IsProgressionTokenEvent = true;
    info->BlockCloseUntilClaim = event && event->IsInteractiveEvent();
    return info;
}

std::shared_ptr<VaultInfoDialogData> TokenEventState::TokenPricedInfo(VaultType vaultType, int price) {
    const auto info = VaultInfoDialogManager->GetVaultInfo(vaultType, BrskCurrencyManager::TokenCurrencyId,
                                                           std::to_string(price), false);
    const auto event = TokenEventManager->Configuration();
    if (event && event->TokenIconCreative) info->TokenSprite = event->TokenIconCreative->Sprite();
    return info;
}

} // namespace Korvalen::Brisklane
