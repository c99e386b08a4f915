#pragma once

#include "data/common/StateEnterData.h"
#include "flow/states/BaseUiState.h"
#include "meta/shop/gacha/GachaRewardManager.h"
#include "states/shop/OwedPick.h"
#include "ui/gacha/GachaUiController.h"

namespace Korvalen::Enterprise {
class UrlManager;
} // namespace Korvalen::Enterprise

namespace Korvalen::Brisklane {

class BrskCurrencyManager;
class Character3DManager;

/// Lucky cards: the player picks one of six. The prize is drawn on entering, and the pick only decides where it shows.
/// Enter it with a `GachaStateData`.
class GachaState : public BaseUiState<GachaUiController> {
public:
    /// The cards that hold currency; one more holds a character.
    static constexpr int NumOfRewards = 5;

    Dep<Brisklane::GachaRewardManager> GachaRewardManager;
    Dep<BrskCurrencyManager> CurrencyManager;
    Dep<Brisklane::Character3DManager> Character3DManager;
    Dep<Enterprise::UrlManager> UrlManager;

    using BaseUiState::BaseUiState;

    std::optional<std::string> LoadLevelName() const override { return "Gacha"; }
    void OnEnter(BaseGameState* previousState, const Payload& data) override;
    void OnExit(BaseGameState* nextState, const Payload& data) override;
    void OnAction(GameAction action, const Payload& data) override;
    void OnUpdate() override;
    BaseGameState* OnPreEnter(BaseGameState* previousState, const Payload& data) override;

    /// Whether lucky cards that were paid for have not paid their prize yet. Cards granted before they open are owed
    /// from the frame in which they open, those that pay for themselves as a card is picked from that frame, and
    /// either until the frame in which the card's prize is paid; a game closed meanwhile offers the cards again at
    /// home.
    static bool CardsOwed();
    /// Whether home is to open the cards owed: not while they wait for room after a draw of which none could pay.
    bool CardsDue() const;

private:
    static void OweCards(bool owed);
    /// Gives whether there is a character among them.
    bool ChooseRewards();
    void Reveal(int cardIndex);
    void GiveReward();
    void OpenInfoDialog();
    void CloseState();
    void SetCharacterAudible(bool audible);

    std::shared_ptr<GachaConfig> _config;
    std::shared_ptr<GachaReward> _selectedReward;
    /// For the cards that are not picked.
    GachaRewards _randomRewards;
    StateAndData _returnTo;
    bool _cardsEnabled = false;
    bool _wasUserReward = false;
    /// Whether no card of the draw could land whole on its balance.
    bool _nothingWhole = false;
    /// The cards were picked with nothing that could pay: they leave once the player has closed the words of why.
    bool _leaveOnceTold = false;
    AwaitedRoom _awaitedRoom;
};

} // namespace Korvalen::Brisklane
