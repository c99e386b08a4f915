/*
 * Runs the lobby overlay by setting switches on the animator, toggling booster buttons and placing
 * flags and the countdown next to characters that another camera draws. Init comes first, since
 * the resets, the count and the frame update all use the animator and cameras it stores. One of
 * the three public resets then puts the screen in its starting state, StartCountDown and
 * UpdateCoundownLabel run the count, and StartRace or CloseSceene ends the lobby. Positions pass
 * from the builder camera to the interface camera through viewport coordinates, which both cameras
 * share.
 */
#include "ui/run/race/RaceUiController.h"

#include "character/model/Character3DReference.h"
#include "character/model/CharacterRigController.h"
#include "data/modes/BotRun.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Describe.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/text/Text.h"
#include "engine/render/Camera.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "flow/tutorial/GoControllers.h"
#include "flow/tutorial/TutorialHandHelper.h"
#include "ui/home/BuilderCameraController.h"
#include "ui/home/settings/FlagImage.h"
#include "ui/run/hud/RaceWidgets.h"
#include "ui/toolkit/buttons/GameActionButton.h"
#include "ui/toolkit/text/CutToFit.h"
#include "ui/toolkit/text/Localizer.h"
#include "ui/toolkit/tween/TweenSequencer.h"
#include "ui/toolkit/widgets/CurrencyController.h"

