/*
 * Puts a draggable "DBG" button and a frame-rate button on their own canvas and opens the
 * developer menu on a click or Tab. Both buttons follow one shared position, the centre of the
 * "DBG" button. A drag passes from the handle on a button to the launcher, which limits the point,
 * moves both buttons and stores the place at the end. OnFrame re-applies place, visibility and
 * look, so changes made to these elsewhere do not last. The canvas must be created before the
 * buttons, which are not made without it.
 */
#include "devmenu/shell/BrskDeveloperMenuLauncher.h"
#include "devmenu/DebugHelper.h"
#include "devmenu/debug/DebugWidgets.h"
#include "devmenu/framework/DeveloperMenuComponent.h"
#include "devmenu/overlays/FpsController.h"
#include "devmenu/shell/BrskDeveloperMenuInitializer.h"
#include "devmenu/shell/BrskDeveloperMenuState.h"
#include "engine/assets/Describe.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/core/Cast.h"
#include "engine/core/time/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"

namespace Korvalen::Brisklane {

using namespace Engine;

namespace {

constexpr int LauncherCanvasSortingOrder = 32000;

// Anchors the button to the middle of the canvas's left edge, so x counts from that edge and y
// from mid-height, and the position is the button's centre. The default x of 50 thus puts a button
// 100 wide flush with the edge. DragTarget answers in the same terms, so the two must change
// together.
void Place(const Ref<DebugButton>& button, const Ref<Canvas>& canvas, Vector2 position) {
    if (!button) return;
    auto& rect = static_cast<RectTransform&>(button->GetTransform());
    if (canvas && rect.Parent().Get() != &canvas->GetTransform()) rect.SetParent(&canvas->GetTransform(), Keep::Local);
    rect.SetAnchors({0, 0.5f}, {0, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(BrskDeveloperMenuLauncher::ButtonSize);
    rect.SetAnchoredPosition(position);
}

void SetGroupIfAny(SceneObject& object, bool interactive) {
    if (const Ref<CanvasGroup> group = object.GetComponent<CanvasGroup>()) {
        group->Alpha = 1;
        group->SetInteractable(interactive);
        group->BlocksRaycasts = interactive;
    }
}

} // namespace

DESCRIBE(BrskDeveloperMenuLauncher, Component) {}
DESCRIBE(BrskDeveloperMenuLauncherDragHandle, Component) {}

void BrskDeveloperMenuLauncher::OnCreated() {
    if (const auto stored = BrskDeveloperMenuState::LauncherPosition()) _buttonPosition = *stored;
    CreateCanvas();
    CreateButton();
    CreateFpsButton();
    ApplyPlacement();
}

void BrskDeveloperMenuLauncher::CreateCanvas() {
    const Ref<SceneObject> object = SceneObject::Create<RectTransform>("DeveloperMenuLauncherCanvas", &GetTransform());
    _canvas = object->AddComponent<Canvas>();
    _canvas->Mode = RenderMode::Overlay;
    _canvas->SortingOrder = LauncherCanvasSortingOrder;
    const Ref<CanvasScaler> scaler = object->AddComponent<CanvasScaler>();
    scaler->ReferenceResolution = {960, 1440};
    scaler->MatchMode = ScreenMatchMode::MatchWidthOrHeight;
    scaler->MatchWidthOrHeight = 0;
    object->AddComponent<GraphicRaycaster>();
}

void BrskDeveloperMenuLauncher::CreateButton() {
    SceneObject* original = Assets::Load<SceneObject>(DebugButtonPrefabPath);
    if (!original || !_canvas) return;
    const Ref<SceneObject> made = Instantiate(original, &_canvas->GetTransform());
    made->Name = "btn_DBG";
    _button = made->GetComponent<DebugButton>();
    if (!_button) return;
    _button->SetText("DBG");
    _button->AddAction([this](const Payload&) { OpenDeveloperMenu(); });
    _buttonImage = _button->Image();
    made->AddComponent<BrskDeveloperMenuLauncherDragHandle>()->Initialize(this, 0);
    Place(_button, _canvas, _buttonPosition);
}

// Adds no click action; the handle gets the slot offset so that a drag on this button can be
// converted to the place of the "DBG" button.
void BrskDeveloperMenuLauncher::CreateFpsButton() {
    SceneObject* original = Assets::Load<SceneObject>(DebugButtonPrefabPath);
    if (!original || !_canvas) return;
    const Ref<SceneObject> made = Instantiate(original, &_canvas->GetTransform());
    made->Name = "btn_FPS";
    _fpsButton = made->GetComponent<DebugButton>();
    if (!_fpsButton) return;
    _fpsButton->SetText("0");
    _fpsButtonImage = _fpsButton->Image();
    made->AddComponent<BrskDeveloperMenuLauncherDragHandle>()->Initialize(this, FpsSlotOffset);
    Place(_fpsButton, _canvas, _buttonPosition + Vector2(0, FpsSlotOffset));
}

// Prefers the shared instance, then a component on the launcher's own object. Null when neither
// exists, so callers check.
BrskDeveloperMenuInitializer* BrskDeveloperMenuLauncher::FindInitializer() const {
    if (const Ref<BrskDeveloperMenuInitializer>& instance = BrskDeveloperMenuInitializer::Instance())
        return instance.Get();
    return GetComponent<BrskDeveloperMenuInitializer>().Get();
}

void BrskDeveloperMenuLauncher::OnFrame() {
    HandleKeyboardShortcuts();
    // Tab is handled before this check, so it works even when the button could not be made. The
    // refresh of the button below relies on it being there.
    if (!_button) return;
    RefreshPlacement();
    const bool shown = ShouldShowButton();
    if (_button->Owner().IsActiveSelf() != shown) _button->Owner().SetActive(shown);
    RefreshButtonVisualState();
    RefreshFpsPanelVisualState(shown && FpsController::ShowFpsPing());
}

// Opening goes through OpenDeveloperMenu and is therefore refused during a drag and shortly after
// it; closing is not.
void BrskDeveloperMenuLauncher::HandleKeyboardShortcuts() {
    if (!Input::KeyPressed(Key::Tab)) return;
    BrskDeveloperMenuInitializer* initializer = FindInitializer();
    if (!initializer) return;
    if (!initializer->IsMenuVisible())
        OpenDeveloperMenu();
    else if (const auto& menu = initializer->MenuComponent())
        menu->Close();
}

bool BrskDeveloperMenuLauncher::ShouldShowButton() {
    return DebugHelper::ShouldShowDeveloperMenuLaunchers();
}

void BrskDeveloperMenuLauncher::ApplyPlacement() {
    Place(_button, _canvas, _buttonPosition);
    Place(_fpsButton, _canvas, _buttonPosition + Vector2(0, FpsSlotOffset));
}

// Hiding the elements does not hide the button itself: the image turns transparent and the
// children go inactive, yet the image stays a raycast target and the button interactable, so it
// still takes clicks and drags. OnFrame removes it altogether by deactivating its object.
void BrskDeveloperMenuLauncher::RefreshButtonVisualState() {
    const bool visible = DebugHelper::DebugButtonElementsVisible();
    if (_buttonImage) {
        _buttonImage->SetColor(visible ? ButtonColor : Color{0, 0, 0, 0});
        _buttonImage->RaycastTarget = true;
    }
    _button->SetTransition(visible ? KvSelectable::TransitionType::ColorTint : KvSelectable::TransitionType::None);
    for (Transform* child : _button->GetTransform().Children())
        if (child->Owner().IsActiveSelf() != visible) child->Owner().SetActive(visible);
    _button->SetInteractable(true);
    SetGroupIfAny(_button->Owner(), true);
}

void BrskDeveloperMenuLauncher::RefreshFpsPanelVisualState(bool show) {
    if (!_fpsButton || !_fpsButtonImage) return;
    if (_fpsButton->Owner().IsActiveSelf() != show) _fpsButton->Owner().SetActive(show);
    _fpsButton->SetText(std::to_string(FpsController::CurrentFps()));
    _fpsButtonImage->SetColor(ButtonColor);
    _fpsButtonImage->RaycastTarget = false;
    _fpsButton->SetTransition(KvSelectable::TransitionType::ColorTint);
    _fpsButton->SetInteractable(false);
    SetGroupIfAny(_fpsButton->Owner(), false);
}

// Turns a point measured from the canvas centre into a place measured from the left edge and
// mid-height. On a canvas of 960 by 1440, x stays within 58 to 902 and y within -662 to 554. The
// upper limit leaves room for the frame-rate button: at 554 its centre is at 662 and its top at
// 712, 8 below the edge at 720.
Vector2 BrskDeveloperMenuLauncher::DragTarget(Vector2 local, Vector2 canvasSize, float slotOffset) {
    const auto limit = [](float value, float low, float high) {
        return value < low ? low : value > high ? high : value;
    };
    const float width = canvasSize.x;
    const float height = canvasSize.y;
    const float x =
        limit(local.x + width / 2, ButtonSize.x / 2 + DragBoundsPadding, width - ButtonSize.x / 2 - DragBoundsPadding);
    // The slot offset comes off first: a pointer at y 300 with offset 108 puts the "DBG" button at
    // 192 and the frame-rate button back at 300.
    const float y = limit(local.y - slotOffset, ButtonSize.y / 2 - height / 2 + DragBoundsPadding,
                          height / 2 - (ButtonSize.y + FpsPanelSpacing + ButtonSize.y / 2 + DragBoundsPadding));
    return {x, y};
}

void BrskDeveloperMenuLauncher::DragLauncher(const PointerEvent& event, float slotOffset) {
    if (!_canvas) return;
    auto* rect = Engine::CastTo<RectTransform>(&_canvas->GetTransform());
    if (!rect) return;
    const Camera* camera = _canvas->Mode == RenderMode::Overlay ? nullptr : _canvas->EventCamera();
    const auto local = rect->ScreenToLocalPoint(event.Position, camera);
    // A point that cannot be mapped to the canvas leaves the last position in place.
    if (!local) return;
    _buttonPosition = DragTarget(*local, rect->Size(), slotOffset);
    ApplyPlacement();
}

// Saves once at the end rather than on each move. A drag ending at 10.0 seconds blocks opening
// until 10.15, so dropping the button does not also open the menu. Without a begun drag nothing is
// saved.
void BrskDeveloperMenuLauncher::EndLauncherDrag() {
    if (!_isDragging) return;
    _isDragging = false;
    _suppressOpenUntilTime = Time::Unscaled() + DragOpenSuppressDuration;
    BrskDeveloperMenuState::SaveLauncherPosition(_buttonPosition);
}

void BrskDeveloperMenuLauncher::OpenDeveloperMenu() {
    // The engine sends a release's click before its end of drag, so a drag that is still under way refuses too.
    if (_isDragging || Time::Unscaled() < _suppressOpenUntilTime) return;
    if (BrskDeveloperMenuInitializer* initializer = FindInitializer()) initializer->OpenDeveloperMenu();
}

void BrskDeveloperMenuLauncherDragHandle::Initialize(const Ref<BrskDeveloperMenuLauncher>& launcher,
                                                     float slotOffsetY) {
    _launcher = launcher;
    _slotOffsetY = slotOffsetY;
}

void BrskDeveloperMenuLauncherDragHandle::OnBeginDrag(PointerEvent&) {
    // Until Initialize has given the handle a launcher, its events do nothing.
    if (_launcher) _launcher->BeginLauncherDrag();
}

void BrskDeveloperMenuLauncherDragHandle::OnDrag(PointerEvent& event) {
    if (_launcher) _launcher->DragLauncher(event, _slotOffsetY);
}

void BrskDeveloperMenuLauncherDragHandle::OnEndDrag(PointerEvent&) {
    if (_launcher) _launcher->EndLauncherDrag();
}

} // namespace Korvalen::Brisklane
