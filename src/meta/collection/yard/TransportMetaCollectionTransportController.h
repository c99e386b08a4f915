#pragma once

#include "engine/scene/Component.h"

namespace Korvalen::Brisklane {

class SkinnableCharacterPropAnimationController;
class YardController;
struct TransportData;

/// Parks the player's bicycle or skateboard beside the yard.
class TransportMetaCollectionTransportController : public Engine::Component {
public:
    enum class TransportVisibilityState { Hidden, Appearing, Interrupted, Visible };

    /// One for each type of transport.
    std::vector<Ref<SkinnableCharacterPropAnimationController>> PropAnimationControllers;
    /// From the yard's position.
    Vector3 PositionOffset{0};
    /// From there to where the collection's button goes while nothing is parked.
    Vector3 NoTransportPositionOffset{0};

    void Init();
    void OnUpdate(float deltaTime);
    void SetYard(const Ref<YardController>& yard) { _yard = yard; }
    void SetActive(bool active);
    void TryShowSelectedTransport(TransportData& selectedTransport);
    /// An appearance that has not got under way starts again at the next chance.
    void TryMarkAppearInterrupted();
    void TryRestartInterruptedAppear();
    Vector3 GetPosition() const;

private:
    void Appear();
    void Disappear();
    void TryMarkVisible();
    bool IsCollapsed() const;

    Ref<YardController> _yard;
    const TransportData* _shownTransport = nullptr;
    Ref<SkinnableCharacterPropAnimationController> _currentProp;
    bool _isTransportActive = false;
    TransportVisibilityState _visibilityState = TransportVisibilityState::Hidden;
};

} // namespace Korvalen::Brisklane
