/*
 * Shows an extraction run's loot in the HUD and in dialogs. ExtractionModeHud takes the panel and
 * the landing places from the HUD's joined parts, remembers the HUD and the run, and sends
 * collected character parts flying to their counters. The runner panel turns amounts, stage and
 * next reward into texts and pictures. The portal controller shows the loot at stake in a dialog,
 * and keeps apart whether it is wanted and whether it has anything to show. OnHudJoined and
 * OnRunStart must both have run before a part can fly.
 */
#include "ui/run/extraction/ExtractionModeHud.h"

#include "character/model/CharacterInstance.h"
#include "data/collection/CharacterData.h"
#include "data/common/CachedSprite.h"
#include "data/modes/ExtractionModeLiveOps.h"
#include "data/run/RunnerStateData.h"
#include "engine/assets/Describe.h"
#include "engine/assets/JoinedFields.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"
#include "engine/core/Enum.h"
#include "engine/scene/SceneObject.h"
#include "modes/extraction/ExtractionModeManager.h"
#include "modes/extraction/ExtractionModeRewardDisplayPortalController.h"
#include "modes/extraction/ExtractionModeRunnerPanel.h"
#include "runner/GameController.h"
#include "runner/RunMode.h"
#include "ui/run/RunnerUiController.h"
#include "ui/run/extraction/FlyingExtractionCharacterPartController.h"
#include "ui/run/hud/FlyingPickupPool.h"
#include "ui/toolkit/images/AtlasImage.h"
#include "ui/toolkit/text/ImageTextController.h"
#include "ui/toolkit/text/StringFormatHelper.h"
#include "ui/toolkit/widgets/ProgressBarController.h"

#include <algorithm>

