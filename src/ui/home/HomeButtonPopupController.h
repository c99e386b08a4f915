#pragma once

#include "media/timeline/TimelineDirector.h"

namespace Korvalen::Brisklane {

/// The bubble over one of home's entry buttons. It goes away by itself.
class HomeButtonPopupController : public Engine::Component {
public:
    enum class PopupContent { None, Locked, NewEvent };

    Ref<Timeline::TimelineDirector> ShowPopupTimeline;
    Ref<Timeline::TimelineDirector> HidePopupTimeline;
    Ref<Engine::Transform> PopUpPanel;
    Ref<Engine::SceneObject> LockedPanel;
    Ref<Engine::SceneObject> NewEventPanel;
    /// Seconds, including its entrance.
    float PopupVisibleDuration = 3;

    void Init();
    void DeInit();
    /// Starts over if it is showing. Nothing happens before `Init`.
    void ShowPopup(PopupContent content);
    void ShowPopupLocked() { ShowPopup(PopupContent::Locked); }
    void ShowPopupNewEvent() { ShowPopup(PopupContent::NewEvent); }
    void HidePopup();
    void HidePopupInstantly();

protected:
    void OnActivated() override { Init(); }
    void OnDeactivated() override { DeInit(); }

private:
    enum class PopupState { Showing, Visible, Hiding, Hidden };

    void OnFrame() override;
    void SetContent(PopupContent content);
    void SetOwnCanvasEnabled(bool enabled);
    void OnPopUpShown(Timeline::ITimelineDirector*);
    void OnPopupHidden(Timeline::ITimelineDirector*);

    PopupState _state = PopupState::Hidden;
    float _visibleTime = 0;
    bool _isInitialized = false;
};

} // namespace Korvalen::Brisklane
