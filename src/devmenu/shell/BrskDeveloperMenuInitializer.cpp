/*
 * Hosts the developer menu in the scene and paints the buttons of whichever page is showing. A
 * single live instance loads the menu prefab, gives it the root page and, on opening, applies the
 * theme, fits the layout, prepares the runtime overlay panels and picks the page to show. Pages
 * hand their button keys to SetCurrentButtonColors, and ApplyStyles later finds those buttons by
 * label and position to set colours and selection frames. Each frame, the overlay panels are
 * hidden or shown as the menu opens or closes, and the runner debug controller is driven. Without
 * the prefab the menu component stays null, and opening the menu does nothing.
 */
#include "devmenu/shell/BrskDeveloperMenuInitializer.h"

#include "backend/timing/AppSession.h"
#include "devmenu/DebugHelper.h"
#include "devmenu/debug/BrskRuntimeDebugHudController.h"
#include "devmenu/framework/DeveloperMenuComponent.h"
#include "devmenu/overlays/DebugControllers.h"
#include "devmenu/overlays/RunnerDebugController.h"
#include "devmenu/registry/BrskDeveloperMenuRegistry.h"
#include "devmenu/registry/BrskDeveloperMenuTargets.h"
#include "devmenu/shell/BrskDebugPages.h"
#include "devmenu/shell/BrskDeveloperMenuLauncher.h"
#include "devmenu/shell/BrskDeveloperMenuState.h"
#include "engine/assets/Describe.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/core/Cast.h"
#include "engine/core/Static.h"
#include "engine/scene/SceneObject.h"
#include "runner/GameController.h"
#include "ui/toolkit/adapt/SaferAreaSystem.h"

namespace Korvalen::Brisklane {

using namespace Engine;
using DeveloperMenu::DeveloperMenuComponent;

namespace {

constexpr const char* SelectionFrameName = "brsk_selection_border";
constexpr Color SelectionFrameColor{1, 1, 1, 0.85f};

// Takes channels from 0 to 255 and gives an opaque colour: 44, 46, 53 becomes about 0.17, 0.18,
// 0.21.
Color Rgb(int r, int g, int b) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1};
}

// Null both when the path leads nowhere and when the object found there has no rect transform, so
// callers need a single test.
RectTransform* RectAt(const Component& from, std::string_view path) {
    const Ref<Transform> found = from.GetTransform().Find(path);
    return found ? Engine::CastTo<RectTransform>(found.Get()) : nullptr;
}

/// The first non-empty text on the object or below it, depth first.
std::string TextBelow(Transform& element) {
    // The object's own text is tried before its children, and empty texts are passed over. An
    // object with no text at all gives the empty string, which no registered label equals.
    if (const Ref<Text> text = element.Owner().GetComponent<Text>(); text && !text->Content().empty())
        return text->Content();
    for (Transform* child : element.Children())
        if (std::string found = TextBelow(*child); !found.empty()) return found;
    return "";
}

// Hides through the canvas group and leaves the object active, so its active state stays as it
// was. Raycasts are switched along with the alpha, because an invisible panel would otherwise
// still catch input.
void SetGroup(SceneObject& object, float alpha, bool interactive) {
    const Ref<CanvasGroup> group = object.GetOrAddComponent<CanvasGroup>();
    group->Alpha = alpha;
    group->SetInteractable(interactive);
    group->BlocksRaycasts = interactive;
}

} // namespace

DESCRIBE(BrskDeveloperMenuInitializer, Component) {}

// Returned by reference because OnCreated and OnDestroyed assign through it. The local struct
// gives the static storage a type that nothing else can name.
Ref<BrskDeveloperMenuInitializer>& BrskDeveloperMenuInitializer::Instance() {
    struct Live {
        Ref<BrskDeveloperMenuInitializer> Initializer;
    };
    return Static<Live>().Initializer;
}

// Does nothing while an instance lives. The instance is not set here but by OnCreated of the added
// component.
void BrskDeveloperMenuInitializer::Create(Transform* parent) {
    if (Instance()) return;
    const Ref<SceneObject> object = SceneObject::Create("BrskDeveloperMenuInitializer", parent);
    object->AddComponent<BrskDeveloperMenuInitializer>();
    object->AddComponent<BrskDeveloperMenuLauncher>();
}

