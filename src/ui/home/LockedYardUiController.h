#pragma once

#include "engine/core/text/OutsideText.h"
#include "engine/scene/SceneObject.h"
#include "foundation/util/AssetReference.h"

namespace Korvalen::Engine {
class Animator;
class Camera;
class Shadow;
class Text;
} // namespace Korvalen::Engine

namespace Korvalen::Enterprise {
struct PurchasePack;
} // namespace Korvalen::Enterprise

namespace Korvalen::Brisklane {

class GameActionButton;
class Localizer;
class ProgressBarController;
class YardController;

/// What unlocking a yard early costs.
struct BaseLockedYardUiData {
    /// In dynamite.
    int UnlockPrice = 0;
    bool UnlockYardWithIap = false;
    std::shared_ptr<Enterprise::PurchasePack> PurchasePack;

    bool IsSoldForMoney() const { return UnlockYardWithIap && PurchasePack; }
    /// The store's price on one line, or the amount of dynamite.
    void ShowPrice(Engine::Text& label) const;
};

struct LockedYardUiData : BaseLockedYardUiData {
    Ref<YardController> CurrentYard;
    bool IsLocked = false;
    bool IsDownloading = false;
    bool IsDownloaded = false;
    std::string DownloadSizeText;
    bool InvertDownloadSizeColor = false;
    AssetReference PreviewImage;
    std::string UnlockHintLocalizationKey;
    bool ShowAllWorlds = false;
    bool ShowMegaSaleInYards = false;

    bool ShowDownloadButton() const { return !IsDownloaded && !IsDownloading && !IsLocked; }
};

/// The panel over a yard that cannot be played yet: it says why, and offers to unlock or download it.
class LockedYardUiController : public Engine::Component {
public:
    Ref<Engine::Animator> Animator;
    Ref<Engine::Camera> WorldCamera;
    Ref<Engine::Camera> UiCamera;
    Ref<Engine::SceneObject> PreviewImagePanel;
    Ref<Engine::Transform> PreviewImageParent;
    Ref<Localizer> UnlockHintText;
    Ref<Engine::Transform> UnlockHintAnimationParent;
    /// The hint's height without and with the bundles on offer.
    float UnlockHintOldPositionY = 0;
    float UnlockHintMiniStoresPositionY = 0;

    Ref<GameActionButton> UnlockButton;
    Ref<Engine::Text> UnlockButtonText;
    Ref<GameActionButton> UnlockButtonIap;
    Ref<Engine::Text> UnlockButtonIapText;

    Ref<GameActionButton> DownloadButton;
    Ref<Engine::SceneObject> ButtonGlow;
    Ref<Engine::SceneObject> WorldUnlockedText;
    Ref<Localizer> DownloadSizeLocalizer;
    Ref<Engine::Text> DownloadSizeText;
    Ref<Engine::Shadow> DownloadSizeTextShadow;
    Color DownloadSizeDarkColor;
    Color DownloadSizeLightColor;
    Ref<ProgressBarController> ProgressBar;

    Ref<GameActionButton> MegaSaleButton;
    Ref<Engine::SceneObject> MegaSaleSpinner;
    Ref<Engine::Text> MegaSalePrice;
    Ref<Engine::Text> MegaSaleCharactersAndWorldsText;
    Ref<GameActionButton> AllWorldsButton;
    Ref<Engine::SceneObject> AllWorldsSpinner;
    Ref<Engine::Text> AllWorldsText;

    Event<> OnEntryAnimationFinished;

    void SetData(const LockedYardUiData& data);
    void SetDownloadProgress(float progress);
    /// A spinner stands in for a price that is empty.
    void SetMiniStoresData(const Engine::OutsideText& megaSalePrice, const Engine::OutsideText& allWorldsPrice);
    void OnUpdate();

    // For the panel's clips.
    void ChangeUnlockHintText();
    void EntryAnimationFinished() { OnEntryAnimationFinished.Raise(); }

protected:
    void OnCreated() override;

private:
    void ShowUnlockButtons(const LockedYardUiData& data);
    void ShowDownload(const LockedYardUiData& data);
    void ShowBundles(const LockedYardUiData& data);
    void SetPreviewImage(const AssetReference& preview);
    /// The trigger that leads from what is shown to `data`; empty for none.
    std::string_view GetEntryAnimationTrigger(const LockedYardUiData& data) const;
    float GetCurrentYardUiOffset() const;

    LockedYardUiData _shown;
    Ref<Engine::SceneObject> _previewImage;
    std::string _delayedUnlockHintLocalizationKey;
};

} // namespace Korvalen::Brisklane
