/*
 * Drives an airplane's state machine together with its jet pack effects, and makes the materials
 * that show the airplane as a pick-up. The animation part instantiates its machine on creation,
 * looks up the parameters once and then switches its object off. From then on the machine advances
 * only by the game time that OnUpdate hands it, while Pause and Resume act on the effects and the
 * machine's speed together. The materials are built separately, on request, from clones of the
 * renderers' shared ones.
 */
#include "character/props/AirplaneController.h"

#include "character/animation/AirplaneAnimationEvents.h"
#include "character/animation/PreloadedClips.h"
#include "character/props/JetpackVfxController.h"
#include "data/common/OutlineShaderConfig.h"
#include "data/run/GameTime.h"
#include "engine/assets/Describe.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Korvalen::Brisklane {

namespace {
constexpr std::string_view StateMachinePath = "Customization/Characters/AddOns/AirplaneASM";
}

DESCRIBE(AirplaneAnimationController, Engine::Component) {
    REQUIRED(JetpackVfxController);
    REQUIRED(LeftTrail);
    REQUIRED(RightTrail);
    FIELD(LeftTrail2);
    FIELD(RightTrail2);
    REQUIRED(AirplaneOffset);
}

void AirplaneAnimationController::OnCreated() {
    using Machine = Animation::AnimationStateMachineOld;
    // Each airplane gets a machine of its own, so setting an action on one does not move another.
    _animationStateMachine = Engine::Instantiate(Ref<Machine>(&Engine::Assets::Require<Machine>(StateMachinePath)));
    Machine& machine = *_animationStateMachine;
    machine.SetTargetAnimation(GetComponent<Engine::ClipPlayer>());
    machine.GetTransform().SetParent(&GetTransform(), Engine::Keep::Local);
    // The machine must not advance by itself, since OnUpdate feeds it the game's delta time and it
    // would otherwise be stepped twice.
    machine.UpdateTime = false;
    if (const auto events = machine.GetComponent<AirplaneAnimationEvents>()) events->Init(&machine, ObjectName());

    // Looked up once here and kept, so that later calls can address the parameters by index.
    _idleIndex = machine.FindParameterIndex("Idle");
    _parameterActionIndex = machine.FindParameterIndex("Action");
    PreloadedClips::Install(machine);
    Owner().SetActive(false);
}

void AirplaneAnimationController::SetAnimationAction(int action) {
    if (!_animationStateMachine) return;
    _animationStateMachine->SetIntParameter(_parameterActionIndex, action);
    // A new action also ends a pause, for the effects as well as for the machine.
    Resume();
}

void AirplaneAnimationController::OnUpdate() {
    if (!_animationStateMachine) return;
    _animationStateMachine->CustomUpdate(GameTime::DeltaTime());
    JetpackVfxController->OnUpdate();
}

void AirplaneAnimationController::Pause() {
    JetpackVfxController->Pause();
    // Zero speed holds the machine in its present state, so the animation goes on from the same
    // point. Resume sets the speed to 1, not to what it was before the pause.
    if (_animationStateMachine) _animationStateMachine->Speed = 0;
}

void AirplaneAnimationController::Resume() {
    JetpackVfxController->Resume();
    if (_animationStateMachine) _animationStateMachine->Speed = 1;
}

void AirplaneAnimationController::StartAirplaneVfxAnimation() {
    JetpackVfxController->StartJetpackVfxAnimation();
}

void AirplaneAnimationController::StartPlayingOutOfFuelAnimation() {
    JetpackVfxController->StartPlayingOutOfFuelAnimation();
}

void AirplaneAnimationController::Reset() {
    JetpackVfxController->Reset();
}

// Needs the machine that OnCreated makes. The reset comes before the trigger, so that Idle is
// asked of a machine that has already been reset.
void AirplaneAnimationController::OnCharacterSelectionScreenEnable() {
    _animationStateMachine->Reset();
    _animationStateMachine->SetBoolTriggerParameter(_idleIndex);
    EnableTrails(false);
}

void AirplaneAnimationController::EnableTrails(bool enable) {
    for (const auto& trail : {LeftTrail, RightTrail, LeftTrail2, RightTrail2}) {
        if (trail) trail->SetActive(enable);
    }
}

void AirplaneAnimationController::ResetAirplaneOffset() {
    // The offset node's parent is cleared as well, since a shift or turn left on it would still
    // displace the airplane. The node must therefore have a parent.
    for (const auto& node : {AirplaneOffset, AirplaneOffset->Parent()}) {
        node->SetLocalPosition(Math::Zero);
        node->SetLocalRotation(Math::Identity);
    }
}

DESCRIBE(AirplaneController, Engine::Component) {
    FIELD(IgnoreOutline);
    REQUIRED(MainMeshRenderer);
    FIELD(PropMeshRenderer);
    REQUIRED(AirplaneAnimationController);
}

void AirplaneController::CreatePickupMaterials() {
    // The main mesh is compulsory, while an airplane without a propeller mesh just leaves the
    // second material unset.
    if (!MainMeshRenderer) throw Engine::MissingObjectError("Main mesh renderer or main mesh filter is not set!");
    MainMeshPickupMaterial = MakePickupMaterial(*MainMeshRenderer);
    if (PropMeshRenderer) PropMeshPickupMaterial = MakePickupMaterial(*PropMeshRenderer);
}

std::shared_ptr<Engine::Material> AirplaneController::MakePickupMaterial(const Engine::MeshRenderer& renderer) const {
    // The shared material may be in use on other renderers, so the shader is changed on a clone.
    auto material = renderer.SharedMaterial()->Clone();
    // Even without an outline the caller gets its own clone, never the shared material.
    if (IgnoreOutline) return material;
    const auto& shaders = Engine::Assets::Require<OutlineShaderConfig>("Data/OutlineShaderConfig");
    // The outline shader must suit how the mesh is coloured: with a main texture it is
    // OutlineTextureShader, without one OutlineVCShader.
    material->SetShader(material->MainTexture() ? shaders.OutlineTextureShader : shaders.OutlineVCShader);
    return material;
}

} // namespace Korvalen::Brisklane