bool BrskDeveloperMenuInitializer::IsDeveloperMenuVisible() {
    const Ref<BrskDeveloperMenuInitializer>& initializer = Instance();
    return initializer && initializer->IsMenuVisible();
}

// Answers from the live initializer, so it is false before one is created and after it is
// destroyed.
bool DebugHelper::IsDeveloperMenuOpen() {
    return BrskDeveloperMenuInitializer::IsDeveloperMenuVisible();
}

void BrskDeveloperMenuInitializer::OnCreated() {
    // A second initializer destroys its own object and leaves before it attaches a menu or listens
    // to the safe area, so the first one stays in charge.
    if (Instance() && Instance().Get() != this) {
        Destroy(&Owner());
        return;
    }
    // Set before Attach, so that code run while the menu is initialised already finds this
    // instance.
    Instance() = this;
    Attach();
    SaferAreaSystem::CalculationComplete().Add(this, &BrskDeveloperMenuInitializer::OnSafeAreaCalculated);
}

// Each early return leaves the menu component or the root page unset. The other methods test the
// component, and the root page exists whenever Initialize has been called.
void BrskDeveloperMenuInitializer::Attach() {
    SceneObject* original = Assets::Load<SceneObject>(DeveloperMenuPrefabPath);
    if (!original) return;
    const Ref<SceneObject> menu = Instantiate(original, &GetTransform());
    _developerMenuComponent = menu->GetComponent<DeveloperMenuComponent>();
    if (!_developerMenuComponent) return;
    // Kept as a member because it is opened again later and serves as the parent of a restored
    // chapter page.
    _rootPage = std::make_shared<BrskRootDebugPage>();
    _developerMenuComponent->Initialize(_rootPage);
}

void BrskDeveloperMenuInitializer::OnDestroyed() {
    DebugHelper::SetDeveloperMenuRuntimeControllers(nullptr, nullptr, nullptr, nullptr, nullptr);
    // Only the registered instance clears the reference; a duplicate that is being destroyed must
    // leave the live one in place.
    if (Instance().Get() == this) Instance() = nullptr;
    // Ends the subscription made in OnCreated, so the event does not keep a handler for an object
    // that is gone.
    SaferAreaSystem::CalculationComplete().RemoveAll(this);
}

bool BrskDeveloperMenuInitializer::IsMenuVisible() const {
    return _developerMenuComponent && _developerMenuComponent->Visible();
}

void BrskDeveloperMenuInitializer::CloseDeveloperMenu() {
    if (_developerMenuComponent) _developerMenuComponent->Close();
}

// The page is opened last, once the canvas, theme, layout and overlays are ready for it. The
// forced canvas update then lays out the result without waiting for the next frame.
void BrskDeveloperMenuInitializer::OpenDeveloperMenu() {
    if (!_developerMenuComponent) return;
    // Inactive canvases are included, because the menu may still be closed at this point.
    for (const Ref<Canvas>& canvas : _developerMenuComponent->GetComponentsInChildren<Canvas>(Search::IncludeInactive))
        if (Engine::CastTo<RectTransform>(&canvas->GetTransform())) canvas->GetTransform().SetLocalScale(Vector3(1));
    if (const Ref<Transform> found = _developerMenuComponent->GetTransform().Find(MenuCanvasPath)) {
        if (const Ref<Canvas> canvas = found->Owner().GetComponent<Canvas>()) {
            // An overlay canvas is drawn without a camera, so its camera is cleared. Sorting is
            // overridden so that the menu's own order decides what it covers.
            canvas->Mode = RenderMode::Overlay;
            canvas->WorldCamera = nullptr;
            canvas->OverrideSorting = true;
            canvas->SortingOrder = MenuCanvasSortingOrder;
        }
    }
    ApplyTheme();
    FitLayout();
    EnsureOverlays();
    OpenRequestedPage();
    Canvas::ForceUpdate();
}

