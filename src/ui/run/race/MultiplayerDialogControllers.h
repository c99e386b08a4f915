#pragma once

#include "modes/race/WeeklyRacingConfig.h"
#include "ui/toolkit/screens/DialogController.h"

namespace Korvalen::Engine {
class Text;
}

namespace Korvalen::Brisklane {

class AtlasImage;
class DialogActionButton;
class ImageTextController;
class Localizer;
class TweenSequencer;

/// Tells how many runs are still needed before races open.
class MultiplayerUnlockInfoDialogController : public DialogController {
public:
    Ref<DialogActionButton> BackgroundButton;
    Ref<DialogActionButton> CloseButton;
    Ref<Engine::Text> Caption;
    Ref<Localizer> CaptionLocalizer;

    void SetNumberOfRuns(int runsMissing);

protected:
    void OnCreated() override;
};

/// Announces that races are open.
class MultiplayerUnlockedDialogController : public DialogController {
public:
    Ref<DialogActionButton> BackgroundButton;
    Ref<DialogActionButton> CloseButton;

protected:
    void OnCreated() override;
};

/// The week's tournament: the time left, and what its two best tiers win.
class WeeklyRacingDialogController : public DialogController {
public:
    static constexpr const char* Tag = "WeeklyRacingDialogController";

    Ref<DialogActionButton> CloseButton;
    Ref<DialogActionButton> TouchAnywhereButton;
    Ref<Engine::Text> TimeLeftText;
    Ref<Engine::Text> Tier0Text, Tier1Text;
    Ref<ImageTextController> Tier0RewardImageTextController, Tier1RewardImageTextController;
    /// The pictures beside those amounts, of the currency that each tier pays.
    Ref<AtlasImage> Tier0RewardImage, Tier1RewardImage;
    Ref<TweenSequencer> EntrySequence;
    std::vector<WeeklyRacingRewardTier> WeeklyRacingRewardTiers;

    void SetData(std::vector<WeeklyRacingRewardTier> tiers);
    void SetUi();
    void PlayEntrySequence();
    /// Writes only a text that differs from the one shown.
    void UpdateTimer(const std::string& timerText);

protected:
    void OnCreated() override;
};

/// Congratulates the player on the tier reached, with what it pays: diamonds and dynamite each in their own place, and
/// a prize in any other currency in a place that the claim leaves free, with its own picture.
class WeeklyRacingRewardDialogController : public DialogController {
public:
    Ref<DialogActionButton> CloseButton;
    Ref<DialogActionButton> TouchAnywhereButton;
    Ref<Engine::Text> CongratulationsText;
    Ref<Engine::SceneObject> RewardDiamond, RewardDynamite;
    Ref<ImageTextController> RewardDiamondImageTextController, RewardDynamiteImageTextController;
    Ref<AtlasImage> RewardDiamondImage, RewardDynamiteImage;
    Ref<TweenSequencer> EntrySequence;

    void SetData(const WeeklyRacingRewardClaim& claim);
    void PlayEntrySequence();

protected:
    void OnCreated() override;
};

} // namespace Korvalen::Brisklane
