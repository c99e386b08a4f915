#pragma once

#include "devmenu/framework/DeveloperMenuPage.h"
#include "engine/assets/Assets.h"
#include "engine/canvas/events/PointerEvent.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <map>
#include <typeinfo>

namespace Korvalen::Engine {
class Button;
class Camera;
class Canvas;
class CanvasGroup;
class Image;
class RectTransform;
class ScrollRect;
class Text;
} // namespace Korvalen::Engine

namespace Korvalen::DeveloperMenu {

class DeveloperMenuElementUiComponent;
class DeveloperMenuFloatingTextComponent;

/// The colours that every renderer reads when it binds. The game's shell overwrites them by field name.
class DeveloperMenuUiElementSettings : public Engine::Asset {
public:
    Engine::Color _textColor{0.86f, 0.86f, 0.86f, 1};
    Engine::Color _selectedTextColor{0.86f, 0.86f, 0.86f, 1};
    Engine::Color _deselectedTextColor{0.46f, 0.46f, 0.46f, 1};
    Engine::Color _disabledTextColor{0.46f, 0.46f, 0.46f, 1};
    Engine::Color _infoTextColor{0, 0.49f, 0.98f, 1};
    Engine::Color _infoTextDescriptionColor{0.07f, 0.29f, 0.51f, 1};
    Engine::Color _labelDescriptionColor{0.46f, 0.46f, 0.46f, 1};
    Engine::Color _headerTextColor{0.64f, 0.64f, 0.64f, 1};
    Engine::Color _iconColor{1, 1, 1, 1};
    Engine::Color _selectedIconColor{1, 1, 1, 1};
    Engine::Color _deselectedIconColor{0.32f, 0.32f, 0.32f, 1};
    Engine::Color _disabledIconColor{0.46f, 0.46f, 0.46f, 1};
    Engine::Color _canvasColor{0, 0, 0, 1};
    Engine::Color _backgroundColor{0.17f, 0.18f, 0.21f, 1};
    Engine::Color _selectedBackgroundColor{0.04f, 0.55f, 0.2f, 1};
    Engine::Color _deselectedBackgroundColor{0.17f, 0.18f, 0.21f, 1};
    Engine::Color _actionButtonColor{0.17f, 0.18f, 0.21f, 1};
    Engine::Color _finalActionButtonColor{0.08f, 0.24f, 0.38f, 1};
    Engine::Color _disabledButtonColor{0.06f, 0.06f, 0.07f, 1};
    Engine::Color _activeToggleBackgroundColor{0.14f, 0.78f, 0.35f, 1};
    Engine::Color _inactiveToggleBackgroundColor{0.49f, 0.49f, 0.49f, 1};

    const Engine::Color& TextColor() const { return _textColor; }
    const Engine::Color& SelectedTextColor() const { return _selectedTextColor; }
    const Engine::Color& DeselectedTextColor() const { return _deselectedTextColor; }
    const Engine::Color& DisabledTextColor() const { return _disabledTextColor; }
    const Engine::Color& InfoTextColor() const { return _infoTextColor; }
    const Engine::Color& InfoTextDescriptionColor() const { return _infoTextDescriptionColor; }
    const Engine::Color& LabelDescriptionColor() const { return _labelDescriptionColor; }
    const Engine::Color& HeaderTextColor() const { return _headerTextColor; }
    const Engine::Color& IconColor() const { return _iconColor; }
    const Engine::Color& SelectedIconColor() const { return _selectedIconColor; }
    const Engine::Color& DeselectedIconColor() const { return _deselectedIconColor; }
    const Engine::Color& DisabledIconColor() const { return _disabledIconColor; }
    const Engine::Color& CanvasColor() const { return _canvasColor; }
    const Engine::Color& BackgroundColor() const { return _backgroundColor; }
    const Engine::Color& SelectedBackgroundColor() const { return _selectedBackgroundColor; }
    const Engine::Color& DeselectedBackgroundColor() const { return _deselectedBackgroundColor; }
    const Engine::Color& ActionButtonColor() const { return _actionButtonColor; }
    const Engine::Color& FinalActionButtonColor() const { return _finalActionButtonColor; }
    const Engine::Color& DisabledButtonColor() const { return _disabledButtonColor; }
    const Engine::Color& ActiveToggleBackgroundColor() const { return _activeToggleBackgroundColor; }
    const Engine::Color& InactiveToggleBackgroundColor() const { return _inactiveToggleBackgroundColor; }