// Needs a menu component, which OpenDeveloperMenu has tested. Colours are written into the
// settings by field name, and a name that the settings do not know is skipped without notice, so a
// renamed field keeps its old colour.
void BrskDeveloperMenuInitializer::ApplyTheme() {
    DeveloperMenu::DeveloperMenuUiElementSettings* settings = _developerMenuComponent->ElementSettings;
    if (!settings) return;
    const std::pair<const char*, Color> theme[] = {
        {"_textColor", Rgb(220, 220, 220)},
        {"_selectedTextColor", Rgb(220, 220, 220)},
        {"_deselectedTextColor", Rgb(117, 117, 118)},
        {"_disabledTextColor", Rgb(117, 117, 118)},
        {"_labelDescriptionColor", Rgb(117, 117, 118)},
        {"_disabledIconColor", Rgb(117, 117, 118)},
        {"_infoTextColor", Rgb(0, 126, 250)},
        {"_infoTextDescriptionColor", Rgb(19, 75, 130)},
        {"_headerTextColor", Rgb(164, 164, 164)},
        {"_iconColor", Rgb(255, 255, 255)},
        {"_selectedIconColor", Rgb(255, 255, 255)},
        {"_deselectedIconColor", Rgb(82, 82, 82)},
        {"_canvasColor", Rgb(0, 0, 0)},
        {"_backgroundColor", Rgb(44, 46, 53)},
        {"_deselectedBackgroundColor", Rgb(44, 46, 53)},
        {"_actionButtonColor", Rgb(44, 46, 53)},
        {"_selectedBackgroundColor", Rgb(9, 139, 51)},
        {"_finalActionButtonColor", Rgb(21, 60, 98)},
        {"_disabledButtonColor", Rgb(16, 16, 17)},
        {"_activeToggleBackgroundColor", Rgb(36, 199, 88)},
        {"_inactiveToggleBackgroundColor", Rgb(126, 126, 126)},
    };
    for (const auto& [field, color] : theme)
        if (Color* slot = settings->FindColor(field)) *slot = color;
}

// Runs on opening and after each safe area calculation, so it sets absolute values and gives the
// same result when repeated. Parts of the prefab that cannot be found are left out.
void BrskDeveloperMenuInitializer::FitLayout() {
    if (!_developerMenuComponent) return;
    RectTransform* root = RectAt(*_developerMenuComponent, MenuRootPath);
    if (!root) return;
    root->SetAnchors({0, 0}, {1, 1});
    root->SetPivot({0.5f, 0.5f});
    root->SetOffsetMin({0, 0});

    const Rect safe = SaferAreaSystem::GetSafeArea();
    const Rect total = SaferAreaSystem::GetTotalArea(safe, SaferAreaSystem::GetBannerArea());
    const Vector2 resolution = SaferAreaSystem::GetResolution();
    // The strip between the top of the usable area and the top of the screen, in pixels. With a
    // height of 2400 and an area from 0 to 2280 it is 120; on a canvas 1200 units high the scale
    // is 0.5, and the root ends 60 units below the top.
    const float insetPixels = resolution.y - (total.Min().y + total.Size().y);
    const RectTransform* canvasRect = RectAt(*_developerMenuComponent, MenuCanvasPath);
    // Converts screen pixels to canvas units. It falls back to 1 when the canvas is missing or
    // either height is not positive, which also avoids a division by zero.
    const float scale =
        canvasRect && resolution.y > 0 && canvasRect->Height() > 0 ? canvasRect->Height() / resolution.y : 1;
    root->SetOffsetMax({0, -insetPixels * scale});

    if (RectTransform* scroll = RectAt(*_developerMenuComponent, MenuScrollViewPath)) {
        scroll->SetAnchors({0, 0}, {1, 1});
        scroll->SetPivot({0.5f, 0.5f});
        scroll->SetOffsetMin({0, 0});
        // Leaves a strip as high as the header free above the scroll view.
        scroll->SetOffsetMax({0, -HeaderHeight});
    }
    RectTransform* header = RectAt(*_developerMenuComponent, MenuHeaderPath);
    const Ref<Transform> close =
        header ? header->Find("btn_close") : _developerMenuComponent->GetTransform().Find(MenuCloseButtonPath);
    if (!header || !close) return;
    auto* closeRect = Engine::CastTo<RectTransform>(close.Get());
    if (!closeRect) return;
    if (closeRect->Parent().Get() != header) closeRect->SetParent(header, Keep::Local);
    // Anchored to the right edge over the header's full height. The zero in the size below
    // therefore means as high as the header, while the width is HeaderHeight.
    closeRect->SetAnchors({1, 0}, {1, 1});
    closeRect->SetPivot({1, 0.5f});
    closeRect->SetAnchoredPosition({0, 0});
    closeRect->SetSizeDelta({HeaderHeight, 0});
    // The last sibling is drawn over the others, so the header's other children do not cover the
    // button.
    closeRect->SetSiblingIndex(header->ChildCount() - 1);
}

