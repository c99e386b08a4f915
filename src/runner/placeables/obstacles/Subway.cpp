/*
 * Carries the runner down to a side world and up again, and handles tunnels, passages between
 * worlds and stretched hole looks. A subway picks its world at spawn, becomes the active one on
 * touch, and then turns the distance travelled into screen dips and camera progress each update.
 * At the bottom it either requests the world switch and prepares the ascent, or holds the runner
 * until a world is set. A subway spawned during an ascent is the exit and takes over as active at
 * once. Tunnels and passages compare the runner's z with their own, while visual holes take their
 * joints from a proxy and derive bounds and size from them.
 */
#include "runner/placeables/obstacles/Subway.h"

#include "data/run/GameTime.h"
#include "engine/assets/Describe.h"
#include "engine/core/Cast.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "modes/missions/BaseMissionController.h"
#include "runner/GameController.h"
#include "runner/camera/CameraFollowPlayer.h"
#include "runner/effects/ScreenDips.h"
#include "runner/input/RunnerInputController.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/world/WorldConfig.h"
#include "runner/world/controllers/DefaultWorldController.h"
#include "runner/world/generation/LevelBlockGeneratorFactory.h"

namespace Korvalen::Brisklane {

DESCRIBE(Subway, Hole) {
    FIELD(SubwayLength);
    FIELD(StartEndFadeProgress);
    FIELD(SubwayExitSegmentLength);
    FIELD(SignRenderers);
    FIELD(SubwayOpen);
    FIELD(SubwayClosed);
}

DESCRIBE(SpecialWorldEntrance, Subway) {
    FIELD(EntranceMesh);
}

DESCRIBE(Tunnel, Obstacle) {
    FIELD(TunnelCameraStartDistanceTreshold);
    FIELD(TunnelCameraEndDistanceTreshold);
    FIELD(MaxCameraHeight);
    FIELD(TunnelLength);
}

DESCRIBE(TunnelTransitionProp, Prop) {}

DESCRIBE(VisualHoleProxyReference, PropProxyReference) {
    FIELD(BackJntLocalZ);
    FIELD(BackJntLocalScaleX);
    FIELD(FrontJntLocalZ);
    FIELD(FrontJntLocalScaleX);
    FIELD(HasCullingBounds);
    FIELD(CullingBounds);
    FIELD(HasObstacleSize);
    FIELD(ObstacleSize);
}

DESCRIBE(VisualHole, Prop) {
    FIELD(BackJnt);
    FIELD(FrontJnt);
    FIELD(CullingBoundsRenderer);
    FIELD(BackJntLocalZ);
    FIELD(BackJntLocalScaleX);
    FIELD(FrontJntLocalZ);
    FIELD(FrontJntLocalScaleX);
}

// The subway

void Subway::OnSpawn(TemplatePoolManager& pools) {
    Hole::OnSpawn(pools);
    // Signs, world and progress are cleared before anything is chosen, because a pooled subway
    // still holds the values of its last use.
    HideLooks();
    SideWorld = nullptr;
    DistanceInTunnelTraveled = 0;
    RestoreSpeed = -1;
    WasInAscend = false;

    GameController& game = Game();
    CanClear = game.CurrentWorld().CanClearSubways;
    // A subway that spawns while the runner is ascending is the exit: it picks no world, and
    // nobody has to touch it to make it active.
    const bool isExit = game.CharacterPathKinematics->AscendFromSubway;
    if (!isExit && !SignRenderers.empty() && CanLoadSideWorld()) {
        SideWorld = game.SelectRandomSideWorldOnSubwaySpawn();
        ShowSign(*SideWorld);
    }
    StartUpdating();
    if (isExit) game.CurrentActiveSubway = this;

    SourceWorldName = game.CurrentWorld().WorldName;
    ReportLerpProgress = false;
}

void Subway::ShowSign(const WorldConfig& world) {
    const int index = world.WorldSignRendererIndex;
    // An index below 0 or past the list lights no sign, but SubwayOpen is still shown.
    if (index >= 0 && index < std::ssize(SignRenderers) && SignRenderers[index]) SignRenderers[index]->SetEnabled(true);
    if (SubwayOpen) SubwayOpen->SetActive(true);
}

void Subway::HideLooks() {
    ShowRenderers(SignRenderers, false);
    if (SubwayOpen) SubwayOpen->SetActive(false);
    if (SubwayClosed) SubwayClosed->SetActive(false);
}

Vector3 Subway::DeSpawnPosition() const {
    return ApplyDespawnSoonerOffset(Position() + Vector3{0, 0, 50});
}

void Subway::OnCustomTriggerEnter(CollidableObject& collidable) {
    Hole::OnCustomTriggerEnter(collidable);
    // A subway at x = -2 lies in lane 0. While ChangingLane is set, CurrentLane 1 returns here and
    // CurrentLane 0 goes on to enter.
    const CharacterPathKinematics& runner = Runner();
    // A runner who crosses into its lane passes over it.
    if (runner.ChangingLane && runner.CurrentLane != LaneOf(Position().x)) return;

    Game().CurrentActiveSubway = this;
    OnSubwayEntered();
}

void Subway::OnSubwayEntered() {
    Game().SideWorldTransition();
}

void Subway::OnUpdate(float deltaTime, CharacterPathKinematics& runner) {
    Hole::OnUpdate(deltaTime, runner);
    GameController& game = Game();
    const bool descending = runner.DescendIntoSubway;
    const bool ascending = runner.AscendFromSubway;

    if (descending || ascending) {
        // With a SubwayLength of 20, a distance of 5 gives 0.25. On the way up this is mirrored to
        // 0.75, so the dips and the camera run backwards.
        float progress = DistanceInTunnelTraveled / SubwayLength;
        // OnTunnelEntered has side effects, so it must stay last in this condition: it runs only
        // at the bottom of a descent.
        if (progress >= 1 && descending && !OnTunnelEntered()) {
            // Nowhere to go yet: the runner waits at the bottom.
            if (RestoreSpeed < 0) RestoreSpeed = runner.RunningSpeed;
            runner.RunningSpeed = 0;
            return;
        }
        if (ascending) {
            ReportLerpProgress = true;
            progress = 1 - progress;
            WasInAscend = true;
        }
        UpdateTransition(progress);
    } else if (std::exchange(WasInAscend, false)) {
        runner.OnSubwayAscendEnd();
        if (const auto hooks = game.CurrentWorld().DefaultWorldController) hooks->OnSubwayExit();
    }
    // This goes on after the ascent itself: at the default lengths the ascent ends at distance 20,
    // where the exit camera is at 20 / 40 = 0.5.
    if (ReportLerpProgress)
        game.CameraFollowPlayer->SetSubwayExitCameraProgress(DistanceInTunnelTraveled / SubwayExitSegmentLength);
}

void Subway::UpdateTransition(float progress) {
    CameraFollowPlayer& camera = *Game().CameraFollowPlayer;
    for (const auto& dip : {camera.DipToBlackController, camera.DipToBlackController2}) {
        if (dip) dip->UpdateTransition(progress);
    }
    camera.SetSmallTunnelProgress(progress);
}

// Returning false keeps the runner at the bottom, and OnUpdate asks again on the next frame, so a
// SideWorld set in the meantime lets the runner through.
bool Subway::OnTunnelEntered() {
    if (!SideWorld) return false;

    CharacterPathKinematics& runner = Runner();
    // The initial -1 means the runner was never stopped, and the current speed then stays as it
    // is.
    if (RestoreSpeed > 0) runner.RunningSpeed = RestoreSpeed;
    GameController& game = Game();
    game.SwitchToSideWorldOnNextUpdate(SideWorld);
    game.ForEachMission([](BaseMissionController& mission) { mission.EnteredTunnel(); });
    runner.PrepareForSubwayAscend();
    return true;
}

void Subway::OnDeSpawn(TemplatePoolManager& pools) {
    Hole::OnDeSpawn(pools);
    // Recording must come before SideWorld is cleared, since RecordDetour tells an entrance from
    // an exit by it. A despawn during a jet pack flight records nothing.
    if (!Runner().IsInJetPack()) RecordDetour();
    HideLooks();
    SideWorld = nullptr;
}

/// An entrance with a world is a detour offered; one without is the exit of the last detour taken.
void Subway::RecordDetour() {
    auto& detours = Run().WorldDetourEventsDataList;
    if (SideWorld) {
        // Added as not visited; the next exit to despawn sets the flag on the last entry.
        detours.Add({SourceWorldName, SideWorld->WorldName, false, Math::ToInt(GameTime::NonScaledTime() * 1000)});
    } else if (!detours.IsEmpty()) {
        detours[detours.Count() - 1].Visited = true;
    }
}

// The special world's entrance

void SpecialWorldEntrance::OnSpawn(TemplatePoolManager& pools) {
    // The base clears SideWorld and, as CanLoadSideWorld is false here, chooses none, so the
    // special world has to be set after this call.
    Subway::OnSpawn(pools);
    SideWorld = Game().LevelBlockGeneratorFactory->SpecialSideWorldSelector.GetNextSpecialWorldForTransition();
    // With no special world the entrance stays without a sign and OnTunnelEntered holds the runner
    // at the bottom.
    if (!SideWorld) return;
    if (SideWorld->SpecialEntranceMesh && EntranceMesh) EntranceMesh->SetMesh(SideWorld->SpecialEntranceMesh);
    // Its own signs, if it has any, name the special world on the mark.
    ShowSign(*SideWorld);
}

// The tunnel

Tunnel::Tunnel() {
    CameraElevation.Height = DefaultCameraElevationHeight;
    CameraElevation.DropHeight = DefaultCameraDropHeight;
}

void Tunnel::OnSpawn(TemplatePoolManager& pools) {
    Obstacle::OnSpawn(pools);
    StartUpdating();
}

void Tunnel::OnDeSpawn(TemplatePoolManager& pools) {
    Obstacle::OnDeSpawn(pools);
    // Ends the tunnel state that OnUpdate starts; nothing in OnUpdate ends it when the runner
    // passes the far end.
    Runner().ExitTunnel();
}

Vector3 Tunnel::DeSpawnPosition() const {
    const float z = Position().z;
    // The max keeps the point from falling behind the tunnel's start: at z 100 with length 20 and
    // an end threshold of -30, the sum is 90 and 100 is used.
    return ApplyDespawnSoonerOffset({0, 0, std::max(z, z + TunnelLength + TunnelCameraEndDistanceTreshold)});
}

void Tunnel::OnUpdate(float deltaTime, CharacterPathKinematics& runner) {
    Obstacle::OnUpdate(deltaTime, runner);
    const float z = Position().z;
    const float runnerZ = runner.WorldSpacePosition.z;
    // At z 100 with a start threshold of 5 and length 20, this holds from 105 up to but not
    // including 120, and EnterTunnel is called on every update in between.
    if (runnerZ >= z + TunnelCameraStartDistanceTreshold && runnerZ < z + TunnelLength)
        runner.EnterTunnel(MaxCameraHeight);
}

// The passage between worlds

void TunnelTransitionProp::OnSpawn(TemplatePoolManager& pools) {
    Owner().SetActive(true);
    StartUpdating();
    HasEntered = HasExited = false;
}

void TunnelTransitionProp::OnUpdate(float deltaTime, CharacterPathKinematics& runner) {
    Prop::OnUpdate(deltaTime, runner);
    const float z = Position().z;
    const float runnerZ = runner.WorldSpacePosition.z;
    if (runnerZ >= z && !HasEntered) Enter();
    // A separate test rather than an else: a long frame that carries the runner past both ends
    // still enters first and exits in the same update.
    if (runnerZ >= z + ObstacleSize.z && !HasExited) Exit();
}

/// A passage that goes before the runner reached it still starts and ends, so that its blend is never left half done.
void TunnelTransitionProp::OnDeSpawn(TemplatePoolManager& pools) {
    Prop::OnDeSpawn(pools);
    if (!HasEntered) Enter();
    if (!HasExited) Exit();
}

void TunnelTransitionProp::Enter() {
    HasEntered = true;
    GameController& game = Game();
    game.CharacterPathKinematics->OnTunnelTransitionStart();
    game.RunnerInputController->SetSwipeSwipeSettings(false);
}

void TunnelTransitionProp::Exit() {
    HasExited = true;
    Runner().OnTunnelTransitionEnd();
}

// The visual hole

void VisualHoleProxyReference::WriteTo(PlaceableObject& placeable, Vector3 offset, Quaternion rotation,
                                       Vector3 characterPosition) const {
    PropProxyReference::WriteTo(placeable, offset, rotation, characterPosition);
    auto* hole = Engine::CastTo<VisualHole>(&placeable);
    if (!hole) return;

    hole->BackJntLocalZ = BackJntLocalZ;
    hole->BackJntLocalScaleX = BackJntLocalScaleX;
    hole->FrontJntLocalZ = FrontJntLocalZ;
    hole->FrontJntLocalScaleX = FrontJntLocalScaleX;
    // The joints must be moved before the fits below, which read their positions.
    hole->ApplyJoints();

    if (HasCullingBounds) {
        if (hole->CullingBoundsRenderer) hole->CullingBoundsRenderer->LocalBounds = CullingBounds;
    } else {
        hole->FitCullingBounds();
    }
    if (HasObstacleSize) {
        hole->ObstacleSize = ObstacleSize;
    } else {
        hole->FitObstacleSize();
    }
}

// Only z and the x scale are replaced; the joint's other components keep their values. A missing
// joint is skipped.
void VisualHole::ApplyJoints() {
    const auto apply = [](const Ref<Engine::Transform>& joint, float z, float scaleX) {
        if (!joint) return;
        const Vector3 position = joint->LocalPosition();
        joint->SetLocalPosition({position.x, position.y, z});
        const Vector3 scale = joint->LocalScale();
        joint->SetLocalScale({scaleX, scale.y, scale.z});
    };
    apply(BackJnt, BackJntLocalZ, BackJntLocalScaleX);
    apply(FrontJnt, FrontJntLocalZ, FrontJntLocalScaleX);
}

void VisualHole::FitCullingBounds() {
    if (!CullingBoundsRenderer) return;
    Engine::MeshRenderer& renderer = *CullingBoundsRenderer;
    // Starting from the mesh's own bounds lets a reused hole shrink again; growing the last fitted
    // bounds would keep the longest stretch. Without a mesh the current LocalBounds are the start,
    // or empty bounds if none are set.
    Bounds bounds = renderer.GetMesh() ? renderer.GetMesh()->LocalBounds() : renderer.LocalBounds.value_or(Bounds{});
    const Engine::Transform& space = renderer.GetTransform();
    for (const auto* joint : {BackJnt.Get(), FrontJnt.Get()}) {
        // Joint positions are brought into the renderer's space, the one its LocalBounds are
        // measured in.
        if (joint) bounds.Encapsulate(space.InverseTransformPoint(joint->Position()));
    }
    renderer.LocalBounds = bounds;
}

void VisualHole::FitObstacleSize() {
    if (!BackJnt || !FrontJnt) return;
    const Engine::Transform& space = GetTransform();
    const float back = space.InverseTransformPoint(BackJnt->Position()).z;
    const float front = space.InverseTransformPoint(FrontJnt->Position()).z;
    // With the back at 0 and the front at 12 the size becomes 12 in z; x and y are kept. If either
    // joint is missing, the whole size stays as it was.
    ObstacleSize.z = std::max(back, front);
}

} // namespace Korvalen::Brisklane
