#pragma once

#include "engine/canvas/widgets/ITappable.h"
#include "hubmap/core/HubMapTypes.h"
#include "ui/toolkit/buttons/KvSelectable.h"

namespace Korvalen::Enterprise {

class BaseHubEntryPointData;
class HubMapAudioEventData;

/// The hub's button: it fires its action through `HubMapActionsManager` on a click, with an optional sound, and lets
/// a click go when any hub action fired since it was pressed.
class HubMapButton : public Brisklane::KvSelectable,
                     public Engine::IPointerClickHandler,
                     public Engine::IPointerEnterHandler,
                     public Engine::IPointerExitHandler,
                     public Engine::ITappable {
public:
    /// Played on a click that fires.
    HubMapAudioEventData* AudioEventData = nullptr;
    Event<> PointerEntered;

    void RegisterClick(HubMapAction action, BaseHubEntryPointData* data = nullptr);
    bool IsClickActionSet() const { return _clickAction != HubMapAction::None; }
    bool CanTriggerPointerClick() const { return IsClickActionSet() && IsInteractable(); }
    /// False when the click was called off.
    bool FireActionClick();
    /// The press under way can no longer fire.
    void CancelCurrentInteraction();

    void OnPointerDown(Engine::PointerEvent& event) override;
    void OnPointerEnter(Engine::PointerEvent& event) override;
    void OnPointerExit(Engine::PointerEvent& event) override;
    void OnPointerClick(Engine::PointerEvent& event) override;
    std::string TapAction() const override;
    bool AcceptsTap() const override { return AcceptsInput() && IsClickActionSet(); }

protected:
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    void CancelCurrentClick(HubMapAction action, BaseHubEntryPointData* data);

    HubMapAction _clickAction = HubMapAction::None;
    BaseHubEntryPointData* _clickData = nullptr;
    bool _hasExitedButtonWhileDown = false;
    bool _cancelCurrentClick = false;
};

} // namespace Korvalen::Enterprise
