/*
 * Shows the developer menu: the menu model supplies a page of elements, and each element gets a
 * copy of the renderer template made for its class, placed in the content list. Header buttons and
 * the Escape key raise events on the UI component; the menu component listens to them while it is
 * active and opens or closes pages in answer. Opening a page shows the canvas, then updates the
 * model, then renders, and that order matters for scrolling. Each frame the menu component
 * rebuilds and updates the active page before the renderers are updated. Header and screen take
 * their colours through the shared menu instance, or from defaults when there is none.
 */
#include "devmenu/framework/DeveloperMenuComponent.h"

#include "devmenu/framework/DeveloperMenuAnimation.h"
#include "devmenu/framework/DeveloperMenuRenderers.h"
#include "devmenu/framework/DeveloperMenuSettingsPage.h"
#include "engine/assets/Describe.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "engine/core/Cast.h"
#include "engine/core/Static.h"
#include "engine/core/time/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"

namespace Korvalen::DeveloperMenu {

using namespace Engine;

// One list feeds both the field description and the lookup by name, so a colour added to the class
// but not here is neither described nor found.
#define COLOR_FIELDS(X)                                                                                                \
    X(_textColor)                                                                                                      \
    X(_selectedTextColor)                                                                                              \
    X(_deselectedTextColor)                                                                                            \
    X(_disabledTextColor)                                                                                              \
    X(_infoTextColor)                                                                                                  \
    X(_infoTextDescriptionColor)                                                                                       \
    X(_labelDescriptionColor)                                                                                          \
    X(_headerTextColor)                                                                                                \
    X(_iconColor)                                                                                                      \
    X(_selectedIconColor)                                                                                              \
    X(_deselectedIconColor)                                                                                            \
    X(_disabledIconColor)                                                                                              \
    X(_canvasColor)                                                                                                    \
    X(_backgroundColor)                                                                                                \
    X(_selectedBackgroundColor)                                                                                        \
    X(_deselectedBackgroundColor)                                                                                      \
    X(_actionButtonColor)                                                                                              \
    X(_finalActionButtonColor)                                                                                         \
    X(_disabledButtonColor)                                                                                            \
    X(_activeToggleBackgroundColor)                                                                                    \
    X(_inactiveToggleBackgroundColor)

DESCRIBE(DeveloperMenuUiElementSettings, Asset){
#define DESCRIBE_COLOR(name) FIELD(name);
    COLOR_FIELDS(DESCRIBE_COLOR)
#undef DESCRIBE_COLOR
}

// The names are compared with their leading underscore: "_iconColor" finds its field, while
// "IconColor" gives null. The pointer leads into this object, so a write through it changes what
// the getters return from then on.
Color* DeveloperMenuUiElementSettings::FindColor(std::string_view fieldName) {
#define FIND_COLOR(name)                                                                                               \
    if (fieldName == #name) return &name;
    COLOR_FIELDS(FIND_COLOR)
#undef FIND_COLOR
    return nullptr;
}

DESCRIBE(DeveloperMenuUiElementCollection, Component) {
    FIELD(Elements);
}

Ref<DeveloperMenuElementUiComponent> DeveloperMenuUiElementCollection::Find(const std::type_info& elementClass) const {
    // Empty entries are skipped. A null result is for the caller to handle; BuildRenderers throws
    // on it.
    for (const auto& entry : Elements)
        if (entry && entry->GetDomainType() == elementClass) return entry;
    return nullptr;
}

DESCRIBE(DeveloperMenuUiEventBroadcaster, Component) {}
DESCRIBE(DeveloperMenuUiTouchBlockerComponent, TouchArea) {}

DESCRIBE(DeveloperMenuNavigationHeaderUiComponent, Component) {
    FIELD(PageTitleText);
    FIELD(PreviousPageTitleText);
    FIELD(PreviousPageButton);
    FIELD(PreviousPageIcon);
    FIELD(SettingsIcon);
    FIELD(ExitIcon);
}

void DeveloperMenuNavigationHeaderUiComponent::Refresh(const DeveloperMenuPage& page) {
    SetPageTitle(page.Name);
    const std::shared_ptr<DeveloperMenuPage> parent = page.Parent();
    // A page without a parent has nowhere to go back to, so the whole button object is hidden
    // rather than just disabled.
    if (PreviousPageButton) PreviousPageButton->Owner().SetActive(parent != nullptr);
    const Ref<DeveloperMenuComponent> menu = DeveloperMenuComponent::Instance();
    // Stands in when there is no menu or no colour set. It must live as long as the reference
    // bound to it below.
    const DeveloperMenuUiElementSettings defaults;
    const auto& colors = menu && menu->ElementSettings ? *menu->ElementSettings : defaults;
    if (PageTitleText) PageTitleText->SetColor(colors.TextColor());
    if (PreviousPageTitleText) PreviousPageTitleText->SetColor(colors.TextColor());
    for (const Ref<Image>* icon : {&PreviousPageIcon, &ExitIcon, &SettingsIcon})
        if (*icon) (*icon)->SetColor(colors.IconColor());
    if (parent) SetPreviousPageTitle(parent->Name);
}

void DeveloperMenuNavigationHeaderUiComponent::SetPageTitle(std::string_view title) {
    if (PageTitleText) PageTitleText->SetContent(title);
}

void DeveloperMenuNavigationHeaderUiComponent::SetPreviousPageTitle(std::string_view title) {
    if (PreviousPageTitleText) PreviousPageTitleText->SetContent(title);
}

DESCRIBE(DeveloperMenuScrollPositionAdjusterComponent, Component) {
    FIELD(ScrollRect);
}

void DeveloperMenuScrollPositionAdjusterComponent::OnActivated() {
    if (ScrollRect) {
        // Deactivation does not unsubscribe, so the old subscription is removed first; otherwise
        // each reactivation would add another call of OnScrolled.
        ScrollRect->ValueChanged.RemoveAll(this);
        ScrollRect->ValueChanged.Add(this, &DeveloperMenuScrollPositionAdjusterComponent::OnScrolled);
    }
}

// Must run while the outgoing page's renderers are still in the list, because the position read
// here is theirs.
void DeveloperMenuScrollPositionAdjusterComponent::OnPageOpen(const DeveloperMenuPage& page) {
    // While a restore is pending, the list has not yet been scrolled for the current page. If A
    // opens and B follows before A was ever restored, the position stored for A earlier is kept
    // instead of being overwritten.
    if (ScrollRect && !_currentPageId.empty() && !_isRestorePending) Remember(ScrollRect->VerticalNormalizedPosition());
    _currentPageId = page.Id;
    _isRestorePending = true;
}

void DeveloperMenuScrollPositionAdjusterComponent::RestorePosition() {
    // An inactive list leaves the flag set, so OnFrame tries again until the list is shown.
    if (!_isRestorePending || !ScrollRect || !ScrollRect->IsActiveAndEnabled()) return;
    // The new renderers need their layout first, since a normalized position means nothing until
    // the content has its height. Movement left over from the previous page is then stopped so
    // that it cannot carry the list away from the restored place.
    Canvas::ForceUpdate();
    ScrollRect->StopMovement();
    ScrollRect->SetVerticalNormalizedPosition(RememberedPosition(_currentPageId));
    // Cleared last: scroll events raised by the steps above still find the restore pending, and
    // OnScrolled ignores them.
    _isRestorePending = false;
}

float DeveloperMenuScrollPositionAdjusterComponent::RememberedPosition(const std::string& pageId) const {
    const auto found = _scrollPositionMap.find(pageId);
    return found == _scrollPositionMap.end() ? 1 : found->second;
}

void DeveloperMenuScrollPositionAdjusterComponent::OnScrolled(Vector2 position) {
    // Until the restore has run, what moves the list is the new page's layout, not the user.
    if (!_isRestorePending && !_currentPageId.empty()) Remember(position.y);
}

// A page's sections may differ from visit to visit (the run's have more). While its list fits the view, the list
// reads as scrolled to its end, which a longer list would take as a place far down: such a page opens at the top.
void DeveloperMenuScrollPositionAdjusterComponent::Remember(float position) {
    // In a view 600 high, a list of 1500 stores its position, while one of 400 or of exactly 600
    // erases the entry, so the next visit gets the default of 1. Missing content counts as height
    // 0 and erases too. ScrollRect is not tested here: OnPageOpen has done so, and OnScrolled is
    // called by its event.
    const float listHeight = ScrollRect->Content ? ScrollRect->Content->LocalRect().Size().y : 0;
    if (listHeight > ScrollRect->ViewRect().LocalRect().Size().y)
        _scrollPositionMap[_currentPageId] = position;
    else
        _scrollPositionMap.erase(_currentPageId);
}

DESCRIBE(DeveloperMenuSettingsUiComponent, Component) {
    FIELD(CanvasGroup);
    FIELD(MinOpacity);
    FIELD(MaxOpacity);
}

// The value is applied as given; MinOpacity and MaxOpacity are not consulted here.
void DeveloperMenuSettingsUiComponent::SetOpacity(float opacity) {
    if (CanvasGroup) CanvasGroup->Alpha = opacity;
}

void DeveloperMenuSettingsUiComponent::SetClickThroughEnabled(bool) {
    throw InvalidOperationError("Clicking through the developer menu is not offered");
}

DESCRIBE(DeveloperMenuUiComponent, Component) {
    FIELD(Collection);
    FIELD(NavigationHeader);
    FIELD(SettingsUi);
    FIELD(ScrollPositionAdjuster);
    FIELD(UiCamera);
    FIELD(Content);
    FIELD(DeveloperMenuCanvas);
    FIELD(HeaderBackground);
    FIELD(BodyBackground);
    METHOD(OnCloseButtonPressed);
    METHOD(OnPreviousPageButtonPressed);
    METHOD(OnSettingsButtonPressed);
}

void DeveloperMenuUiComponent::Render(const std::shared_ptr<DeveloperMenuPage>& page) {
    // Comes before anything is replaced, as it saves the position of the list still on screen.
    if (ScrollPositionAdjuster) ScrollPositionAdjuster->OnPageOpen(*page);
    const Ref<DeveloperMenuComponent> menu = DeveloperMenuComponent::Instance();
    const DeveloperMenuUiElementSettings defaults;
    const auto& colors = menu && menu->ElementSettings ? *menu->ElementSettings : defaults;
    if (HeaderBackground) HeaderBackground->SetColor(colors.CanvasColor());
    if (BodyBackground) BodyBackground->SetColor(colors.CanvasColor());
    // The page being left must no longer call back into this screen. Rendering the same page again
    // skips this and simply sets the handler anew below.
    if (const auto previous = _renderedPage.lock(); previous && previous != page) previous->RemoveRebuildHandler(this);
    // Held weakly, so the screen does not keep a page alive that its owners have dropped.
    _renderedPage = page;
    BuildRenderers(*page);
    // Only now does the content hold the new page's renderers, whose height decides where the
    // position falls.
    if (ScrollPositionAdjuster) ScrollPositionAdjuster->RestorePosition();
    // A later rebuild replaces the renderers without passing through Render, so the scroll
    // adjuster does not treat it as a page opening. The lambda keeps a bare `this`, which is why
    // OnDestroyed has to remove it.
    page->SetRebuildHandler(this, [this](DeveloperMenuPage& rebuilt) {
        if (_renderedPage.lock().get() == &rebuilt) BuildRenderers(rebuilt);
    });
}

// Replaces the whole list rather than comparing old with new, so no renderer outlasts a rebuild
// and references to one must not be kept across it.
void DeveloperMenuUiComponent::BuildRenderers(DeveloperMenuPage& page) {
    if (NavigationHeader) NavigationHeader->Refresh(page);
    // Out of the layout at once; the objects go at the end of the frame, since a click on one of them may be what
    // led here.
    for (const auto& renderer : _elements) {
        if (!renderer) continue;
        renderer->Owner().SetActive(false);
        renderer->GetTransform().SetParent(nullptr, Keep::Local);
        Destroy(&renderer->Owner());
    }
    _elements.clear();
    // The old renderers are already gone at this point; without content or templates the page
    // shows its header alone.
    if (!Content || !Collection) return;
    for (const auto& element : page.Elements()) {
        // Through a reference to a polymorphic class, typeid yields the object's own class: an int
        // slider looks up DeveloperMenuIntSlider, not DeveloperMenuElement. Every element class
        // placed on a page therefore needs its own template.
        const DeveloperMenuElement& shown = *element;
        const Ref<DeveloperMenuElementUiComponent> original = Collection->Find(typeid(shown));
        if (!original) throw ContentError("The developer menu has no renderer for {}", typeid(shown).name());
        const Ref<DeveloperMenuElementUiComponent> renderer = Instantiate(original, Content.Get());
        // Makes the copy visible even if its template is kept inactive.
        renderer->Owner().SetActive(true);
        if (!element->ObjectName.empty()) renderer->Owner().Name = element->ObjectName;
        // Binding shows the element's current state, so earlier marks are settled, such as the one
        // a slider sets in its constructor. Clearing before OnBind lets a mark made during binding
        // survive until the next update.
        element->ClearDirty();
        renderer->OnBind(element);
        _elements.push_back(renderer);
    }
}

void DeveloperMenuUiComponent::OnUpdate() {
    // A renderer may rebuild the page, and so the list, as it updates: it walks a copy kept from frame to frame.
    _updating.assign(_elements.begin(), _elements.end());
    for (const auto& renderer : _updating)
        if (renderer) renderer->OnUpdate();
    _updating.clear();
    // Nothing that the menu covers keeps the keyboard: a text field that a dialog focused under it takes neither the
    // letters typed nor the Enter that would confirm the dialog.
    EventSystem* events = EventSystem::Current();
    // Null whenever there is no event system, so the test below never reaches `events` through a
    // null pointer.
    const SceneObject* selected = events ? events->Selected() : nullptr;
    if (selected && !selected->GetTransform().IsChildOf(GetTransform())) events->SetSelected(nullptr);
    // Takes the same path as the header's close button, after the renderers have had their update.
    if (Input::KeyReleased(Key::Escape)) OnCloseButtonPressed();
}

// The page may outlive this screen, and its handler would then call into a destroyed object. An
// expired page needs no clean-up.
void DeveloperMenuUiComponent::OnDestroyed() {
    if (const auto page = _renderedPage.lock()) page->RemoveRebuildHandler(this);
}

DESCRIBE(DeveloperMenuComponent, Component) {
    FIELD(UiComponent);
    FIELD(FloatingText);
    FIELD(ElementSettings);
}

// Returns the slot itself, which OnCreated and OnDestroyed assign through. It is empty while no
// menu exists, so callers test it before use.
Ref<DeveloperMenuComponent>& DeveloperMenuComponent::Instance() {
    struct Live {
        Ref<DeveloperMenuComponent> Component;
    };
    return Static<Live>().Component;
}

void DeveloperMenuComponent::OnCreated() {
    Instance() = this;
    if (UiComponent) UiComponent->Initialize();
    // Only a menu at the top of the scene asks to survive loads; one placed under a parent shares
    // that parent's fate.
    if (!GetTransform().Parent()) Scenes::SurviveLoads(Owner());
    SetVisible(false);
}

void DeveloperMenuComponent::OnActivated() {
    if (!UiComponent) return;
    // These subscriptions are paired with the removals in OnDeactivated, so switching the menu off
    // and on leaves one of each.
    UiComponent->OnCloseButtonPressedCallback.Add(this, &DeveloperMenuComponent::Close);
    UiComponent->OnPreviousPageButtonPressedCallback.Add(this, &DeveloperMenuComponent::OnPreviousPage);
    UiComponent->OnSettingsButtonPressedCallback.Add(this, &DeveloperMenuComponent::OnOpenSettings);
}

void DeveloperMenuComponent::OnDeactivated() {
    if (!UiComponent) return;
    UiComponent->OnCloseButtonPressedCallback.RemoveAll(this);
    UiComponent->OnPreviousPageButtonPressedCallback.RemoveAll(this);
    UiComponent->OnSettingsButtonPressedCallback.RemoveAll(this);
}

void DeveloperMenuComponent::OnDestroyed() {
    // A menu created later may have taken the slot, and destroying the older one must not empty
    // it.
    if (Instance().Get() == this) Instance() = nullptr;
}

bool DeveloperMenuComponent::Visible() const {
    return UiComponent && UiComponent->DeveloperMenuCanvas && UiComponent->DeveloperMenuCanvas->Owner().IsActiveSelf();
}

void DeveloperMenuComponent::SetVisible(bool visible) {
    // Logged on every call, even if the state does not change or there is no canvas.
    Log(fmt::format("SetVisible: {}", visible ? "True" : "False"));
    if (UiComponent && UiComponent->DeveloperMenuCanvas) UiComponent->DeveloperMenuCanvas->Owner().SetActive(visible);
}

Ref<SceneObject> DeveloperMenuComponent::RootObject() const {
    const auto settings = SettingsUi();
    return settings && settings->CanvasGroup ? Ref<SceneObject>(&settings->CanvasGroup->Owner()) : nullptr;
}

Ref<DeveloperMenuSettingsUiComponent> DeveloperMenuComponent::SettingsUi() const {
    return UiComponent ? UiComponent->SettingsUi : nullptr;
}

void DeveloperMenuComponent::Initialize(const std::shared_ptr<DeveloperMenuPage>& root) {
    _developerMenu.Initialize(root);
}

// The page must not be null, since both Render and the log line dereference it.
void DeveloperMenuComponent::Open(const std::shared_ptr<DeveloperMenuPage>& page) {
    // Comes first because the scroll position can be restored only in an active list; with the
    // canvas still hidden, the restore would wait for a later frame.
    SetVisible(true);
    _developerMenu.Open(page);
    if (UiComponent) UiComponent->Render(page);
    Log(fmt::format("Open page '{}'", page->Name));
}

void DeveloperMenuComponent::OpenActiveOrRoot() {
    const auto& active = _developerMenu.ActivePage();
    // An active page that can no longer be built is passed over in favour of the root.
    if (active && active->CanBuild())
        OpenActive();
    else
        OpenRoot();
}

void DeveloperMenuComponent::Close() {
    // Hides the canvas only; the renderers stay in place until the next Render replaces them.
    SetVisible(false);
    if (const auto& active = _developerMenu.ActivePage()) active->Close();
}

float DeveloperMenuComponent::GetOpacity() const {
    return DeveloperMenuSettingsPage::GetOpacity();
}

void DeveloperMenuComponent::SetOpacity(float opacity) {
    DeveloperMenuSettingsPage::SetOpacity(opacity);
}

void DeveloperMenuComponent::OverrideDefaultOpacity(float) {
    // The menu is meant to be nearly opaque by default, whatever the caller asks.
    DeveloperMenuSettingsPage::OverrideDefaultOpacity(0.98f);
}

void DeveloperMenuComponent::OnPreviousPage() {
    // Held by value, because opening the parent changes the model's active page while this one is
    // still in use.
    const std::shared_ptr<DeveloperMenuPage> active = _developerMenu.ActivePage();
    const std::shared_ptr<DeveloperMenuPage> parent = active ? active->Parent() : nullptr;
    if (!parent) return;
    active->Close();
    Open(parent);
}

void DeveloperMenuComponent::OnOpenSettings() {
    const std::shared_ptr<DeveloperMenuPage> settings = _developerMenu.SettingsPage();
    if (!settings) return;
    // Makes the back button return to the page the settings were opened from. If the settings are
    // already active this is skipped, as they would become their own parent and going back would
    // reopen them without end.
    if (_developerMenu.ActivePage() != settings) settings->SetParent(_developerMenu.ActivePage());
    Open(settings);
}

void DeveloperMenuComponent::OnFrame() {
    // Kept while it runs: a page's update may open another page.
    const std::shared_ptr<DeveloperMenuPage> active = _developerMenu.ActivePage();
    if (Visible() && active) {
        active->RebuildIfNeeded();
        // Tested after the rebuild, which may have changed the answer. A page that cannot be built
        // gives way to its parent; without a parent it stays, but receives no update.
        if (!active->CanBuild()) {
            if (const auto parent = active->Parent()) Open(parent);
        } else if (auto* updating = Engine::CastTo<IDeveloperMenuUpdate>(active.get())) {
            updating->Update();
        }
    }
    // Visibility is asked again because the page's update may have closed the menu. The floating
    // text below is updated even while the menu is hidden.
    if (Visible() && UiComponent) UiComponent->OnUpdate();
    if (FloatingText) FloatingText->UpdateFloatingText();
}

} // namespace Korvalen::DeveloperMenu