    /// The colour field of this name, or none.
    Engine::Color* FindColor(std::string_view fieldName);
};

/// The renderer templates, one for each element class.
class DeveloperMenuUiElementCollection : public Engine::Component {
public:
    std::vector<Ref<DeveloperMenuElementUiComponent>> Elements;

    /// The first whose renderer shows exactly this class; a derived class does not match its base's entry.
    Ref<DeveloperMenuElementUiComponent> Find(const std::type_info& elementClass) const;
};

/// Reports a finger going down on, or lifting from, the widget it sits on.
class DeveloperMenuUiEventBroadcaster : public Engine::Component,
                                        public Engine::IPointerDownHandler,
                                        public Engine::IPointerUpHandler {
public:
    Event<> OnPointerDownCallback;
    Event<> OnPointerUpCallback;

    void OnPointerDown(Engine::PointerEvent&) override { OnPointerDownCallback.Raise(); }
    void OnPointerUp(Engine::PointerEvent&) override { OnPointerUpCallback.Raise(); }
};

/// Catches touches on its rectangle and draws nothing.
class DeveloperMenuUiTouchBlockerComponent : public Engine::TouchArea {};

/// Title, previous-page button and icons of the menu's header.
class DeveloperMenuNavigationHeaderUiComponent : public Engine::Component {
public:
    Ref<Engine::Text> PageTitleText;
    Ref<Engine::Text> PreviousPageTitleText;
    Ref<Engine::Button> PreviousPageButton;
    Ref<Engine::Image> PreviousPageIcon;
    Ref<Engine::Image> SettingsIcon;
    Ref<Engine::Image> ExitIcon;

    void Refresh(const DeveloperMenuPage& page);
    void SetPageTitle(std::string_view title);
    void SetPreviousPageTitle(std::string_view title);
};

/// Remembers each page's scroll position; a page seen for the first time starts at the top.
class DeveloperMenuScrollPositionAdjusterComponent : public Engine::Component {
public:
    Ref<Engine::ScrollRect> ScrollRect;

    void OnPageOpen(const DeveloperMenuPage& page);
    /// Once the opened page's renderers are in place: lays them out and scrolls to where the page was left, in the
    /// same frame, so that the first frame of a page already shows its elements where a finger will find them. A list
    /// that is not shown is restored in the first frame that it is.
    void RestorePosition();
    /// The remembered position of a page, 1 at the top.
    float RememberedPosition(const std::string& pageId) const;

protected:
    void OnActivated() override;
    void OnFrame() override { RestorePosition(); }

private:
    void OnScrolled(Vector2 position);
    void Remember(float position);

    std::map<std::string, float> _scrollPositionMap;
    std::string _currentPageId;
    /// A page has opened and its position is not restored yet.
    bool _isRestorePending = false;
};

/// The opacity of the whole menu.
class DeveloperMenuSettingsUiComponent : public Engine::Component {
public:
    Ref<Engine::CanvasGroup> CanvasGroup;
    float MinOpacity = 0.1f;
    float MaxOpacity = 1;

    void SetOpacity(float opacity);
    /// Clicking through the menu is not offered.
    [[noreturn]] void SetClickThroughEnabled(bool enabled);
};

/// The menu's screen: it renders a page, one renderer an element, and turns the header and the back key into requests.
class DeveloperMenuUiComponent : public Engine::Component {
public:
    Event<> OnCloseButtonPressedCallback;
    Event<> OnPreviousPageButtonPressedCallback;
    Event<> OnSettingsButtonPressedCallback;