namespace Korvalen::Brisklane {
namespace {

constexpr const char* StartCountDownParameter = "StartCountDown";
constexpr const char* CanOpenSearchParameter = "CanOpenSearchForPlayers";
/// The first state of the lobby's layer of the home animator.
constexpr const char* LobbyRestState = "RaceIdle";
/// The gap that the count keeps from the racers, as a share of the screen's width.
constexpr float CountdownClearance = 0.03f;

// The box starts inverted, with an infinite minimum and a minus infinite maximum, so the first
// corner sets both ends. Depth is dropped here, which suits the flat interface elements this
// overload is used for.
Rect ViewportRect(const std::array<Vector3, 4>& corners, const Engine::Camera& camera) {
    Vector2 min(Math::Infinity), max(-Math::Infinity);
    for (const Vector3& corner : corners) {
        const Vector2 point(camera.WorldToViewportPoint(corner));
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::FromCorners(min, max);
}

/// The box's corners as the camera sees them, when they lie in front of it.
std::optional<Rect> ViewportRect(const Bounds& box, const Engine::Camera& camera) {
    Vector2 min(Math::Infinity), max(-Math::Infinity);
    for (int corner = 0; corner < 8; ++corner) {
        // The three lowest bits of the index pick the sign on each axis, so the loop visits all
        // eight corners: index 5, binary 101, gives (1, -1, 1).
        const Vector3 signs(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        const Vector3 point = camera.WorldToViewportPoint(box.Center + box.Extents * signs);
        // A point behind the camera projects to a misleading place, so one such corner rejects the
        // whole box instead of stretching the rectangle.
        if (point.z <= 0) return std::nullopt;
        min = glm::min(min, Vector2(point));
        max = glm::max(max, Vector2(point));
    }
    return Rect::FromCorners(min, max);
}

// The result also covers the gap between the two, so racers standing apart count as one block with
// no free space in the middle.
Rect Union(const Rect& a, const Rect& b) {
    return Rect::FromCorners(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

} // namespace

DESCRIBE(RaceUiController, StateControllerUiBehaviour) {
    FIELD(CloseButton);
    FIELD(TutorialGoController);
    FIELD(HelmetBoosterController);
    FIELD(OverdriveBoosterController);
    FIELD(Canvas);
    FIELD(CoundownTxt);
    FIELD(SearchingTxt);
    FIELD(LeaveSequence);
    FIELD(DynamiteAmount);
    FIELD(TitleTxt);
    FIELD(PlayerFlag);
    FIELD(Bot1Flag);
    FIELD(Bot2Flag);
    FIELD(PlayerName);
    FIELD(Bot1Name);
    FIELD(Bot2Name);
    FIELD(PLayerFlagImg);
    FIELD(Bot1FlagImg);
    FIELD(Bot2FlagImg);
    FIELD(ButtonStartWithHelmetForVideo);
    FIELD(ButtonStartWithHelmetForDynamites);
    FIELD(ButtonStartWithOverdriveForVideo);
    FIELD(ButtonStartWithOverdriveForDynamites);
    METHOD(UpdateCoundownLabel);
}

void RaceUiController::OnCreated() {
    StateControllerUiBehaviour::OnCreated();
    CloseButton->RegisterClick(GameAction::Close);
    EnablePowerupButtons(true);
}

// Must run before any reset or update. The animator belongs to the home scene, so this screen only
// steers it.
void RaceUiController::Init(const Ref<Engine::Animator>& animator, const Ref<Engine::Camera>& uiCamera,
                            const Ref<BuilderCameraController>& builderCamera) {
    _animator = animator;
    UiCamera = uiCamera;
    BuilderCamera = builderCamera;
    _screenCamera.SetCamera(builderCamera);
    // Read before SetWorldCamera replaces it, otherwise the canvas's former camera could no longer
    // be reached to switch it off.
    const Ref<Engine::Camera> own = Canvas->WorldCamera;
    Canvas->SetWorldCamera(uiCamera);
    CanvasCamera = uiCamera;
    // The comparison matters when Init runs again: the canvas then already holds uiCamera, and
    // switching that off would blank the interface.
    if (own && own != uiCamera) own->Owner().SetActive(false);
}

// Turns back on everything that ResetForContest turns off, so the same screen can serve a race
// after a contest.
void RaceUiController::ResetForRace(bool forVideo) {
    Reset(forVideo);
    SetFlagsVisibility(true);
    SearchingTxt->Owner().SetActive(true);
    CloseButton->Owner().SetActive(true);
    OverdriveBoosterController->Owner().SetActive(true);
    TitleTxt->Localize("multiplayer.race");
    TitleTxt->GetText()->SetAlignment(Engine::Alignment::Center);
}

void RaceUiController::ResetForTimeTrial() {
    ResetForContest(true);
}

void RaceUiController::ResetForSurvival() {
    ResetForContest(false);
}

// Contests have no rivals to search for, so the flags, the search label and the close button go.
// The boosters are offered for dynamites, since Reset gets false for video; only the time trial
// keeps the overdrive.
void RaceUiController::ResetForContest(bool showsOverdrive) {
    Reset(false);
    SetFlagsVisibility(false);
    SearchingTxt->Owner().SetActive(false);
    CloseButton->Owner().SetActive(false);
    OverdriveBoosterController->Owner().SetActive(showsOverdrive);
    TitleTxt->Localize("dailycontest_title");
}

// Shared start of every lobby. It undoes what an earlier visit left behind: the count's switch,
// the chosen boosters, the locked buttons and the text objects that CloseSceene hid.
void RaceUiController::Reset(bool forVideo) {
    // Jumps straight to the rest state, so the lobby does not depend on the state in which the
    // last visit left the animator.
    _animator->Play(LobbyRestState, -1, 0.f);
    _animator->SetBool(StartCountDownParameter, false);
    _animator->SetBool(CanOpenSearchParameter, true);
    _screenCamera.SetRaceScreen(true, false);
    // Passing false for both selections makes sure that both button pairs are set again, including
    // that of a booster chosen last time.
    UpdatePowerupButtons(forVideo, false, false);
    HelmetBoosterController->Toggle(false, forVideo);
    OverdriveBoosterController->Toggle(false, forVideo);
    CoundownTxt->Owner().SetActive(true);
    // The label is active but empty, so the first UpdateCoundownLabel only has to fill it in.
    CoundownTxt->SetContent("");
    EnablePowerupButtons(true);
    TutorialGoController->ShowTutorialGoText();
}

// Shows one button of each pair, video or dynamites, but leaves a selected booster's pair as it
// is. With forVideo true and only the helmet selected, the helmet's buttons stay untouched and the
// overdrive shows its video button.
void RaceUiController::UpdatePowerupButtons(bool forVideo, bool helmetSelected, bool overdriveSelected) {
    if (!helmetSelected) {
        ButtonStartWithHelmetForDynamites->SetActive(!forVideo);
        ButtonStartWithHelmetForVideo->SetActive(forVideo);
    }
    if (!overdriveSelected) {
        ButtonStartWithOverdriveForDynamites->SetActive(!forVideo);
        ButtonStartWithOverdriveForVideo->SetActive(forVideo);
    }
}

void RaceUiController::SetPlayer(const std::optional<Nickname>& name, const std::string& countryCode) {
    ShowNameCutToFit(*PlayerName, name);
    PLayerFlagImg->SetCountryCode(countryCode);
}

void RaceUiController::SetBot1(const RaceOpponent& player) {
    ShowNameCutToFit(*Bot1Name, player.Name);
    Bot1FlagImg->SetCountryCode(player.CountryCode);
}

void RaceUiController::SetBot2(const RaceOpponent& player) {
    ShowNameCutToFit(*Bot2Name, player.Name);
    Bot2FlagImg->SetCountryCode(player.CountryCode);
}

// The flag is stored as well as applied, because UpdateFlagPosition uses it to skip the placing
// while the flags are hidden.
void RaceUiController::SetFlagsVisibility(bool visible) {
    FlagsVisible = visible;
    for (const auto& flag : {PlayerFlag, Bot1Flag, Bot2Flag}) flag->SetActive(visible);
}

void RaceUiController::SetPricesForPowerups(int helmetPrice, int sprintPrice) {
    HelmetBoosterController->SetPrice(helmetPrice);
    OverdriveBoosterController->SetPrice(sprintPrice);
}

// Callers get a reference and do not check it, so a type outside the two cases throws instead of
// returning nothing.
BoosterUiController& RaceUiController::Booster(PowerupType type) const {
    switch (type) {
    case PowerupType::Helmet: return *HelmetBoosterController;
    case PowerupType::Overdrive: return *OverdriveBoosterController;
    }
    throw Engine::ArgumentError("powerupType");
}

// The booster is locked once chosen and stays so until EnablePowerupButtons(true), which Reset
// calls for the next lobby.
void RaceUiController::PowerupSelected(PowerupType type, bool forVideo) {
    BoosterUiController& booster = Booster(type);
    booster.Toggle(true, forVideo);
    booster.SetInteractable(false);
}

void RaceUiController::PowerupSelectedGeneral(PowerupType type) {
    BoosterUiController& booster = Booster(type);
    booster.ToggleGeneral(true);
    booster.SetInteractable(false);
}

// Treats both boosters alike whatever has been selected, so enabling them in the middle of a lobby
// would also unlock one that was already chosen.
void RaceUiController::EnablePowerupButtons(bool enable) {
    HelmetBoosterController->SetInteractable(enable);
    OverdriveBoosterController->SetInteractable(enable);
}

void RaceUiController::StartCountDown() {
    // Both rivals are found: the count takes the search's place.
    SearchingTxt->Owner().SetActive(false);
    // Listeners run before the animator's switch is set, so whatever they do on the event precedes
    // the change to the count.
    OnCountdownStart.Raise();
    _animator->SetBool(StartCountDownParameter, true);
    EnablePowerupButtons(false);
}

void RaceUiController::UpdateCoundownLabel(int count) {
    CoundownTxt->SetContent(std::to_string(count));
    // Placed again with each number, because the area that the racers cover can change between two
    // counts.
    PlaceCountdown();
}

// Puts the label at its usual place, measures it against the area of the racers, and moves it
// sideways only where the two overlap. Without a rect transform or one of the cameras it leaves
// the label alone.
void RaceUiController::PlaceCountdown() {
    Engine::RectTransform* count = Engine::RectTransform::Of(CoundownTxt->Owner());
    if (!count || !UiCamera || !BuilderCamera || !BuilderCamera->Camera) return;
    // Remembered on the first call only, before anything has moved the label. Each later call
    // starts again from this place, otherwise the sideways shifts would add up from number to
    // number.
    if (!_countdownPlace) _countdownPlace = count->AnchoredPosition();
    count->SetAnchoredPosition(*_countdownPlace);

    const std::optional<Rect> racers = RacersOnScreen();
    if (!racers) return;
    const Rect shown = ViewportRect(count->WorldCorners(), *UiCamera);
    // Widened to the left and right only, since the label moves only sideways. Racers from 0.4 to
    // 0.6 give a kept area from 0.37 to 0.63.
    const Rect keptClear{racers->x - CountdownClearance, racers->y, racers->width + 2 * CountdownClearance,
                         racers->height};
    if (!shown.Overlaps(keptClear)) return;

    // Into the middle of the wider side, if it holds the count.
    const float left = keptClear.x, right = 1 - keptClear.Max().x;
    // If even the wider side is too narrow, the label stays at its usual place, where it overlaps
    // the racers but is whole.
    if (std::max(left, right) < shown.width) return;
    // For a kept area from 0.07 to 0.53, left is 0.07 and right 0.47, so the middle is 0.53 +
    // 0.235 = 0.765. Equal sides go to the right.
    const float middle = left > right ? left / 2 : keptClear.Max().x + right / 2;
    const Vector3 from = UiCamera->ViewportToWorldPoint({shown.Center(), 0});
    const Vector3 to = UiCamera->ViewportToWorldPoint({middle, shown.Center().y, 0});
    // Adding the difference of two points moves the centre to its target wherever the label's
    // pivot lies. Setting the position to the target directly would be right only for a centred
    // pivot.
    count->SetPosition(count->Position() + (to - from));
    Vector3 local = count->LocalPosition();
    // The world shift can carry some depth if the canvas is tilted, so the label is put back into
    // its parent's plane.
    local.z = 0;
    count->SetLocalPosition(local);
}

// Starts from each head joint, climbs to the figure that owns it, and joins the boxes of its body
// and shadow. PlaceCountdown has already checked BuilderCamera and its camera, which are used here
// without a test.
std::optional<Rect> RaceUiController::RacersOnScreen() const {
    std::optional<Rect> all;
    for (const auto& head : {PlayerHeadJoint, Bot1HeadJoint, Bot2HeadJoint}) {
        if (!head || !head->Owner().IsActiveInHierarchy()) continue;
        const Ref<Character3DReference> figure = head->Owner().GetComponentInParent<Character3DReference>();
        if (!figure) continue;
        const Ref<CharacterRigController>& rig = figure->CharacterRigController;
        const std::array<const Engine::Renderer*, 2> parts{figure->BodyRenderer.Get(),
                                                           rig ? rig->ShadowRenderer.Get() : nullptr};
        for (const Engine::Renderer* part : parts) {
            if (!part || !part->Owner().IsActiveInHierarchy()) continue;
            const std::optional<Rect> seen = ViewportRect(part->WorldBounds(), *BuilderCamera->Camera);
            // The first box seen becomes the result and later ones extend it. A part with a corner
            // behind the camera adds nothing.
            if (seen) all = all ? Union(*all, *seen) : *seen;
        }
    }
    return all;
}

// Ends the lobby with an eased camera change, where CloseSceene lets its caller choose an instant
// one. The flags and texts are left as they are.
void RaceUiController::StartRace() {
    _screenCamera.SetRaceScreen(false, false);
    _animator->SetBool(CanOpenSearchParameter, false);
    EnablePowerupButtons(false);
}

void RaceUiController::Leave() {
    // The run begins in the lobby's scene, which the screen leaves rather than covering it for its first moments.
    if (LeaveSequence) LeaveSequence->Play();
}

// Hides the count, the search label and the flags at once, without the leave sequence. The count's
// object stays inactive until the next Reset.
void RaceUiController::CloseSceene(bool instant) {
    CoundownTxt->Owner().SetActive(false);
    SearchingTxt->Owner().SetActive(false);
    _screenCamera.SetRaceScreen(false, instant);
    _animator->SetBool(CanOpenSearchParameter, false);
    EnablePowerupButtons(false);
    SetFlagsVisibility(false);
}

void RaceUiController::DeInit() {
    BuilderCamera->TryForceOnSizeSettingEnded();
}

void RaceUiController::ShowTutorialHandOnConsumableButton(PowerupType type) {
    // A known booster without a hand and an unknown value raise different errors, so the caller
    // can tell the two apart.
    if (type == PowerupType::Helmet) throw Engine::NotSupportedError("The helmet has no tutorial hand");
    if (type != PowerupType::Overdrive) throw Engine::ArgumentError("powerupType");
    TutorialHandHelper::SetData(&OverdriveBoosterController->GetTransform(), {-120, 45}, 256, true, -1);
    TutorialHandHelper::ShowHand();
}

void RaceUiController::SetAnimatorSpeed(float speed) {
    _animator->Speed = speed;
}

void RaceUiController::OnUpdate() {
    // The camera moves first, so that the flags below are placed by this frame's view. In the
    // other order they would trail the heads by a frame.
    BuilderCamera->OnUpdate();
    if (CurrencyState) DynamiteAmount->UpdateCurrency(*CurrencyState);
    UpdateFlagPosition();
}

// A racer without a head joint is skipped: his flag keeps its last position and is not hidden.
void RaceUiController::UpdateFlagPosition() {
    if (!FlagsVisible) return;
    if (PlayerHeadJoint) PlaceFlag(*PlayerFlag, *PlayerHeadJoint, PlayerFlagOffset);
    if (Bot1HeadJoint) PlaceFlag(*Bot1Flag, *Bot1HeadJoint, Bot1FlagOffset);
    if (Bot2HeadJoint) PlaceFlag(*Bot2Flag, *Bot2HeadJoint, Bot2FlagOffset);
}

// Carries the head's viewport point over to the interface camera, then raises the flag by the
// offset in its parent's own units. A head that lands at local height 100 puts the player's flag
// at 100 + 390 = 490.
void RaceUiController::PlaceFlag(Engine::SceneObject& flag, const Engine::Transform& head, float offset) const {
    const Vector3 viewport = BuilderCamera->Camera->WorldToViewportPoint(head.Position());
    Engine::Transform& transform = flag.GetTransform();
    transform.SetPosition(UiCamera->ViewportToWorldPoint(viewport));
    Vector3 local = transform.LocalPosition();
    // Added after SetPosition, which would overwrite it. Clearing z then drops the depth brought
    // over from the builder camera, so the flag lies in its parent's plane.
    local.y += offset;
    local.z = 0;
    transform.SetLocalPosition(local);
}

} // namespace Korvalen::Brisklane
