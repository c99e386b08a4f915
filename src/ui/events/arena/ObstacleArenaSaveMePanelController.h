#pragma once

#include "engine/core/Event.h"
#include "engine/core/math/Math.h"
#include "engine/scene/Component.h"
#include "ui/run/saveme/SaveMeKindPanel.h"

#include <optional>
#include <string>

namespace Korvalen::Engine {
class Text;
}

namespace Korvalen::Timeline {
class TimelineDirector;
}

namespace Korvalen::Brisklane {

class AtlasImage;
class ColorTweenEvent;
class DialogActionButton;
class KvProgressBar;
class Localizer;
class ObstacleArenaPlayersCounter;
class SaveMeDialogController;
struct SaveMeDialogData;

/// The arena's face of the offer to continue after a crash: who is still running, the tickets, the prize that the
/// player could still win, a countdown and one continue button. Its opening presentation starts the countdown. The
/// save-me dialog's template carries it under the key "ObstacleArenaSaveMePanel".
class ObstacleArenaSaveMePanelController : public Engine::Component, public SaveMeKindPanel {
public:
    static constexpr const char* OrrinIconSpriteName = "orrinIcon";
    static constexpr const char* ContinueAndWinTextKey = "obstacle_arena.continue_and_win";
    static constexpr const char* PlayersLeftKey = "obstacle_arena.players_left";
    static constexpr const char* InstantOpenBookmarkName = "InstantOpen";

    Ref<KvProgressBar> ProgressBar;
    Ref<AtlasImage> CharacterImage;
    Ref<DialogActionButton> WatchAdButton;
    Ref<DialogActionButton> TicketButton;
    Ref<DialogActionButton> FreeContinueButton;
    /// The ticket badge on the free continue's button, when that button takes tickets.
    Ref<Engine::SceneObject> TicketContinueCost;
    Ref<Timeline::TimelineDirector> TimelineDirector;
    Engine::Color BackgroundColor;
    Ref<ColorTweenEvent> BackgroundColorTween;
    Ref<ObstacleArenaPlayersCounter> PlayersCounter;
    Ref<Localizer> ContinueAndWinLocalizer;
    Ref<Localizer> PlayersLeftLocalizer;
    Ref<Engine::Text> TicketBalanceText;

    /// Once for each offer, when the countdown starts.
    Event<> SaveMeShown;
    /// After `SaveMeShown`, once the dialog has shown its close button.
    Event<> ObstacleArenaSaveMeShown;

    /// The panel in `dialog`'s template, if it has one.
    static ObstacleArenaSaveMePanelController* Of(const SaveMeDialogController& dialog);

    bool Shows(const SaveMeDialogData& data) const override;
    void ShowIn(SaveMeDialogController& dialog, SaveMeDialogData& data) override;
    void HideFromOffer() override;
    void ForgetDialog(SaveMeDialogController& dialog) override;
    bool IsCountingDown(const SaveMeDialogData& data) const override;

    void Init(SaveMeDialogData& data);
    void SetActive(bool active);
    /// Called by the panel's presentation.
    void StartTimer();
    void SetProgress(float progress) override;
    void ResetProgress();
    void SetBackgroundColor();
    void ResetBackgroundColor();
    void SetObstacleArenaDialogBackground() { SetBackgroundColor(); }
    void SetButtons(bool canContinueForFree, bool canContinueWithTicket, bool showTicketFallbackButton);

private:
    void OnObstacleArenaSaveMeShown(SaveMeDialogController& dialog);
    void SetPlayerCounter();
    void SetTicketBalance(int balance);
    void SetRewardDisplay();
    void SetRewardSpriteWithName(const std::string& name);
    void CacheDefaultBackgroundColor();
    bool TryPlayInstantOpenBookmark();

    SaveMeDialogData* _data = nullptr;
    std::optional<Engine::Color> _defaultBackgroundColor;
};

} // namespace Korvalen::Brisklane
