#pragma once

#include "devmenu/framework/DeveloperMenuElements.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Korvalen::DeveloperMenu {

/// A page's hook that runs once a frame while it is shown.
class IDeveloperMenuUpdate {
public:
    virtual ~IDeveloperMenuUpdate() = default;
    virtual void Update() = 0;
};

/// An ordered list of elements, built anew whenever a rebuild is pending and the page can build. Pages form a tree
/// through weak parent links; a page is shared by whoever shows or opens it.
class DeveloperMenuPage : public std::enable_shared_from_this<DeveloperMenuPage> {
public:
    using RebuildHandler = std::function<void(DeveloperMenuPage&)>;

    DeveloperMenuPage(std::string name, std::string id) : Name(std::move(name)), Id(std::move(id)) {}
    virtual ~DeveloperMenuPage() = default;

    /// The title in the header and on buttons that open the page.
    const std::string Name;
    /// The key under which the screen remembers the page's scroll position.
    const std::string Id;

    const std::vector<std::shared_ptr<DeveloperMenuElement>>& Elements() const { return _elements; }
    std::shared_ptr<DeveloperMenuPage> Parent() const { return _parent.lock(); }
    void SetParent(const std::shared_ptr<DeveloperMenuPage>& parent) { _parent = parent; }
    bool IsOpened() const { return _isOpened; }
    bool IsRebuildPending() const { return _shouldRebuild; }

    virtual void Open() { _isOpened = true; }
    virtual void Close() { _isOpened = false; }
    virtual bool CanBuild() { return true; }

    void RequestRebuild() { _shouldRebuild = true; }
    void RebuildIfNeeded();
    void OnUpdate() { RebuildIfNeeded(); }

    /// Raised after every rebuild; one handler for each key.
    void SetRebuildHandler(const void* key, RebuildHandler handler);
    void RemoveRebuildHandler(const void* key) { _onRebuild.erase(key); }

    std::shared_ptr<DeveloperMenuOpenPageButton> AddPage(const std::shared_ptr<DeveloperMenuPage>& page);
    std::shared_ptr<DeveloperMenuButton> AddButton(std::string label, std::function<void()> onClick);
    std::shared_ptr<DeveloperMenuToggleButton> AddToggle(std::string label, bool defaultState,
                                                         std::function<void(bool)> onClick);
    std::shared_ptr<DeveloperMenuIntSlider> AddIntSlider(std::string label, int32_t value, int32_t minValue,
                                                         int32_t maxValue, SliderCallbackMode mode,
                                                         std::function<void(int32_t)> callback,
                                                         int32_t decrementStep = 1, int32_t incrementStep = 1);
    std::shared_ptr<DeveloperMenuFloatSlider> AddFloatSlider(std::string label, float value, float minValue,
                                                             float maxValue, int numDecimalPlaces,
                                                             SliderCallbackMode mode,
                                                             std::function<void(float)> callback,
                                                             float decrementStep = 0.1f, float incrementStep = 0.1f);
    std::shared_ptr<DeveloperMenuLabel> AddLabel(std::string label, std::string value);
    std::shared_ptr<DeveloperMenuButtonGroup> AddButtonGroup(int numberOfColumns,
                                                             std::vector<std::shared_ptr<DeveloperMenuButton>> buttons);
    std::shared_ptr<DeveloperMenuHeader> AddHeader(std::string label = {});
    std::shared_ptr<DeveloperMenuHeader> AddSpacing() { return AddHeader(""); }
    void AddElement(std::shared_ptr<DeveloperMenuElement> element) { _elements.push_back(std::move(element)); }

protected:
    virtual void Build() = 0;

private:
    template <class T>
    std::shared_ptr<T> Append(std::shared_ptr<T> element) {
        _elements.push_back(element);
        return element;
    }

    std::vector<std::shared_ptr<DeveloperMenuElement>> _elements;
    std::weak_ptr<DeveloperMenuPage> _parent;
    bool _shouldRebuild = true;
    bool _isOpened = false;
    std::map<const void*, RebuildHandler> _onRebuild;
};

/// Weak references to the objects that pages act on, by id. The menu starts a new one at every `Initialize`.
class ActiveContextTracker {
public:
    static std::shared_ptr<ActiveContextTracker>& Instance();

    void Register(const std::string& id, std::weak_ptr<void> context) { _contexts[id] = std::move(context); }
    void Unregister(const std::string& id) { _contexts.erase(id); }
    void RemoveAllContexts() { _contexts.clear(); }
    /// None when nothing lives under the id.
    std::shared_ptr<void> Find(const std::string& id) const;

private:
    std::map<std::string, std::weak_ptr<void>> _contexts;
};

class DeveloperMenuSettingsPage;

/// The menu's model: its root page, the page shown or last shown, and the built-in settings page.
class DeveloperMenu {
public:
    const std::shared_ptr<DeveloperMenuPage>& RootPage() const { return _rootPage; }
    const std::shared_ptr<DeveloperMenuPage>& ActivePage() const { return _activePage; }
    const std::shared_ptr<DeveloperMenuPage>& SettingsPage() const { return _settingsPage; }

    void Initialize(const std::shared_ptr<DeveloperMenuPage>& root);
    /// Does not close the page that was active.
    void Open(const std::shared_ptr<DeveloperMenuPage>& page);
    void Update();

    void SetContext(const std::string& id, std::weak_ptr<void> context);
    void RemoveContext(const std::string& id);
    void RemoveAllContexts();

private:
    std::shared_ptr<DeveloperMenuPage> _rootPage;
    std::shared_ptr<DeveloperMenuPage> _activePage;
    std::shared_ptr<DeveloperMenuPage> _settingsPage;
};

} // namespace Korvalen::DeveloperMenu
