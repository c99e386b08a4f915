/*
 * Makes the pictures for the transport collection: still icons that pass through a queue into a
 * map keyed by customization id, and one live preview that a camera draws into a render texture.
 * An id already in the map is not queued again, so repeated calls add only the missing icons. The
 * preview texture is created on the first start and reused, while the camera is switched on and
 * off and moved under the transform that is being shown. Init puts this object and the camera at
 * the world's origin before the rest is used.
 */
#include "states/events/TransportMetaCollectionLogicController.h"

#include "character/props/transports/TransportSkinController.h"
#include "data/collection/TransportData.h"
#include "engine/assets/Describe.h"
#include "engine/core/Error.h"
#include "engine/render/Camera.h"
#include "engine/render/Portraits.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"

namespace Korvalen::Brisklane {

DESCRIBE(TransportMetaCollectionLogicController, Engine::Component) {
    REQUIRED(SelectedTransportCamera);
    REQUIRED(NoTransportShadow);
}

namespace {

// Loads the set-up and throws instead of returning null, so callers need no check. The reference
// points at a component of the loaded object, so it is for immediate use and not for keeping.
const TransportCameraSetup& SetupOf(const Enterprise::AssetReference& reference, TransportType type) {
    const auto* setup = reference.Load<Engine::SceneObject>();
    const auto component = setup ? setup->GetComponent<TransportCameraSetup>() : nullptr;
    if (!component || !component->Camera || !component->Target)
        throw Engine::ContentError("The transports of type {} have no camera set-up", Engine::EnumName(type));
    return *component;
}

/// Puts a camera where the set-up's own camera stands, relative to its new parent.
void CopyCamera(Engine::Camera& camera, const Engine::Camera& from) {
    // Only local values are copied, so one set-up gives the same framing under whichever parent
    // the camera has.
    camera.GetTransform().SetLocalPosition(from.GetTransform().LocalPosition());
    camera.GetTransform().SetLocalRotation(from.GetTransform().LocalRotation());
    camera.FieldOfView = from.FieldOfView;
}

} // namespace

void TransportMetaCollectionLogicController::Init() {
    // The screen's canvas scales what lies under it, so the rig stands on its own at the world's origin.
    Engine::Transform& rig = GetTransform();
    // The parent goes first: without one, the local scale set below is also the world scale.
    rig.SetParent(nullptr, Engine::Keep::Local);
    rig.SetPositionAndRotation(Vector3(0), Math::Identity);
    rig.SetLocalScale(Vector3(1));
    // The camera stays off until StartRenderingSelectedTransport has given it a texture.
    SelectedTransportCamera->Owner().SetActive(false);
    SelectedTransportCamera->GetTransform().SetPositionAndRotation(Vector3(0), Math::Identity);
}

void TransportMetaCollectionLogicController::TryRenderIcons(const std::vector<TransportData*>& transports,
                                                            const GlobalTransportMetaCollectionConfig& config) {
    for (TransportData* transport : transports)
        if (transport->TransportType != TransportType::None &&
            !TransportIconsById.contains(transport->Customization.Id))
            _transportsToRender.push_back(transport);
    while (!_transportsToRender.empty()) TryRenderIcon(config);
}

// Makes the icon at the front of the queue and returns at once on an empty queue. The stored
// pointer has an empty owner, so clearing the map frees no portrait.
void TransportMetaCollectionLogicController::TryRenderIcon(const GlobalTransportMetaCollectionConfig& config) {
    if (_transportsToRender.empty()) return;
    const TransportData& transport = *_transportsToRender.front();
    // The entry leaves the queue before anything below can throw, so bad content does not stay at
    // the front.
    _transportsToRender.pop_front();
    const TransportCameraSetup& setup =
        SetupOf(config.GetGlobalTypeConfig(transport.TransportType).IconCameraSetup, transport.TransportType);
    if (!transport.Template.IsValid())
        throw Engine::ContentError("The transport {} has no template", transport.Customization.Id);
    // The portrait looks from where the set-up's camera stands; it frames the whole ride by itself.
    const Vector3 angles = setup.Camera->GetTransform().LocalEulerAngles();
    // The string carries the view as well as the template: camera angles of y 200 and x 15 give
    // yaw=20, pitch=15 and size=256.
    Engine::Portrait& icon = Engine::Portrait::Of(
        fmt::format("{}?yaw={},pitch={},size={}", transport.Template.ResourcePath, angles.y - 180, angles.x, IconSize));
    // The engine keeps its portraits; the map only points at this one.
    TransportIconsById[transport.Customization.Id] = std::shared_ptr<Engine::Texture>(std::shared_ptr<void>(), &icon);
}

std::shared_ptr<Engine::RenderTexture> TransportMetaCollectionLogicController::StartRenderingSelectedTransport() {
    if (!_selectedTransportTexture) {
        _selectedTransportTexture = std::make_shared<Engine::RenderTexture>(PreviewSize, PreviewSize, false);
        _selectedTransportTexture->Name = "TransportMetaCollectionIconRenderTexture - Selected Transport";
        // The camera gets the bare pointer, while the member keeps a share of the texture for
        // later starts.
        SelectedTransportCamera->TargetTexture = _selectedTransportTexture.get();
    }
    SelectedTransportCamera->Owner().SetActive(true);
    return _selectedTransportTexture;
}

void TransportMetaCollectionLogicController::StopRenderingSelectedTransport() {
    // The camera may stand under the character, so it is brought home before it is switched off.
    SelectedTransportCamera->GetTransform().SetParent(Ref<Engine::Transform>(&GetTransform()), Engine::Keep::Local);
    SelectedTransportCamera->Owner().SetActive(false);
}

void TransportMetaCollectionLogicController::AdjustCameraForTransport(const Ref<Engine::Transform>& parent,
                                                                      const TransportCameraSetup& setup) {
    SelectedTransportCamera->GetTransform().SetParent(parent, Engine::Keep::Local);
    CopyCamera(*SelectedTransportCamera, *setup.Camera);
}

void TransportMetaCollectionLogicController::SetNoTransportShadowActive(bool active) {
    NoTransportShadow->SetActive(active);
}

void TransportMetaCollectionLogicController::SetNoTransportShadowParent(const Ref<Engine::Transform>& parent) {
    NoTransportShadow->GetTransform().SetParent(parent ? parent : Ref<Engine::Transform>(&GetTransform()),
                                                Engine::Keep::Local);
}

// Either part may be null, and a part still under this object is skipped. For the camera the whole
// owning object is destroyed, not just the component.
void TransportMetaCollectionLogicController::OnDestroyed() {
    // The preview camera and the shadow may stand under the character, which outlives the screen.
    for (const Ref<Engine::SceneObject>& part :
         {SelectedTransportCamera ? Ref<Engine::SceneObject>(&SelectedTransportCamera->Owner()) : nullptr,
          NoTransportShadow})
        if (part && !part->GetTransform().IsChildOf(GetTransform())) Engine::Destroy(Ref<Engine::Object>(part.Get()));
    Component::OnDestroyed();
}

} // namespace Korvalen::Brisklane