// Can be called again at any time: the prefab is instantiated once, and the panels are searched
// again only while a controller is missing. If the prefab cannot be loaded it returns early, and a
// later call tries again.
void BrskDeveloperMenuInitializer::EnsureOverlays() {
    if (!_overlayRootRectTransform) {
        SceneObject* original = Assets::Load<SceneObject>(RuntimeDebugPrefabPath);
        if (!original) return;
        const Ref<SceneObject> overlay = Instantiate(original, &GetTransform());
        overlay->Name = "BrskRuntimeDebugRoot";
        _overlayRootRectTransform = Engine::CastTo<RectTransform>(&overlay->GetTransform());
        if (const Ref<Canvas> canvas = overlay->GetComponent<Canvas>()) {
            canvas->OverrideSorting = true;
            canvas->SortingOrder = OverlayCanvasSortingOrder;
        }
    }
    const bool anyMissing = !_extractedRunnerDebugController || !_extractedSimpleRunnerDebugController ||
                            !_extractedYardDebugController || !_extractedSkipTutorialDebugController ||
                            !_runtimeDebugHudController;
    if (anyMissing && _overlayRootRectTransform) ConfigureOverlay();
    // Handed over on each call, found or not, so DebugHelper holds the same controllers as this
    // object, and null for those that are missing.
    DebugHelper::SetDeveloperMenuRuntimeControllers(
        _extractedRunnerDebugController, _extractedSimpleRunnerDebugController, _extractedYardDebugController,
        _extractedSkipTutorialDebugController, _runtimeDebugHudController);
}

// Needs the overlay root, which EnsureOverlays tests first. Without the content panel nothing
// changes, and the controllers stay missing for the next attempt.
void BrskDeveloperMenuInitializer::ConfigureOverlay() {
    const Ref<Transform> content = _overlayRootRectTransform->Find("pnl_content");
    if (!content) return;
    constexpr std::string_view Kept[] = {"pnl_runnerDBG", "pnl_simpleRunnerDBG", "pnl_yardDBG", "pnl_skipTutorialDBG",
                                         "pnl_bottom"};
    // Switches the five named panels on and their siblings off. The four debug panels are switched
    // off again further down, so of these children only pnl_bottom is left on.
    for (Transform* child : content->Children())
        child->Owner().SetActive(std::ranges::find(Kept, child->Owner().Name) != std::end(Kept));
    const auto find = [&](std::string_view name) { return content->Find(name); };
    if (const auto panel = find("pnl_runnerDBG"))
        _extractedRunnerDebugController = panel->Owner().GetComponent<RunnerDebugController>();
    // The full and the simple runner panels carry the same controller type, so only the panel's
    // name tells which is which.
    if (const auto panel = find("pnl_simpleRunnerDBG"))
        _extractedSimpleRunnerDebugController = panel->Owner().GetComponent<RunnerDebugController>();
    if (const auto panel = find("pnl_yardDBG"))
        _extractedYardDebugController = panel->Owner().GetComponent<YardDebugController>();
    if (const auto panel = find("pnl_skipTutorialDBG"))
        _extractedSkipTutorialDebugController = panel->Owner().GetComponent<SkipTutorialDebugController>();
    if (const auto bottom = find("pnl_bottom")) {
        // The HUD controller is added if the panel has none, whereas the four controllers above
        // have to come with the prefab.
        _runtimeDebugHudController = bottom->Owner().GetOrAddComponent<BrskRuntimeDebugHudController>();
        const BrskDeveloperMenuTargets* game = BrskDeveloperMenuRegistry::GetTargets();
        // Without registry targets the HUD is initialised with a null session.
        _runtimeDebugHudController->Initialize(game ? game->AppSession.Get() : nullptr);
    }
    for (const char* name : {"pnl_runnerDBG", "pnl_simpleRunnerDBG", "pnl_yardDBG", "pnl_skipTutorialDBG"})
        if (const auto panel = find(name)) panel->Owner().SetActive(false);
    // OnFrame reacts only when the visibility changes, so panels found while the menu is already
    // open have to be hidden here.
    ApplyOverlaySuppression(IsMenuVisible());
}

