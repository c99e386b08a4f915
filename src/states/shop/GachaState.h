#pragma once

#include "data/common/StateEnterData.h"
#include "flow/states/BaseUiState.h"
#include "meta/shop/gacha/GachaRewardManager.h"
#include "ui/gacha/GachaUiController.h"

namespace Korvalen::Enterprise {
class UrlManager;
} // namespace Korvalen::Enterprise

namespace Korvalen::Brisklane {

class Character3DManager;

/// Lucky cards: the player picks one of six. The prize is drawn on entering, and the pick only decides where it shows.
/// Enter it with a `GachaStateData`.
class GachaState : public BaseUiState<GachaUiController> {
public:
    /// The cards that hold currency; one more holds a character.
    static constexpr int NumOfRewards = 5;

    Dep<Brisklane::GachaRewardManager> GachaRewardManager;
    Dep<Brisklane::Character3DManager> Character3DManager;
    Dep<Enterprise::UrlManager> UrlManager;

    using BaseUiState::BaseUiState;

    std::optional<std::string> LoadLevelName() const override { return "Gacha"; }
    void OnEnter(BaseGameState* previousState, const Payload& data) override;
    void OnExit(BaseGameState* nextState, const Payload& data) override;
    void OnAction(GameAction action, const Payload& data) override;
    BaseGameState* OnPreEnter(BaseGameState* previousState, const Payload& data) override;

    /// Whether lucky cards that were paid for have not paid their prize yet. Cards granted before they open are owed
    /// from the frame in which they open, those that pay for themselves as a card is picked from that frame, and
    /// either until the frame in which the card's prize is paid; a game closed meanwhile offers the cards again at
    /// home.
    static bool CardsOwed();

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
};

} // namespace Korvalen::Brisklane
