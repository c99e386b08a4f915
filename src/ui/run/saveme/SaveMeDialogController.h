#pragma once

#include "engine/assets/JoinedFields.h"
#include "engine/core/Dep.h"
#include "ui/run/saveme/SaveMeDialogData.h"
#include "ui/toolkit/screens/DialogController.h"

namespace Korvalen::Engine {
class LayoutGroup;
class Text;
} // namespace Korvalen::Engine

namespace Korvalen::Timeline {
class TimelineDirector;
} // namespace Korvalen::Timeline

namespace Korvalen::Brisklane {

class AtlasImage;
class CurrencyController;
class DialogActionButton;
class ExtractionModeRewardDisplayPortalController;
class InfiniteSaveMeIAPController;
class KvProgressBar;
class Localizer;
class SaveMeKindPanel;

/// The view of the offer to continue. It stays in the run's screen, and is laid out anew for every crash.
class SaveMeDialogController : public DialogController {
public:
    static constexpr const char* SaveMeLocalizationKey = "dialog.save_me";
    static constexpr const char* ContinueRunLocalizationKey = "dialog.save_meB";

    /// Everything but a kind's own panel.
    Ref<Engine::LayoutGroup> ContentVerticalLayoutGroup;
    Ref<Engine::SceneObject> Spacer;
    Ref<Localizer> SaveMeTextLocalizer;
    Ref<KvProgressBar> ProgressBar;
    Ref<CurrencyController> DynamiteCurrencyController;
    Ref<TweenSequencer> NormalEntry;
    Ref<TweenSequencer> EntryFromDialog;

    Ref<DialogActionButton> BackgroundCloseButton;
    Ref<Engine::SceneObject> CloseButton;
    Ref<TweenSequencer> CloseButtonTweenSequencer;

    // The ways to continue
    Ref<Engine::SceneObject> BuyButtonPanel;
    Ref<Engine::Text> PriceText;
    Ref<Engine::SceneObject> VideoButtonPanel;
    Ref<Engine::SceneObject> VideoButtonWithBoostersPanel;
    Ref<Engine::SceneObject> FreeButtonPanel;
    /// The only one in the tutorial, and for owners of unlimited continues.
    Ref<Engine::SceneObject> InfiniteSaveMeButtonPanel;

    // The offer of unlimited continues: the large form, with its purchase block, and the small one
    Ref<Engine::SceneObject> InfiniteSaveMeOfferObject;
    Ref<Engine::SceneObject> InfiniteSaveMePanel;
    Ref<Engine::Text> InfiniteSaveMePriceText;
    Ref<Brisklane::InfiniteSaveMeIAPController> InfiniteSaveMeIAPController;

    // The boosters that come with a video
    Ref<Engine::SceneObject> BoostersPanel;
    Ref<DialogActionButton> BoostersStickerButton;
    std::vector<Ref<AtlasImage>> MultipleBoostersImages;
    Ref<AtlasImage> SingleBoosterImage;
    Ref<Engine::SceneObject> MultipleBoostersText;
    Ref<Engine::SceneObject> SingleBoosterText;
    Ref<Timeline::TimelineDirector> ShowBoostersTimeline;
    Ref<Timeline::TimelineDirector> HighlightMultipleBoostersTimeline;
    Ref<Timeline::TimelineDirector> HighlightSingleBoosterTimeline;

    Ref<Engine::Transform> SaveMeTutorialHandLocation;
    Ref<Engine::SceneObject> SaveMeTutorialBackground;
    Ref<ExtractionModeRewardDisplayPortalController> ExtractionModeRewardPortalController;
    /// The kinds' own panels (`SaveMeKindPanel`), each under the key that its kind's file joins; each is optional.
    Engine::JoinedFields Joined;

    /// The entry animation has ended.
    Event<> DialogShown;
    Event<> BoostersShown;
    Event<> InitialInfiniteSaveMeOfferShown;
    Event<> RegularInfiniteSaveMeOfferShown;

    /// `data` must outlive the showing.
    void InitData(SaveMeDialogData& data, const SaveMeBoostersData& boostersData, bool isTutorialCurrentlyShown,
                  bool isNetworkAvailable);
    void DeInit();
    void OnUpdate() override;

    /// The delay applies to what pops in.
    void PlayNormalEntrySequence(float delay);
    void PlayNormalEntrySequenceWithoutDelay() { PlayNormalEntrySequence(0); }
    void PlayEntryFromDialogSequence();
    void UpdateProgressBar();
    void ResetProgressBar() { SetProgress(1); }
    void ShowCloseButton();
    /// Once for each showing.
    void TryShowBoosters();
    void EnableClickOnBackground();
    void DisableClickOnBackground();
    void InfiniteSaveMeIAPBought() { DisableClickOnBackground(); }
    void ToggleTutorialBackground(bool show);
    const Ref<Engine::Transform>& GetSaveMeTutorialHandLocation() const { return SaveMeTutorialHandLocation; }

private:
    /// The kind's panel that shows `data`, if one does.
    SaveMeKindPanel* PanelFor(const SaveMeDialogData& data) const;
    /// True when it is the large one.
    bool LayOutInfiniteOffer(bool isTutorialShown);
    void LayOutSingleButton();
    void LayOutAllButtons(bool isNetworkAvailable);
    void SetBoosters();
    void HideBoosters();
    void OnBoostersShown();
    void PlayEntry(TweenSequencer& entry);
    void SetProgress(float progress);

    Dep<SaveMeDialogData> _data;
    SaveMeBoostersData _boostersData;
    bool _wereBoostersShown = false;
    /// The panel of the offer last shown, if a kind's panel showed it.
    SaveMeKindPanel* _panel = nullptr;
};

} // namespace Korvalen::Brisklane