// Changes only alpha and input, so a panel that was switched on reappears when the menu closes and
// one that was off stays off. The HUD on pnl_bottom is not among them and stays visible over the
// menu's lifetime.
void BrskDeveloperMenuInitializer::ApplyOverlaySuppression(bool menuVisible) {
    for (const Component* panel : std::initializer_list<const Component*>{
             _extractedRunnerDebugController.Get(), _extractedSimpleRunnerDebugController.Get(),
             _extractedYardDebugController.Get(), _extractedSkipTutorialDebugController.Get()}) {
        if (panel) SetGroup(panel->Owner(), menuVisible ? 0 : 1, !menuVisible);
    }
}

// The first opening goes to the root page whatever was stored. Later ones return to the last
// chapter of the current context, or to the root if none is stored or the chapter is not offered
// there.
void BrskDeveloperMenuInitializer::OpenRequestedPage() {
    if (!_hasOpenedDeveloperMenuThisAppRun) {
        _hasOpenedDeveloperMenuThisAppRun = true;
        return _developerMenuComponent->Open(_rootPage);
    }
    const BrskDeveloperMenuContext context = BrskDeveloperMenuRegistry::GetCurrentContext();
    // Has no value until the call below succeeds, so it may be read only inside that branch.
    BrskDeveloperMenuChapterId chapterId;
    if (BrskDeveloperMenuState::TryGetLastOpenedChapter(context, chapterId)) {
        if (const auto chapter = BrskDeveloperMenuRegistry::GetChapter(chapterId, context)) {
            const auto page = BrskDeveloperMenuPageFactory::CreateChapterPage(chapter->Id, chapter->Title);
            // This page is made here and not added by the root page's Build, so its parent is set
            // by hand to place it below the root.
            page->SetParent(_rootPage);
            return _developerMenuComponent->Open(page);
        }
    }
    _developerMenuComponent->Open(_rootPage);
}

// The usable area can change while the menu exists, for instance with the banner area, so the top
// inset is worked out again.
void BrskDeveloperMenuInitializer::OnSafeAreaCalculated() {
    if (!_developerMenuComponent) return;
    FitLayout();
    EnsureOverlays();
}

void BrskDeveloperMenuInitializer::OnFrame() {
    const bool visible = IsMenuVisible();
    // Acts only on a change, so the canvas groups are not written in each frame.
    if (visible != _lastKnownVisibility) {
        _lastKnownVisibility = visible;
        ApplyOverlaySuppression(visible);
    }
    DriveRunnerDebug();
}

// Starts and ends debug runs as the game controller changes. The old run is ended before the new
// one starts, and a controller of null ends it without a successor.
void BrskDeveloperMenuInitializer::DriveRunnerDebug() {
    GameController* game = BrskDeveloperMenuRegistry::GetGameController();
    if (game != _drivenGameController.Get()) {
        if (_drivenRunnerDebugController) _drivenRunnerDebugController->EndRun();
        _drivenGameController = game;
        // The choice between the simple and the full controller is made once for each game, so
        // changing the setting during a run takes effect with the next one.
        _drivenRunnerDebugController =
            DebugHelper::UseSimpleRunDebug() ? _extractedSimpleRunnerDebugController : _extractedRunnerDebugController;
        if (game && _drivenRunnerDebugController)
            _drivenRunnerDebugController->StartRun(game, DebugHelper::ShowRunDebugVar());
        else
            _drivenRunnerDebugController = nullptr;
    }
    if (_drivenRunnerDebugController) _drivenRunnerDebugController->OnUpdate();
}

// Replaces the whole record with what the page sends. A null pointer counts as an empty list, and
// empty keys are dropped.
void BrskDeveloperMenuInitializer::SetCurrentButtonColors(
    const std::vector<std::string>* blockedKeys, const std::map<std::string, Color>* extraColors,
    const std::vector<std::string>* selectedKeys,
    const std::map<std::string, BrskDeveloperMenuButtonLocator>* locators) {
    _buttonColorsByKey.clear();
    _selectedButtonsByKey.clear();
    _buttonLocators.clear();
    if (locators)
        for (const auto& [key, locator] : *locators)
            if (!key.empty()) _buttonLocators[key] = locator;
    if (extraColors)
        for (const auto& [key, color] : *extraColors)
            if (!key.empty()) _buttonColorsByKey[key] = color;
    // Comes after the extra colours, so that a key in both lists ends up with the blocked colour.
    if (blockedKeys)
        for (const std::string& key : *blockedKeys)
            if (!key.empty()) _buttonColorsByKey[key] = BlockedActionColor;
    if (selectedKeys)
        for (const std::string& key : *selectedKeys)
            if (!key.empty()) _selectedButtonsByKey.insert(key);
    // With the menu closed the keys are only recorded and no painting is scheduled.
    if (!IsMenuVisible()) return;
    // Painted before this frame is drawn, so that no frame shows a section's buttons in the colours of none; and
    // once more in the next, for the buttons that the page lays out only then.
    Canvas::BeforeRender().Remove(this, &BrskDeveloperMenuInitializer::ApplyStylesBeforeRender);
    // The removal just before keeps this to one subscription, even when a page is built several
    // times in a frame.
    Canvas::BeforeRender().Add(this, &BrskDeveloperMenuInitializer::ApplyStylesBeforeRender);
    Restyle();
}