namespace Korvalen::Brisklane {

namespace {

// Each key is used twice, to join the part below and to find it in OnHudJoined, and it has to
// match the name in the HUD's content.
constexpr std::string_view PartType0EndKey = "ExtractionCharacterPartType0RewardEndPosition";
constexpr std::string_view PartType1EndKey = "ExtractionCharacterPartType1RewardEndPosition";
constexpr std::string_view PanelKey = "ExtractionModeRunnerPanel";

// The HUD's content names the panel and the places where the parts land as its own.
[[maybe_unused]] const bool PartType0EndJoined =
    Engine::JoinRequiredPart<Engine::Transform>(&RunnerUiController::Joined, PartType0EndKey);
// The flag itself is not read. It exists so that its initialiser joins the part when the program's
// statics are set up.
[[maybe_unused]] const bool PartType1EndJoined =
    Engine::JoinRequiredPart<Engine::Transform>(&RunnerUiController::Joined, PartType1EndKey);
[[maybe_unused]] const bool PanelJoined =
    Engine::JoinRequiredPart<ExtractionModeRunnerPanel>(&RunnerUiController::Joined, PanelKey);

} // namespace

DESCRIBE(ExtractionRewardAtlasNameItem) {
    FIELD(RewardType);
    FIELD(AtlasName);
}

DESCRIBE(ExtractionModeRunnerProgressBarController, Engine::Component) {
    REQUIRED(ProgressBar);
    REQUIRED(StageImageTextController);
    REQUIRED(ExtractionRewardImage);
}

// RewardsAtlasName is a list of pairs in the content; SetNextExtractionReward turns it into a map
// when first needed.
DESCRIBE(ExtractionModeRunnerPanel, Engine::Component) {
    REQUIRED(GoldBrickAmount);
    REQUIRED(DiamondAmount);
    REQUIRED(CharacterPartType0Image);
    REQUIRED(CharacterPartType1Image);
    REQUIRED(CharacterPartType0Amount);
    REQUIRED(CharacterPartType1Amount);
    REQUIRED(ProgressBarController);
    FIELD(RewardsAtlasName);
}

// PanelObj may be left out, in which case Panel() uses the controller's own object.
DESCRIBE(ExtractionModeRewardDisplayPortalController, Engine::Component) {
    REQUIRED(GoldBrickRewardObj);
    REQUIRED(CharacterPartType0RewardObj);
    REQUIRED(CharacterPartType1RewardObj);
    REQUIRED(DiamondRewardObj);
    REQUIRED(CharacterPartType0Image);
    REQUIRED(CharacterPartType1Image);
    REQUIRED(GoldBrickAmountText);
    REQUIRED(CharacterPartType0AmountText);
    REQUIRED(CharacterPartType1AmountText);
    REQUIRED(DiamondAmountText);
    FIELD(PanelObj);
}

// The HUD's part

void ExtractionModeHud::OnHudJoined(RunnerUiController& hud) {
    ExtractionCharacterPartType0RewardEndPosition = hud.Joined.Find<Engine::Transform>(PartType0EndKey);
    ExtractionCharacterPartType1RewardEndPosition = hud.Joined.Find<Engine::Transform>(PartType1EndKey);
    ExtractionModeRunnerPanel = hud.Joined.Find<Brisklane::ExtractionModeRunnerPanel>(PanelKey);
    // Kept as a plain pointer, as is the run below: neither is owned here, so both must outlive
    // their use by the flies.
    _hud = &hud;
}

void ExtractionModeHud::OnRunStart(RunnerUiController&, RunnerStateData& run) {
    _run = &run;
}

void ExtractionModeHud::ShowPanels(const RunHud& panels) {
    // The panel shows for any run whose HUD asks for gathered loot; the mode itself is not tested
    // here.
    ExtractionModeRunnerPanel->Owner().SetActive(panels.GatheredLoot);
}

void ExtractionModeHud::CreateExtractionCharacterPartFly(ExtractionCharacterPartType partType, bool doubleUp) {
    // The order must follow the enum's numeric values, because the part type is used as the index.
    const std::array targets{ExtractionCharacterPartType0RewardEndPosition,
                             ExtractionCharacterPartType1RewardEndPosition};
    const auto part = static_cast<size_t>(partType);
    // Checked before the start point is moved, so an unknown type changes nothing. A negative
    // value would turn into a huge index and end up here too.
    if (part >= targets.size()) {
        throw Engine::NotSupportedError("Please implement fly target for {}", Engine::EnumName(partType));
    }
    // Done once before the loop, so that both flies of a doubled pickup leave from the same place.
    _hud->MoveFlyStartToCharacter();
    // A doubled pickup sends two flies: the first with delay 0, the second SecondsBetweenFlies
    // later, each with a swing of its own.
    for (int index = 0; index < (doubleUp ? 2 : 1); ++index) {
        _hud->FlyingPickupPool->GetFromPool<FlyingExtractionCharacterPartController>().SetAndPlay(
            {_hud->FlyStartTransform, targets[part], RunnerUiController::RandomFlySwing(),
             index * RunnerUiController::SecondsBetweenFlies},
            *_run, partType);
    }
}

void ExtractionModeHud::TryInitExtractionModePanel(const ExtractionModeThemeAssets* theme) {
    // Without a theme, or in a mode that gathers no loot, the panel keeps the pictures it has. The
    // run is read first, so OnRunStart must come before this.
    if (!_run->RunMode->Hud().GatheredLoot || !theme) return;
    ExtractionModeRunnerPanel->SetCharacterPartSprite(theme->CharacterPartType0Asset.SpriteAsset->Sprite(),
                                                      theme->CharacterPartType1Asset.SpriteAsset->Sprite());
}

// The HUD's panel

void ExtractionModeRunnerProgressBarController::SetStage(int stage) {
    StageImageTextController->SetValue(stage);
}

void ExtractionModeRunnerProgressBarController::SetReward(const std::string& spriteName) {
    ExtractionRewardImage->SetSpriteAndMaterialWithName(spriteName);
}

void ExtractionModeRunnerProgressBarController::SetProgress(float progress) {
    // Progress outside the range is cut off: 1.2 fills the bar and -0.1 empties it.
    ProgressBar->SetProgress(std::clamp(progress, 0.0f, 1.0f));
}

void ExtractionModeRunnerPanel::SetCharacterPartSprite(Engine::Sprite* type0, Engine::Sprite* type1) {
    AtlasImage::ShowOn(*CharacterPartType0Image, type0);
    AtlasImage::ShowOn(*CharacterPartType1Image, type1);
}

void ExtractionModeRunnerPanel::SetCharacterPartType0Amount(int amount) {
    CharacterPartType0Amount->SetValue(amount);
}

void ExtractionModeRunnerPanel::SetCharacterPartType1Amount(int amount) {
    CharacterPartType1Amount->SetValue(amount);
}

void ExtractionModeRunnerPanel::SetGoldBrickAmount(int amount) {
    GoldBrickAmount->SetValue(amount);
}

void ExtractionModeRunnerPanel::SetDiamondAmount(int amount) {
    DiamondAmount->SetValue(amount);
}

void ExtractionModeRunnerPanel::SetExtractionProgress(float progress) {
    ProgressBarController->SetProgress(progress);
}

void ExtractionModeRunnerPanel::SetCurrentPlayerStage(ExtractionModeStage stage) {
    switch (stage) {
    case ExtractionModeStage::Stage1: return ProgressBarController->SetStage(1);
    case ExtractionModeStage::Stage2: return ProgressBarController->SetStage(2);
    case ExtractionModeStage::Stage3: return ProgressBarController->SetStage(3);
    // Any other stage leaves the number already shown.
    default: return;
    }
}

void ExtractionModeRunnerPanel::SetNextExtractionReward(ExtractionPointRewardType reward) {
    // Built on the first call and kept, so later changes to the list are not picked up. If a
    // reward type is listed twice, the last entry wins.
    if (_rewardsAtlasNameMap.empty())
        for (const ExtractionRewardAtlasNameItem& item : RewardsAtlasName)
            _rewardsAtlasNameMap[item.RewardType] = item.AtlasName;
    switch (reward) {
    case ExtractionPointRewardType::Diamonds:
    case ExtractionPointRewardType::GoldBricks:
    case ExtractionPointRewardType::Magnet:
    case ExtractionPointRewardType::DoubleBricks: {
        const auto found = _rewardsAtlasNameMap.find(reward);
        // A gap in the content's list raises an error naming the reward, where indexing the map
        // would quietly add an empty name.
        if (found == _rewardsAtlasNameMap.end())
            throw Engine::OutOfRangeError("No sprite for the extraction reward {}", Engine::EnumName(reward));
        return ProgressBarController->SetReward(found->second);
    }
    case ExtractionPointRewardType::Helmet: {
        const Ref<GameController> game = GameController::Instance();
        // The helmet's picture belongs to the active character, so it can't come from the list.
        // Each step may be missing, the game, its character or the character's data, and any gap
        // leads to the general shield picture.
        const auto& character = game ? game->RunnerStateData->ActiveCharacter : nullptr;
        const CharacterData* data = character ? character->CharacterCustomizationData : nullptr;
        return ProgressBarController->SetReward(data ? data->HelmetSpriteName : std::string("Shield_UI_TEX"));
    }
    }
    // Reached by any reward the switch does not list; a new kind needs a case above before it can
    // be shown.
    throw Engine::OutOfRangeError("The extraction bar has no picture for the reward {}", Engine::EnumName(reward));
}

// The loot in dialogs

void ExtractionModeRewardDisplayPortalController::OnCreated() {
    // Starts from what the content set, so that a SetAmount before any SetActive does not open a
    // panel that was left hidden.
    _shouldActive = Panel().IsActiveSelf();
}

Engine::SceneObject& ExtractionModeRewardDisplayPortalController::Panel() {
    // A panel that starts hidden is not created before a dialog first shows it.
    if (!PanelObj) PanelObj = &Owner();
    return *PanelObj;
}

void ExtractionModeRewardDisplayPortalController::ShowLootOf(const RunnerStateData& run,
                                                             ExtractionModeManager& extraction) {
    const auto event = extraction.ExtractionModeConfig();
    // Hiding through SetActive also clears the wish to be shown, so a later SetAmount alone does
    // not bring the panel back.
    if (run.Mode != RunnerMode::Extraction || !event) return SetActive(false);
    // Without theme assets the part pictures stay as they were; the amounts are still shown.
    if (event->ThemeAssets)
        SetCharacterPartSprite(event->ThemeAssets->CharacterPartType0Asset.SpriteAsset->Sprite(),
                               event->ThemeAssets->CharacterPartType1Asset.SpriteAsset->Sprite());
    // A hybrid run keeps its gold and diamonds whatever happens, so only the parts are at stake.
    const bool hardcore = event->GameMode == ExtractionGameMode::HardcoreMode;
    // A hybrid run with 120 gold, 2 parts of type 0, none of type 1 and 5 diamonds passes 0, 2, 0,
    // 0, and just the first part's item appears. In hardcore the gold and the diamonds are listed
    // as well.
    SetAmount(hardcore ? run.GoldBarsCollectedAndCredited() : 0, run.ExtractionCharacterPartType0Collected,
              run.ExtractionCharacterPartType1Collected, hardcore ? run.DiamondCollected : 0);
    // Comes after SetAmount because it reads the _hasValue that SetAmount has just worked out.
    // With nothing to lose the panel stays hidden.
    SetActive(true);
}

void ExtractionModeRewardDisplayPortalController::SetCharacterPartSprite(Engine::Sprite* type0, Engine::Sprite* type1) {
    AtlasImage::ShowOn(*CharacterPartType0Image, type0);
    AtlasImage::ShowOn(*CharacterPartType1Image, type1);
}

void ExtractionModeRewardDisplayPortalController::ShowItem(const Ref<Engine::SceneObject>& item,
                                                           const Ref<Engine::Text>& text, int amount) {
    // Zero and negative amounts hide the item; its text is left as it was, since it can't be seen.
    item->SetActive(amount >= 1);
    if (amount < 1) return;
    text->SetContent(StringFormatHelper::FormatCurrencyAmountLong(amount));
    _hasValue = true;
}

void ExtractionModeRewardDisplayPortalController::SetAmount(int goldBricks, int characterPartType0,
                                                            int characterPartType1, int diamonds) {
    // Has to be reset first: ShowItem can raise the flag but does not lower it.
    _hasValue = false;
    ShowItem(GoldBrickRewardObj, GoldBrickAmountText, goldBricks);
    ShowItem(CharacterPartType0RewardObj, CharacterPartType0AmountText, characterPartType0);
    ShowItem(CharacterPartType1RewardObj, CharacterPartType1AmountText, characterPartType1);
    ShowItem(DiamondRewardObj, DiamondAmountText, diamonds);
    // An empty loot hides the panel but leaves _shouldActive alone, so a later call with an amount
    // opens it again. If there is loot but the panel is not wanted, its state is not touched.
    if (!_hasValue)
        Panel().SetActive(false);
    else if (_shouldActive)
        Panel().SetActive(true);
}

void ExtractionModeRewardDisplayPortalController::SetActive(bool active) {
    _shouldActive = active;
    // Visible when it is both wanted and has something to show. The wish is stored even if there
    // is nothing yet, so that SetAmount can act on it later.
    Panel().SetActive(active && _hasValue);
}

} // namespace Korvalen::Brisklane
