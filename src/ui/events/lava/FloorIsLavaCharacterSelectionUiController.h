#pragma once

#include "data/events/EventTime.h"
#include "engine/core/time/DateTime.h"
#include "flow/states/StateControllerBehaviour.h"

#include <memory>

namespace Korvalen::Engine {
class Image;
class Text;
} // namespace Korvalen::Engine

namespace Korvalen::Enterprise {
struct PurchasePack;
}

namespace Korvalen::Brisklane {

class AtlasImage;
class BuilderGoController;
class CharacterScreenSwipeController;
class FloorIsLavaPassActivateButtonController;
class GameActionButtonPlus;
class Localizer;
class RichText;
class StyleableText;
struct FloorIsLavaThemeConfig;
struct TextStyleConfig;

/// The screen of floor is lava's choice of character: the countdown, the centred character's name and line, the free
/// runs left and their cooldown, and the go, video, extra-run and pass buttons. It decides nothing: the state says what
/// shows and hears its actions.
class FloorIsLavaCharacterSelectionUiController : public StateControllerUiBehaviour {
public:
    static constexpr const char* ExplorerBodoId = "explorer_bodo";
    static constexpr const char* SkaterNellId = "skater_nell";
    static constexpr const char* RelicNellId = "relic_nell";
    static constexpr const char* MagmaFerroId = "magma_ferro";
    static constexpr const char* ExplorerBodoAdditionalLocalizationKey = "lava.escape-run.bodo";
    static constexpr const char* SkaterNellAdditionalLocalizationKey = "lava.escape-run.nell";
    static constexpr const char* RelicNellAdditionalLocalizationKey = "lava.escape-run.relic_nell";
    static constexpr const char* MagmaFerroAdditionalLocalizationKey = "lava.escape-run.magma_ferro";

    Ref<Engine::Image> HeaderImage;
    Ref<StyleableText> HeaderText;
    Ref<Engine::SceneObject> HeaderTimerPanel;
    Ref<Engine::SceneObject> HeaderTimerClock;
    Ref<Engine::Text> HeaderTimerText;
    Ref<Engine::SceneObject> HeaderEventExpiredText;
    Ref<Localizer> CharacterNameLocalizer;
    Ref<Localizer> AttemptsLocalizer;
    Ref<Localizer> AdditionalSecondaryCharacterLocalizer;
    Ref<Localizer> LavaPassTitleLocalizer;
    /// Takes the attempts left and the most there can be.
    std::string AttemptsLocalizationKey;
    Ref<RichText> FreeRunPriceText;
    Ref<Engine::SceneObject> CooldownPanel;
    Ref<Engine::Text> CooldownTimerText;
    Ref<GameActionButtonPlus> LeftButton;
    Ref<GameActionButtonPlus> RightButton;
    Ref<GameActionButtonPlus> GoButton;
    Ref<GameActionButtonPlus> WatchVideoButton;
    Ref<GameActionButtonPlus> GetFreeRunButton;
    Ref<GameActionButtonPlus> OpenLavaPassButton;
    Ref<FloorIsLavaPassActivateButtonController> ActivateLavaPassButton;
    Ref<BuilderGoController> GoButtonImageController;
    Ref<AtlasImage> StartButtonTokenImage;
    /// May be unset.
    Ref<CharacterScreenSwipeController> SwipeController;
    Vector2 TutorialHandOffset;
    float TutorialHandRotation = 0;

    void SetHeaderText(const TextStyleConfig& style);
    /// By the device's local clock.
    void SetHeaderTimerEndTime(EventTime endTime) { _headerTimerEndTime = endTime; }
    /// Counts down to the end; what shows once the event is over is `ShowEventOver`'s.
    void UpdateHeaderTimer();
    /// The end, for good: "Event over" in the header, and no go, video, extra run, free runs, cooldown or pass.
    void ShowEventOver();
    void LocalizeGoButton();
    void SetCharacterName(const std::string& characterId);
    void SetButtonsActive(bool left, bool right);
    void SetGoButtonActive(bool active);
    void SetWatchVideoButtonActive(bool active);
    void SetGetFreeRunButtonActive(bool active);
    bool IsWatchVideoButtonActive() const;
    void SetFreeRunPrice(int price);
    void SetLavaPassUi(bool show, const std::shared_ptr<Enterprise::PurchasePack>& pack, bool canBuyForHardCurrency,
                       int hardCurrencyPrice);
    void SetAttempts(int attempts, int maxAttempts, bool showAttempts);
    /// The zero date-time hides it.
    void TrySetCooldownTimer(DateTime endTime);
    void TrySetUiInteractable(bool interactable);
    void TryShowTutorialHand();
    void HideTutorialHand();
    void SetupFreeCharacterAdditionalLocalizer(const std::string& freeCharacterId);
    virtual void ApplyTheme(const FloorIsLavaThemeConfig* theme);

protected:
    void OnCreated() override;

private:
    EventTime _headerTimerEndTime;
};

} // namespace Korvalen::Brisklane