void BrskDeveloperMenuInitializer::ApplyStylesBeforeRender() {
    // Unsubscribes itself first, so that the styling runs once for each request and not before
    // every render.
    Canvas::BeforeRender().Remove(this, &BrskDeveloperMenuInitializer::ApplyStylesBeforeRender);
    ApplyStyles();
}

// Finds a button by the text on it and its place among buttons with equal text, since the record
// holds no reference to the objects. Inactive buttons count too, so the order here has to match
// the order of registration. A text that has changed since then gives null.
Ref<Image> BrskDeveloperMenuInitializer::FindButtonImage(const std::string& buttonKey) const {
    if (!_developerMenuComponent) return nullptr;
    const Ref<Transform> scroll = _developerMenuComponent->GetTransform().Find(MenuScrollViewPath);
    const auto locator = _buttonLocators.find(buttonKey);
    if (!scroll || locator == _buttonLocators.end()) return nullptr;
    int seen = 0;
    for (const Ref<Button>& button : scroll->Owner().GetComponentsInChildren<Button>(Search::IncludeInactive)) {
        const Ref<Image> image = button->GetComponent<Image>();
        if (!image || TextBelow(button->GetTransform()) != locator->second.Label) continue;
        // The count is compared before it is raised: for occurrence 1 of "Reset" the first button
        // compares 0 and is passed over, the second compares 1 and is returned.
        if (seen++ == locator->second.OccurrenceIndex) return image;
    }
    return nullptr;
}

// Empty means that the page gave no colour for the key, so the button keeps the one it has.
std::optional<Color> BrskDeveloperMenuInitializer::RecordedColor(const std::string& buttonKey) const {
    const auto found = _buttonColorsByKey.find(buttonKey);
    return found == _buttonColorsByKey.end() ? std::nullopt : std::optional(found->second);
}

// Returns the frame image beside the button, making it on first use and reusing it by name
// afterwards. Null when the button or its parent has no rect transform to copy from.
Ref<Image> BrskDeveloperMenuInitializer::SelectionFrameOf(Image& buttonImage) {
    auto* rect = Engine::CastTo<RectTransform>(&buttonImage.GetTransform());
    auto* parent = rect ? rect->ParentRect() : nullptr;
    if (!rect || !parent) return nullptr;
    Ref<Image> frame;
    if (const Ref<Transform> existing = parent->Find(SelectionFrameName))
        frame = existing->Owner().GetComponent<Image>();
    if (!frame) {
        const Ref<SceneObject> made = SceneObject::Create<RectTransform>(SelectionFrameName, parent);
        auto* frameRect = static_cast<RectTransform*>(&made->GetTransform());
        frameRect->SetAnchors(rect->AnchorMin(), rect->AnchorMax());
        frameRect->SetPivot(rect->Pivot());
        frameRect->SetAnchoredPosition(rect->AnchoredPosition());
        // The padding is the total growth in each direction: with a centred pivot, half of it
        // shows on each side of the button.
        frameRect->SetSizeDelta(rect->SizeDelta() + Vector2(SelectionBorderPadding));
        // Takes the button's place among the siblings, which puts the button after it. The button
        // is then drawn on top, and only the padding shows as a border.
        frameRect->SetSiblingIndex(rect->SiblingIndex());
        frame = made->AddComponent<Image>();
        frame->SetColor(Color::White);
        frame->RaycastTarget = false;
        // Starts hidden; ApplyStyles switches it on for a selected key.
        made->SetActive(false);
    }
    // The look is copied on each call and not just when the frame is made, so a reused frame
    // follows a button whose sprite or material has changed.
    frame->SetSprite(buttonImage.Sprite());
    // The frame is larger than the button, and a simple image would stretch its corners along with
    // it; slicing keeps them in shape.
    frame->SetType(buttonImage.Type() == ImageType::Simple ? ImageType::Sliced : buttonImage.Type());
    frame->SetMaterial(buttonImage.Material());
    frame->SetSliceScale(buttonImage.SliceScale());
    frame->SetColor(SelectionFrameColor);
    frame->RaycastTarget = false;
    return frame;
}

