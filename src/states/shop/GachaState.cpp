/*
 * Runs a draw of cards in which the prize is settled before the player touches anything. OnEnter
 * picks the rewards and starts the deal, a tap goes to Reveal, and the end of the turning
 * animation calls GiveReward, whose dialog leads to CloseState on closing. A stored mark says that
 * a draw is still owed: it is set before the cards may be turned and cleared once the prize is
 * given. If no prize can be paid out, the screen says so and closes with the mark left standing.
 */
#include "states/shop/GachaState.h"

#include "backend/url/UrlManager.h"
#include "character/animation/CharacterAnimationEvents.h"
#include "character/model/CharacterInstance.h"
#include "data/common/CachedSprite.h"
#include "data/common/DialogEnterData.h"
#include "data/rewards/RewardData.h"
#include "dialogs/messages/InfoDialogState.h"
#include "dialogs/messages/ToastDialogState.h"
#include "dialogs/rewards/RewardDialogState.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "flow/tutorial/TutorialHandHelper.h"
#include "foundation/util/collections/CollectionUtils.h"
#include "meta/collection/Character3DManager.h"
#include "meta/collection/CharacterManager.h"
#include "player/currency/BrskCurrencyManager.h"
#include "states/shop/OwedPick.h"

namespace Korvalen::Brisklane {

namespace {

const OwedPick OwedCards("GachaState.CardsOwed");

} // namespace

bool GachaState::CardsOwed() {
    return OwedCards.IsOwed();
}

bool GachaState::CardsDue() const {
    // A draw put off because the balance was full remains owed, but isn't due until the awaited
    // room is there.
    return CardsOwed() && !_awaitedRoom.Waits(*CurrencyManager);
}

void GachaState::OweCards(bool owed) {
    OwedCards.Set(owed);
}

BaseGameState* GachaState::OnPreEnter(BaseGameState* previousState, const Payload& data) {
    const auto given = data.Shared<GachaStateData>();
    // Without a reveal callback the draw is owed from the moment of entry. With one, the mark
    // waits until the callback has agreed in Reveal, so leaving before that owes nothing.
    if (!given || !given->Config || !given->Config->OnCardsReveal) OweCards(true);
    return BaseUiState::OnPreEnter(previousState, data);
}

void GachaState::OnEnter(BaseGameState* previousState, const Payload& data) {
    BaseUiState::OnEnter(previousState, data);
    if (const auto given = data.Shared<GachaStateData>()) _config = given->Config;
    // The previous state is the default way back. A config may name another state, and its data is
    // used even if it names none.
    _returnTo = {previousState};
    if (_config)
        _returnTo = {_config->StateAfterCardsReveal ? _config->StateAfterCardsReveal : previousState,
                     _config->StateDataAfterCardsReveal};
    TutorialHandHelper::SetDisabledHand(true);
    SetCharacterAudible(false);

    _cardsEnabled = false;
    _wasUserReward = false;
    _leaveOnceTold = false;
    // Both callbacks are set before ShuffleCards starts the animation that leads to them. Taps on
    // cards have no effect until DealEnd has run.
    UiController()->DealEnd = [this] { _cardsEnabled = true; };
    UiController()->RevealEnd = [this] { GiveReward(); };
    UiController()->SetData(ChooseRewards(), _config.get());
    UiController()->ShuffleCards();
}

void GachaState::OnExit(BaseGameState* nextState, const Payload& data) {
    BaseUiState::OnExit(nextState, data);
    _returnTo = {};
    TutorialHandHelper::SetDisabledHand(false);
}

void GachaState::OnUpdate() {
    BaseUiState::OnUpdate();
    // Waits for the toast opened by Reveal to be gone, then leaves.
    if (_leaveOnceTold && !DialogStateManager->CurrentState()) {
        _leaveOnceTold = false;
        CloseState();
    }
}

void GachaState::OnAction(GameAction action, const Payload& data) {
    switch (action) {
    case GameAction::Close: return CloseState();
    case GameAction::BackButton:
        // The back button works only after the prize has been given, while Close leaves at any
        // time.
        if (_wasUserReward) CloseState();
        return;
    case GameAction::Select: return Reveal(data.As<int>());
    case GameAction::Info: return OpenInfoDialog();
    default: RejectAction(action);
    }
}

bool GachaState::ChooseRewards() {
    _randomRewards = GachaRewardManager->SelectFillerRewards(NumOfRewards, false);
    const auto character =
        GachaRewardManager->SelectRandomSkinReward(_config ? _config->ExcludedRewardSkins : std::vector<std::string>());
    // The draw for a character may yield currency instead; it then has a currency type, and the
    // method returns false.
    const bool isCharacter = character->CurrencyType == CurrencyType::None;
    if (isCharacter) character->Sprite = CharacterManager->GetSpriteForCharacter(character->Id);
    _randomRewards.push_back(character);

    // Where no currency card could land whole, those dealt are only shown: the character is what the draw gives, and
    // with no character to give the draw gives nothing, saying why.
    _selectedReward = GachaRewardManager->SelectPrize(_randomRewards);
    _nothingWhole = !_selectedReward;
    if (_nothingWhole) _selectedReward = character;
    // A prize that can be paid ends any earlier wait for room.
    if (!_nothingWhole) _awaitedRoom.Clear();
    // The prize must be one of the listed objects, as erase can't take the end iterator. What
    // remains are the cards shown beside it.
    _randomRewards.erase(std::ranges::find(_randomRewards, _selectedReward));
    CollectionUtils::Shuffle(_randomRewards);
    return isCharacter;
}

void GachaState::Reveal(int cardIndex) {
    // Cards of which none could pay are not turned: they stay owed for when the balance has room. The words of why
    // stand over the cards, since a dialog closes with the screen under it.
    if (_nothingWhole) {
        // The first tap opens the toast and later ones are ignored; OnUpdate closes the screen
        // afterwards.
        if (std::exchange(_leaveOnceTold, true)) return;
        _awaitedRoom.Await(*CurrencyManager);
        return ToastDialogState::SayBalanceFull(*DialogStateManager);
    }
    // The exchange lets one tap through for each deal. Whichever index is tapped, that card shows
    // the prize already chosen.
    if (!std::exchange(_cardsEnabled, false)) return;
    if (_config && _config->OnCardsReveal) {
        // The callback can refuse, and then the screen closes with no prize and without marking
        // the draw as owed.
        if (!_config->OnCardsReveal(_config->OnCardRevealData)) return CloseState();
        OweCards(true);
    }
    UiController()->RevealCards(cardIndex, *_selectedReward, _randomRewards);
}

void GachaState::GiveReward() {
    if (std::exchange(_wasUserReward, true)) return;
    const GachaReward& prize = *_selectedReward;
    GachaRewardManager->GiveGachaReward(prize, _config ? _config->BqEventsData : JSONNode());
    // Cleared only after the prize is given, so a stop before that point leaves the draw owed.
    OweCards(false);

    Engine::Sprite* picture = prize.Sprite ? prize.Sprite->Sprite() : nullptr;
    std::shared_ptr<RewardData> shown = std::make_shared<CharacterRewardData>(picture);
    // The character form made above is the default and is replaced for a currency prize, which is
    // shown as a list of one reward.
    if (prize.CurrencyType != CurrencyType::None) {
        const RewardList rewards{std::make_shared<Reward>(prize.CurrencyType, prize.Value, picture)};
        shown = std::make_shared<RewardData>(nullptr, rewards, false);
    }
    shown->OnCloseDelegate = [this] { CloseState(); };
    DialogStateManager->CloseCurrentDialogIfPresent();
    DialogStateManager->OpenDialog(DialogStateManager->RewardDialogState, shown);
}

void GachaState::OpenInfoDialog() {
    const auto info = std::make_shared<InfoDialogData>();
    info->LocalisationKey = "rouletteInfo.normal";
    info->ClickableTextUrl = UrlManager->Probabilities();
    DialogStateManager->OpenDialog(DialogStateManager->InfoDialogState, info);
}

void GachaState::CloseState() {
    _config = nullptr;
    SetCharacterAudible(true);
    // The prize was taken out of _randomRewards when it was chosen, so the loop below doesn't
    // dispose of it a second time.
    _selectedReward->Dispose();
    for (const auto& reward : _randomRewards) reward->Dispose();
    ChangeState(_returnTo.State, _returnTo.Data);
}

void GachaState::SetCharacterAudible(bool audible) {
    if (const auto character = Character3DManager->GetSelectedCharacter())
        character->CharacterAnimationEvents->AudioEnabled = audible;
}

} // namespace Korvalen::Brisklane
