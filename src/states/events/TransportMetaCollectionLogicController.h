#pragma once

#include "engine/scene/Component.h"
#include "ui/events/transports/TransportMetaCollectionScrollerController.h"

#include <deque>

namespace Korvalen::Engine {
class Camera;
class RenderTexture;
class Transform;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class TransportCameraSetup;
struct GlobalTransportMetaCollectionConfig;
struct TransportData;

/// The collection's pictures: an icon of each transport, a portrait that is drawn the first time it is seen and then
/// kept, and the live preview of the character on the previewed transport, which the preview camera draws only while
/// it is on.
class TransportMetaCollectionLogicController : public Engine::Component {
public:
    static constexpr int IconSize = 256;
    static constexpr int PreviewSize = 512;

    Ref<Engine::Camera> SelectedTransportCamera;
    /// A blob under the character while it has no transport.
    Ref<Engine::SceneObject> NoTransportShadow;

    TransportIcons TransportIconsById;

    /// The preview camera draws into its texture only, from the world's origin.
    void Init();
    /// Frames each transport that has no icon yet as its type's icon set-up looks at it.
    void TryRenderIcons(const std::vector<TransportData*>& transports,
                        const GlobalTransportMetaCollectionConfig& config);
    std::shared_ptr<Engine::RenderTexture> StartRenderingSelectedTransport();
    void StopRenderingSelectedTransport();
    /// The preview camera goes under `parent`, where the set-up's camera stands.
    void AdjustCameraForTransport(const Ref<Engine::Transform>& parent, const TransportCameraSetup& setup);
    void SetNoTransportShadowActive(bool active);
    /// None brings it back under this object.
    void SetNoTransportShadowParent(const Ref<Engine::Transform>& parent);

protected:
    void OnDestroyed() override;

private:
    void TryRenderIcon(const GlobalTransportMetaCollectionConfig& config);

    std::deque<TransportData*> _transportsToRender;
    std::shared_ptr<Engine::RenderTexture> _selectedTransportTexture;
};

} // namespace Korvalen::Brisklane
