#pragma once

#include "engine/core/Event.h"
#include "engine/core/math/Math.h"
#include "engine/scene/Component.h"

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
struct SaveMeDialogData;

/// The arena's face of the offer to continue after a crash: who is still running, the tickets, the prize that the
/// player could still win, a countdown and one continue button. Its opening presentation starts the countdown.
class ObstacleArenaSaveMePanelController : public Engine::Component {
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

    void Init(SaveMeDialogData& data);
    void SetActive(bool active);
    /// Called by the panel's presentation.
    void StartTimer();
    void SetProgress(float progress);
    void ResetProgress();
    void SetBackgroundColor();
    void ResetBackgroundColor();
    void SetButtons(bool canContinueForFree, bool canContinueWithTicket, bool showTicketFallbackButton);

private:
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
