/*
 * Fills pages with elements on demand and keeps track of the page the menu shows. A request only
 * sets a flag; the work is done in `RebuildIfNeeded`, which `DeveloperMenu::Open` and `Update`
 * call for the active page and which ends by running the rebuild handlers. During `Build` a page
 * appends its elements through the `Add` methods. Objects that pages act on are found by id in the
 * tracker behind `Instance`; `Initialize` replaces that tracker, so contexts have to be set after
 * it.
 */
#include "devmenu/framework/DeveloperMenuPage.h"

#include "devmenu/framework/DeveloperMenuSettingsPage.h"
#include "engine/core/Static.h"

namespace Korvalen::DeveloperMenu {

// While `CanBuild` is false the request stays pending, and the first later call that finds it true
// does the build.
void DeveloperMenuPage::RebuildIfNeeded() {
    if (!_shouldRebuild || !CanBuild()) return;
    // Cleared before `Build`, so that a request made by `Build` or by a handler survives for the
    // next call instead of being wiped out.
    _shouldRebuild = false;
    _elements.clear();
    Build();
    // A handler may re-render and so replace the handlers; each runs from a copy.
    const auto handlers = _onRebuild;
    for (const auto& [key, handler] : handlers) handler(*this);
}

// A second handler under the same key replaces the first, so an owner that registers again is
// still called once for each rebuild.
void DeveloperMenuPage::SetRebuildHandler(const void* key, RebuildHandler handler) {
    _onRebuild[key] = std::move(handler);
}

std::shared_ptr<DeveloperMenuOpenPageButton>
DeveloperMenuPage::AddPage(const std::shared_ptr<DeveloperMenuPage>& page) {
    // `shared_from_this` works only once a `shared_ptr` owns this page, so pages cannot be added
    // from a constructor. A page added in two places keeps the later one as its parent.
    page->SetParent(shared_from_this());
    return Append(std::make_shared<DeveloperMenuOpenPageButton>(page));
}

// The caller shares the element with the page. After the next rebuild a kept pointer is still
// valid, but its element is no longer among `Elements()`.
std::shared_ptr<DeveloperMenuButton> DeveloperMenuPage::AddButton(std::string label, std::function<void()> onClick) {
    return Append(std::make_shared<DeveloperMenuButton>(std::move(label), std::move(onClick)));
}

std::shared_ptr<DeveloperMenuToggleButton> DeveloperMenuPage::AddToggle(std::string label, bool defaultState,
                                                                        std::function<void(bool)> onClick) {
    return Append(std::make_shared<DeveloperMenuToggleButton>(std::move(label), defaultState, std::move(onClick)));
}

std::shared_ptr<DeveloperMenuIntSlider> DeveloperMenuPage::AddIntSlider(std::string label, int32_t value,
                                                                        int32_t minValue, int32_t maxValue,
                                                                        SliderCallbackMode mode,
                                                                        std::function<void(int32_t)> callback,
                                                                        int32_t decrementStep, int32_t incrementStep) {
    return Append(std::make_shared<DeveloperMenuIntSlider>(std::move(label), value, minValue, maxValue, mode,
                                                           std::move(callback), decrementStep, incrementStep));
}

std::shared_ptr<DeveloperMenuFloatSlider>
DeveloperMenuPage::AddFloatSlider(std::string label, float value, float minValue, float maxValue, int numDecimalPlaces,
                                  SliderCallbackMode mode, std::function<void(float)> callback, float decrementStep,
                                  float incrementStep) {
    return Append(std::make_shared<DeveloperMenuFloatSlider>(std::move(label), value, minValue, maxValue,
                                                             numDecimalPlaces, mode, std::move(callback), decrementStep,
                                                             incrementStep));
}

std::shared_ptr<DeveloperMenuLabel> DeveloperMenuPage::AddLabel(std::string label, std::string value) {
    return Append(std::make_shared<DeveloperMenuLabel>(std::move(label), std::move(value)));
}

std::shared_ptr<DeveloperMenuButtonGroup>
DeveloperMenuPage::AddButtonGroup(int numberOfColumns, std::vector<std::shared_ptr<DeveloperMenuButton>> buttons) {
    return Append(std::make_shared<DeveloperMenuButtonGroup>(numberOfColumns, std::move(buttons)));
}

std::shared_ptr<DeveloperMenuHeader> DeveloperMenuPage::AddHeader(std::string label) {
    return Append(std::make_shared<DeveloperMenuHeader>(std::move(label)));
}

// Returns a reference to the pointer itself, which lets `Initialize` swap the tracker in place. A
// copy taken earlier goes on pointing to the old one.
std::shared_ptr<ActiveContextTracker>& ActiveContextTracker::Instance() {
    struct Current {
        std::shared_ptr<ActiveContextTracker> Tracker = std::make_shared<ActiveContextTracker>();
    };
    return Engine::Static<Current>().Tracker;
}

// An expired object gives null just as an unknown id does, though its entry stays in the map until
// it is removed. The result keeps the object alive while held, and the caller has to know its real
// type.
std::shared_ptr<void> ActiveContextTracker::Find(const std::string& id) const {
    const auto found = _contexts.find(id);
    return found == _contexts.end() ? nullptr : found->second.lock();
}

void DeveloperMenu::Initialize(const std::shared_ptr<DeveloperMenuPage>& root) {
    ActiveContextTracker::Instance() = std::make_shared<ActiveContextTracker>();
    _rootPage = root;
    // The root becomes active without a call to its `Open`, so `IsOpened` is not changed here; its
    // first build comes with `Update`.
    _activePage = root;
    _settingsPage = std::make_shared<DeveloperMenuSettingsPage>("Settings", "developer-menu-settings");
    _settingsPage->SetParent(root);
}

void DeveloperMenu::Open(const std::shared_ptr<DeveloperMenuPage>& page) {
    // Set before `page->Open()`, so code run by the opening or the build already finds this page
    // active.
    _activePage = page;
    page->Open();
    page->RebuildIfNeeded();
}

void DeveloperMenu::Update() {
    // Other pages keep their pending request until they are opened.
    if (_activePage) _activePage->RebuildIfNeeded();
}

void DeveloperMenu::SetContext(const std::string& id, std::weak_ptr<void> context) {
    ActiveContextTracker::Instance()->Register(id, std::move(context));
}

void DeveloperMenu::RemoveContext(const std::string& id) {
    ActiveContextTracker::Instance()->Unregister(id);
}

void DeveloperMenu::RemoveAllContexts() {
    ActiveContextTracker::Instance()->RemoveAllContexts();
}

} // namespace Korvalen::DeveloperMenu
