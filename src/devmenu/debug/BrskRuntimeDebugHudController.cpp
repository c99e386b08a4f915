/*
 * Fills the texts of a debug panel whose parts are found by object name below this component,
 * except the restore panel, which is looked up under its parent. Until Initialize has run, OnFrame
 * does nothing. After that it writes the clock and the time since _startTime, which Initialize and
 * each new session set to the present. A part that is not found stays null, and the code that uses
 * it tests for that first.
 */
#include "devmenu/debug/BrskRuntimeDebugHudController.h"

#include "backend/timing/AppSession.h"
#include "engine/assets/Describe.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/text/Text.h"
#include "engine/core/Enum.h"
#include "engine/core/time/DateTime.h"
#include "engine/core/time/Time.h"
#include "engine/scene/SceneObject.h"
#include "platform/native/AppPlugin.h"

#include <fmt/format.h>

namespace Korvalen::Brisklane {

using namespace Engine;

namespace {

/// The first object of that name at or below the root, inactive ones included, in hierarchy order.
Ref<SceneObject> FindNamed(Transform& root, std::string_view name) {
    if (root.Owner().Name == name) return &root.Owner();
    for (Transform* child : root.Children())
        if (const Ref<SceneObject> found = FindNamed(*child, name)) return found;
    return nullptr;
}

Ref<Text> TextOf(const Ref<SceneObject>& object) {
    return object ? object->GetComponent<Text>() : nullptr;
}

} // namespace

DESCRIBE(BrskRuntimeDebugHudController, Component) {}

void BrskRuntimeDebugHudController::Initialize(Enterprise::IAppSession* appSession) {
    // The handler leaves the old session before the pointer changes, so a repeated call neither
    // strands it there nor registers it twice.
    if (_appSession) _appSession->OnNewSession.RemoveAll(this);
    _appSession = appSession;
    _fpsPanel = FindNamed(GetTransform(), FpsPanelName);
    _buildPanel = FindNamed(GetTransform(), BuildPanelName);
    _currentTimeText = TextOf(FindNamed(GetTransform(), CurrentTimeName));
    _elapsedTimeText = TextOf(FindNamed(GetTransform(), ElapsedTimeName));
    _buildNumberText = TextOf(FindNamed(GetTransform(), BuildNumberName));
    // Cleared first because the search below assigns them only when it succeeds; a repeated call
    // could otherwise keep parts found under an earlier parent.
    _restoreTypePanel = nullptr;
    _restoreTypeText = nullptr;
    if (const Ref<Transform> parent = GetTransform().Parent()) {
        if (const Ref<Transform> panel = parent->Find(RestoreTypePanelName)) {
            _restoreTypePanel = &panel->Owner();
            if (const Ref<Transform> text = panel->Find(RestoreTypeTextName)) _restoreTypeText = TextOf(&text->Owner());
        }
    }
    _startTime = Time::Now();
    _initialized = true;
    if (_buildNumberText) _buildNumberText->SetContent("Build: " + Enterprise::AppPlugin::AppVersion());
    if (_fpsPanel) {
        // Input is switched off along with the alpha, so that the unseen panel does not catch
        // clicks meant for what lies under it.
        const Ref<CanvasGroup> group = _fpsPanel->GetOrAddComponent<CanvasGroup>();
        group->Alpha = 0;
        group->SetInteractable(false);
        group->BlocksRaycasts = false;
    }
    if (_appSession) _appSession->OnNewSession.Add(this, &BrskRuntimeDebugHudController::OnNewSession);
    HideRestoreTypeDebug();
}

void BrskRuntimeDebugHudController::OnNewSession(TimeSpan) {
    _startTime = Time::Now();
}

std::string BrskRuntimeDebugHudController::ElapsedText(float seconds) {
    // A negative time counts as zero and the fraction is dropped: 59.9 gives "00:59".
    const int whole = static_cast<int>(std::max(seconds, 0.0f));
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

void BrskRuntimeDebugHudController::OnFrame() {
    if (!_initialized || !Owner().IsActiveInHierarchy()) return;
    // Written once a second, as it changes: a text made in every frame would allocate in every frame.
    const DateTime now = Clock::Now();
    // Ticks cut down to whole seconds. _shownSecond starts at -1, which no date yields, so the
    // first pass writes the text.
    const int64_t second = now.Ticks() / TimeSpan::TicksPerSecond;
    if (_currentTimeText && second != _shownSecond) {
        _shownSecond = second;
        _currentTimeText->SetContent(now.ToString("dd-MM-yyyy HH:mm:ss"));
    }
    if (_elapsedTimeText) {
        const std::string elapsed = ElapsedText(Time::Now() - _startTime);
        if (_elapsedTimeText->Content() != elapsed) _elapsedTimeText->SetContent(elapsed);
    }
}

void BrskRuntimeDebugHudController::OnDestroyed() {
    // Without this, a session that outlives the component would still hold a handler bound to it.
    if (_appSession) _appSession->OnNewSession.RemoveAll(this);
}

void BrskRuntimeDebugHudController::SetVersionAndFpsVisibility(bool visible) {
    // Acts on the build panel alone; the frame-rate panel keeps the zero alpha from Initialize
    // whatever VISIBLE is.
    if (_buildPanel) _buildPanel->SetActive(visible);
}

void BrskRuntimeDebugHudController::HideBottomPanel() {
    // Deactivates the object that carries this component, so OnFrame also returns early until the
    // object is active again.
    Owner().SetActive(false);
}

void BrskRuntimeDebugHudController::ToggleBuildVersionPanel() {
    if (_buildPanel) _buildPanel->SetActive(!_buildPanel->IsActiveSelf());
}

void BrskRuntimeDebugHudController::ShowRestoreTypeDebug(Enterprise::PersistenceType restoreType) {
    // Without its text the panel would have nothing to say, so it is left hidden.
    if (!_restoreTypeText || !_restoreTypePanel) return;
    _restoreTypeText->SetContent("Restore Type: " + EnumName(restoreType));
    _restoreTypePanel->SetActive(true);
}

void BrskRuntimeDebugHudController::HideRestoreTypeDebug() {
    if (_restoreTypePanel) _restoreTypePanel->SetActive(false);
}

} // namespace Korvalen::Brisklane