// The second pass, one frame later, for buttons that did not exist or had no text yet at the
// first.
Task<> BrskDeveloperMenuInitializer::Restyle() {
    co_await NextFrame();
    ApplyStyles();
}

// Can run several times for one request with the same outcome, since it reads only the recorded
// keys and the buttons now present.
void BrskDeveloperMenuInitializer::ApplyStyles() {
    if (!_developerMenuComponent) return;
    const Ref<Transform> scroll = _developerMenuComponent->GetTransform().Find(MenuScrollViewPath);
    if (!scroll) return;
    // Frames are hidden first on all buttons, because the loop after this visits only recorded
    // keys and would leave the frame of a button without one showing.
    for (const Ref<Button>& button : scroll->Owner().GetComponentsInChildren<Button>(Search::IncludeInactive)) {
        const Ref<Image> image = button->GetComponent<Image>();
        if (!image) continue;
        if (auto* parent = Engine::CastTo<RectTransform>(image->GetTransform().Parent().Get()))
            if (const Ref<Transform> frame = parent->Find(SelectionFrameName)) frame->Owner().SetActive(false);
    }
    for (const auto& [key, locator] : _buttonLocators) {
        const Ref<Image> image = FindButtonImage(key);
        if (!image) continue;
        // A button that is flashing keeps its flash colour; Flash itself puts the recorded colour
        // back when it ends.
        if (const auto color = RecordedColor(key); color && !_actionFeedbackCoroutines.contains(key))
            image->SetColor(*color);
        if (const Ref<Image> frame = SelectionFrameOf(*image)) frame->Owner().SetActive(IsSelectedKey(key));
    }
}

// Only a failure is shown, and only while the menu is visible.
void BrskDeveloperMenuInitializer::NotifyActionFeedback(const std::string& buttonKey, bool success) {
    if (success || buttonKey.empty() || !IsMenuVisible()) return;
    if (const auto running = _actionFeedbackCoroutines.find(buttonKey); running != _actionFeedbackCoroutines.end()) {
        // Two flashes of one button would overwrite each other's colour, so the older one is
        // stopped. Its remembered colour stays in _colorsBeforeFlash for the new one.
        running->second.Stop();
        _actionFeedbackCoroutines.erase(running);
    }
    // Flash waits a frame before it does anything else, so this entry is in place before Flash can
    // erase it.
    _actionFeedbackCoroutines[buttonKey] = Flash(buttonKey);
}

// The key is taken by value, because the coroutine goes on after the caller's string may be gone.
Task<> BrskDeveloperMenuInitializer::Flash(std::string buttonKey) {
    co_await NextFrame();
    // Looked up after the wait, so that a page rebuilt by the action itself yields its new button.
    const Ref<Image> image = FindButtonImage(buttonKey);
    if (!image) {
        // Both entries have to go even without a button: one left among the running flashes would
        // keep ApplyStyles from colouring this key.
        _colorsBeforeFlash.erase(buttonKey);
        _actionFeedbackCoroutines.erase(buttonKey);
        co_return;
    }
    // A flash that a second failure cut short left the button red: the colour it found is the one to come back to.
    const Color remembered = _colorsBeforeFlash.try_emplace(buttonKey, image->Color()).first->second;
    // Only the hue changes; the button keeps the alpha it had.
    image->SetColor(FlashColor.WithAlpha(remembered.a));
    co_await RealSeconds(ActionFeedbackFlashDuration);
    // The button may have been destroyed during the wait, hence the second test. The recorded
    // colour comes first because the page may have sent a new one meanwhile, for instance when the
    // action became blocked.
    if (image) image->SetColor(RecordedColor(buttonKey).value_or(remembered));
    // Forgotten once restored, so that the next flash remembers the colour the button has then.
    _colorsBeforeFlash.erase(buttonKey);
    _actionFeedbackCoroutines.erase(buttonKey);
}

} // namespace Korvalen::Brisklane
