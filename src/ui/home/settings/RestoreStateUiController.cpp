#include "ui/home/settings/RestoreStateUiController.h"

#include "animation/player/AnimationStateMachine.h"
#include "character/model/Character3DReference.h"
#include "character/model/CharacterInstance.h"
#include "character/model/CharacterRimLightController.h"
#include "data/collection/CharacterData.h"
#include "data/common/StateEnterData.h"
#include "engine/assets/Describe.h"
#include "engine/audio/Score.h"
#include "engine/canvas/text/Text.h"
#include "engine/core/text/Format.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "flow/states/StateControllerBehaviour.h"
#include "platform/native/Publishing.h"
#include "ui/toolkit/text/ImageTextController.h"
#include "ui/toolkit/text/Localizer.h"
#include "ui/toolkit/text/StringFormatHelper.h"
#include "ui/toolkit/tween/TweenSequencer.h"

namespace Korvalen::Brisklane {

DESCRIBE(RestoreStateUiController::Confirmation) {
    REQUIRED(Dialog);
    REQUIRED(Warning);
    REQUIRED(ExitTween);
}

DESCRIBE(RestoreStateUiController, StateControllerUiBehaviour) {
    REQUIRED(Camera3D);
    REQUIRED(IntroTween);
    REQUIRED(ShowPanelsTween);
    REQUIRED(HidePanelsTween);
    REQUIRED(OldGamePanel);
    REQUIRED(OldTextScore);
    REQUIRED(OldTextGoldBars);
    REQUIRED(OldTextDynamite);
    REQUIRED(OldTextDiamonds);
    REQUIRED(OldTextMultiplier);
    REQUIRED(OldCharacterWrapper);
    REQUIRED(OldCharacterUiPosition);
    REQUIRED(CurrentTextScore);
    REQUIRED(ContinueOldGame);
    REQUIRED(ContinueCurrentGame);
}

void RestoreStateUiController::OnCreated() {
    StateControllerUiBehaviour::OnCreated();
    Adjust3DCameraSize();
}

void RestoreStateUiController::Adjust3DCameraSize() {
    const Vector2 screen = Engine::Screen::Size();
    Camera3D->OrthographicSize = (1 - Math::Clamp(screen.x / screen.y, 0.4f, 0.9f)) * 2 + 1.7f;
}

void RestoreStateUiController::SetData(const RestoreGameViewData& oldGame, const RestoreGameViewData& currentGame) {
    OldTextScore->SetContent(Engine::ToText(oldGame.Score, "N0", Engine::Culture::Current()));
    OldTextGoldBars->SetContent(StringFormatHelper::FormatCurrencyAmountShort(oldGame.GoldBars));
    OldTextDynamite->SetContent(StringFormatHelper::FormatCurrencyAmountShort(oldGame.Dynamite));
    OldTextDiamonds->SetContent(StringFormatHelper::FormatCurrencyAmountShort(oldGame.Diamonds));
    OldTextMultiplier->SetValueWithX(oldGame.Multiplier);
    CurrentTextScore->SetContent(Engine::ToText(currentGame.Score, "N0", Engine::Culture::Current()));

    const bool isDesktop = Publishing::Group() == StoreGroup::GooglePlayPc;
    ContinueOldGame.Warning->Localize(isDesktop ? "restore.confirm_lose_current.pc" : "restore.confirm_lose_current");
    ContinueCurrentGame.Warning->Localize(isDesktop ? "restore.confirm_lose_old.pc" : "restore.confirm_lose_old");
    HideDialogs();
}

void RestoreStateUiController::HideDialogs() {
    ContinueOldGame.Dialog->SetActive(false);
    ContinueCurrentGame.Dialog->SetActive(false);
    OldCharacterWrapper->Owner().SetActive(true);
}

void RestoreStateUiController::ShowDialog(const Confirmation& confirmation) {
    HideDialogs();
    confirmation.Dialog->SetActive(true);
    // The saved game's character stands in front of the screen, so it leaves with the panels.
    OldCharacterWrapper->Owner().SetActive(false);
}

void RestoreStateUiController::CenterCharacterToWrapper(const CharacterInstance& character) {
    Character3DReference& model = *character.CharacterData;
    model.GetTransform().SetParent(OldCharacterWrapper);
    model.GetTransform().SetLocalPosition(Math::Zero);
    model.GetTransform().SetLocalRotation(Math::Identity);
    model.GetTransform().SetLocalScale(Math::One);
    model.Owner().SetLayerRecursively(OldCharacterWrapper->Owner().Layer);
    model.RimLightController->DisableRimLight();
}

void RestoreStateUiController::UpdateCharacterPositionAndScale() {
    constexpr float Depth = 100;
    const Vector2 onScreen = CanvasCamera->WorldToViewportPoint(OldCharacterUiPosition->Position());
    OldCharacterWrapper->SetPosition(Camera3D->ViewportToWorldPoint({onScreen, Depth}));
    OldCharacterWrapper->SetLocalScale(OldGamePanel->LocalScale());
}

} // namespace Korvalen::Brisklane
