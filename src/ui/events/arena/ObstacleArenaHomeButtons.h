#pragma once

#include "data/common/Nickname.h"
#include "ui/home/HomeEntryButtons.h"
#include "ui/home/HomeUiController.h"

namespace Korvalen::Engine {
class Image;
class Text;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class GameActionButtonPlus;
class Localizer;

/// The arena's button: greyed with a lock until the player has run enough, with a hint of how many runs it takes.
class ObstacleArenaHomeButtonController : public HomeEntryButtonWithPopup {
public:
    Ref<Engine::Image> IconImage;
    Ref<Engine::Image> BackgroundImage;
    Ref<Localizer> UnlocksAtTextLocalizer;
    /// The hint's two parts, siblings under one parent.
    Ref<Engine::SceneObject> UnlocksAtText;
    Ref<Engine::SceneObject> UnlocksAtIcon;
    Ref<Engine::SceneObject> ButtonLockedIcon;
    /// Takes the number of runs.
    std::string UnlocksAtTextLocKey;

    /// `flip` puts the icon before the text, for a right-to-left language.
    void SetLockedVisuals(int requiredRuns, bool enoughRunsCompleted, bool flip);

protected:
    void OnCreated() override;
};

/// The arena yard's middle panel: the player's arena name on a button that changes it.
class ObstacleArenaYardMiddlePanelUiController : public Engine::Component {
public:
    Ref<GameActionButtonPlus> ChangeNameButton;
    Ref<Localizer> ChangeNameButtonLabelLocalizer;
    Ref<Engine::Text> ChangeNameButtonLabelText;
    Ref<Engine::SceneObject> ChangeNameEditIcon;
    /// Shown while there is no name yet.
    std::string ChangeNameFallbackLocKey;
    /// Left as the panel's content sets them.
    Ref<Engine::Text> TicketBalanceText;
    Ref<Engine::Text> TournamentEntryCostText;
    Ref<Engine::SceneObject> NoTicketsPromotionPanel;

    void Init();
    void SetActive(bool active);
    /// Home sets it every frame: the label is worked out again only when the name or whether it can be changed does.
    void SetNickname(const std::optional<Nickname>& nickname, bool canEditNickname);
    void SetTicketData(int balance, int tournamentEntryCost, bool canStartTournament) {}

private:
    struct Shown {
        std::optional<Brisklane::Nickname> Nickname;
        bool CanEditNickname = false;
    };
    std::optional<Shown> _shown;
};

/// The player's name and tickets, over the arena's yard.
class ObstacleArenaYardUiController : public Engine::Component, public HomeTemplatePart {
public:
    Ref<ObstacleArenaYardMiddlePanelUiController> MiddlePanel;
    Ref<Engine::SceneObject> TopTicketCounterPanel;
    Ref<Engine::Text> TopTicketBalanceText;

    void Init();
    void SetMiddlePanelActive(bool active);
    void SetNickname(const std::optional<Nickname>& nickname, bool editable);
    void SetTicketData(int balance, int entryCost, bool canStart);
    /// Home comes with the Go button's ticket away, until the arena's yard shows it.
    void OnHomeInit(HomeUiController& home) override;
};

/// What the arena's yard shows over the player.
struct ArenaPanel {
    std::optional<Brisklane::Nickname> Nickname;
    bool CanEditNickname = false;
    int TicketBalance = 0;
    int EntryTicketCost = 0;
    bool CanStartTournament = false;
};

// The arena's parts of home, which this folder adds to home's template.

ObstacleArenaHomeButtonController& ObstacleArenaButtonOf(const HomeUiController& home);
ObstacleArenaYardUiController& ObstacleArenaYardUiOf(const HomeUiController& home);
void SetObstacleArenaButtonVisuals(HomeUiController& home, bool visible, const HomeUiController::RunsLock& lock);
void SetObstacleArenaYardUiVisuals(HomeUiController& home, bool visible, const ArenaPanel& panel);
void SetObstacleArenaGoTicketIconVisible(HomeUiController& home, bool visible);
void ShowObstacleArenaYardButtonTutorialHand(HomeUiController& home);
void ShowObstacleArenaGoButtonTutorialHand(HomeUiController& home);

} // namespace Korvalen::Brisklane