    Ref<DeveloperMenuUiElementCollection> Collection;
    Ref<DeveloperMenuNavigationHeaderUiComponent> NavigationHeader;
    Ref<DeveloperMenuSettingsUiComponent> SettingsUi;
    Ref<DeveloperMenuScrollPositionAdjusterComponent> ScrollPositionAdjuster;
    Ref<Engine::Camera> UiCamera;
    Ref<Engine::RectTransform> Content;
    Ref<Engine::Canvas> DeveloperMenuCanvas;
    Ref<Engine::Image> HeaderBackground;
    Ref<Engine::Image> BodyBackground;

    void Initialize() { _elements.clear(); }
    void Render(const std::shared_ptr<DeveloperMenuPage>& page);
    const std::vector<Ref<DeveloperMenuElementUiComponent>>& Renderers() const { return _elements; }
    /// The page whose renderers are shown.
    std::shared_ptr<DeveloperMenuPage> RenderedPage() const { return _renderedPage.lock(); }

    void OnCloseButtonPressed() { OnCloseButtonPressedCallback.Raise(); }
    void OnPreviousPageButtonPressed() { OnPreviousPageButtonPressedCallback.Raise(); }
    void OnSettingsButtonPressed() { OnSettingsButtonPressedCallback.Raise(); }
    /// Once a frame, from the menu component: renderers show changes, and the back key closes the menu.
    void OnUpdate();

protected:
    void OnDestroyed() override;

private:
    void BuildRenderers(DeveloperMenuPage& page);

    std::vector<Ref<DeveloperMenuElementUiComponent>> _elements;
    /// The renderers that this frame updates, in a list whose room is kept between frames.
    std::vector<Ref<DeveloperMenuElementUiComponent>> _updating;
    std::weak_ptr<DeveloperMenuPage> _renderedPage;
};

/// The menu's single entry point: it owns the model, opens and closes pages, shows and hides the canvas, keeps the
/// opacity and reports every navigation step and user action as a message.
class DeveloperMenuComponent : public Engine::Component {
public:
    Ref<DeveloperMenuUiComponent> UiComponent;
    Ref<DeveloperMenuFloatingTextComponent> FloatingText;
    /// The colour set that every renderer reads.
    DeveloperMenuUiElementSettings* ElementSettings = nullptr;

    Event<std::string> OnMessageLogged;

    static Ref<DeveloperMenuComponent>& Instance();

    const Ref<DeveloperMenuFloatingTextComponent>& FloatingTextComponent() const { return FloatingText; }
    DeveloperMenu& Menu() { return _developerMenu; }
    bool Visible() const;
    void SetVisible(bool visible);
    Ref<Engine::SceneObject> RootObject() const;
    Ref<DeveloperMenuSettingsUiComponent> SettingsUi() const;

    void Initialize(const std::shared_ptr<DeveloperMenuPage>& root);
    void Open(const std::shared_ptr<DeveloperMenuPage>& page);
    void OpenRoot() { Open(_developerMenu.RootPage()); }
    void OpenActive() { Open(_developerMenu.ActivePage()); }
    void OpenActiveOrRoot();
    void Close();

    float GetOpacity() const;
    void SetOpacity(float opacity);
    /// Sets the opacity used while none is stored.
    static void OverrideDefaultOpacity(float defaultOpacity);

    template <class T>
    void SetContext(const std::string& id, const std::shared_ptr<T>& context) {
        _developerMenu.SetContext(id, std::static_pointer_cast<void>(context));
    }
    void RemoveContext(const std::string& id) { _developerMenu.RemoveContext(id); }
    void RemoveAllContexts() { _developerMenu.RemoveAllContexts(); }

    void Log(const std::string& message) { OnMessageLogged.Raise(message); }

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnDestroyed() override;
    void OnFrame() override;

private:
    void OnPreviousPage();
    void OnOpenSettings();

    DeveloperMenu _developerMenu;
};

} // namespace Korvalen::DeveloperMenu
