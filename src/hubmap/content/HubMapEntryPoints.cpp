/*
 * Describes the fields of the hub's content classes to the asset system and runs what stands on a
 * plot. An entry point's Init takes the slot's data, puts the default picture on its renderer and
 * then asks for the document's picture, which a callback may swap in later. A building also spawns
 * its props and sets its upgrade timeline to the built or unbuilt end; Upgrade plays that
 * timeline, and a bookmark on it reveals the props. Idle actions and visibility travel down from
 * the building through holders to props, and from each prop to the holders nested in it.
 */
#include "hubmap/content/HubMapEntryPoints.h"

#include "animation/machine/AnimationStateMachineOld.h"
#include "engine/assets/Describe.h"
#include "engine/canvas/sprites/Sprite.h"
#include "engine/core/Cast.h"
#include "engine/core/ClassName.h"
#include "engine/core/Enum.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "hubmap/audio/HubMapAudioEventData.h"
#include "hubmap/audio/HubMapAudioManager.h"
#include "hubmap/core/HubMapManager.h"
#include "media/timeline/TimelineDirector.h"

namespace Korvalen::Enterprise {
namespace {

// SetRendererTexture writes to both names, so a material that reads either one shows the picture.
const Engine::PropertyId MainTex("_MainTex");
const Engine::PropertyId BaseMap("_BaseMap");

} // namespace

DESCRIBE_ENUM(AnimatedPropType, Baker, Postman, Kite, Balloon, Windmill, Boat, Kart, Puppy, Kitten, Duck, Fountain,
              Lantern, Ferris, Flag, Gull, Train, Robot, Bee, Fish, Frog, Snail, Bus, Crane, Chef, Mole);

// IsAppInstalledCached and BillboardTextureUrl are left out on purpose of this list: they are
// filled at run time, not by the content.
DESCRIBE(BaseHubEntryPointData) {
    FIELD(EntryPointType);
    REQUIRED(EntryPointRef);
    FIELD(Logo);
    FIELD(LogoCn);
    FIELD(BottomLogoOffset);
    FIELD(TopLogoOffset);
    FIELD(DefaultBakedInTextureUrl);
}

DESCRIBE(HubBuildingEntryPointData, BaseHubEntryPointData) {
    FIELD(DefaultBilboardTexture);
}

DESCRIBE(HubGameConsoleEntryPointData, BaseHubEntryPointData) {
    FIELD(DefaultGameConsoleScreenTexture);
}

DESCRIBE(HubMapEntryPointCatalog, Engine::Asset) {
    FIELD(EntryPoints);
}

DESCRIBE(HubMapEntryPointLocator, Engine::Component) {}

DESCRIBE(HubMapPropHolder, Engine::Component) {
    REQUIRED(PropTemplate);
    type.Shorthand({"PropTemplate"});
}

DESCRIBE(HubMapPropBase, Engine::Component) {
    FIELD(PropHolders);
}

DESCRIBE(HubMapAnimatedProp, HubMapPropBase) {
    FIELD(PropType);
    FIELD(AsmPlayer);
    FIELD(IdleLoopSfx);
    FIELD(IdleLoopTransform);
    // Clip events find these two methods by the quoted names, so changing a string breaks the
    // content that uses it.
    type.Method("PlayAudio", &HubMapAnimatedProp::PlayAudio);
    type.Method("Play3DAudio", &HubMapAnimatedProp::Play3DAudio);
}

DESCRIBE(BaseHubMapEntryPoint, Engine::Component) {
    REQUIRED(CameraEndTransform);
    REQUIRED(UiTargetTransform);
}

DESCRIBE(HubMapBuildingEntryPoint, BaseHubMapEntryPoint) {
    REQUIRED(BillboardRenderer);
    FIELD(BillboardChangeVfx);
    FIELD(BillboardChangeSfx);
    FIELD(PropHolders);
    FIELD(IdleActionTimeline);
    // Required because Init uses the timeline without testing it; the optional idle timeline is
    // tested before each use.
    REQUIRED(UpgradeTimeline);
    FIELD(UnlockSfx);
    FIELD(IdleActionSfx);
}

DESCRIBE(HubMapGameConsoleEntryPoint, BaseHubMapEntryPoint) {
    REQUIRED(GameConsoleScreenRenderer);
    FIELD(GameConsoleScreenChangeVfx);
    FIELD(GameConsoleScreenChangeSfx);
    FIELD(IdleActionTimeline);
    // Required here, though optional on a building, because PlayIdleAction plays it without a
    // test.
    REQUIRED(IdleActionSfx);
}

// Searches in list order and skips empty entries, so the first of two records with the same type
// wins. The reference leads to the catalogue's own record: a change made through it is seen by
// later callers.
BaseHubEntryPointData& HubMapEntryPointCatalog::GetHubEntryPointData(HubEntryPointType type) const {
    for (const auto& data : EntryPoints)
        if (data && data->EntryPointType == type) return *data;
    throw Engine::ContentError("Failed getting hub entry-point data for '{}': entry-point does not exist",
                               Engine::EnumName(type));
}

// The copy is parented to the holder's transform. Its Init runs before its children are spawned,
// and SpawnChildObjects calls SpawnProp on the nested holders, so one call builds the whole tree
// below this holder.
void HubMapPropHolder::SpawnProp() {
    _prop = Engine::Instantiate(PropTemplate, &Owner().GetTransform());
    _prop->Init();
    _prop->SpawnChildObjects();
}

// Does nothing until SpawnProp has run, and the same goes for SetVisible.
void HubMapPropHolder::PlayIdleAction() {
    if (_prop) _prop->PlayIdleAction();
}

void HubMapPropHolder::SetVisible(bool visible) {
    if (_prop) _prop->SetVisible(visible);
}

void HubMapPropBase::SpawnChildObjects() {
    for (const auto& holder : PropHolders)
        if (holder) holder->SpawnProp();
}

void HubMapPropBase::PlayIdleAction() {
    for (const auto& holder : PropHolders) holder->PlayIdleAction();
}

void HubMapPropBase::SetVisible(bool visible) {
    Owner().SetActive(visible);
    for (const auto& holder : PropHolders) holder->SetVisible(visible);
}

// Switches the holders' objects rather than the props in them, and leaves this prop itself as it
// is, unlike SetVisible, which switches this prop too.
void HubMapPropBase::EnableChildProps() {
    for (const auto& holder : PropHolders) holder->Owner().SetActive(true);
}

void HubMapPropBase::DisableChildProps() {
    for (const auto& holder : PropHolders) holder->Owner().SetActive(false);
}

void HubMapAnimatedProp::Init() {
    const int type = static_cast<int>(PropType);
    // The enumerator's number is what the state machine receives, from Baker at 0 to Mole at 24.
    // The order of the enum therefore matters, and a value added after Mole is refused here until
    // the bound is raised.
    if (type < 0 || type > 24)
        throw Engine::ContentError("{} is not a prop type that the prop animations know", Engine::EnumName(PropType));
    if (AsmPlayer) AsmPlayer->SetIntParameter(PropTypeParameter, type);
}

void HubMapAnimatedProp::PlayIdleAction() {
    if (AsmPlayer) AsmPlayer->SetBoolTriggerParameter(IdleTriggerParameter);
    HubMapPropBase::PlayIdleAction();
}

void HubMapAnimatedProp::SetVisible(bool visible) {
    HubMapPropBase::SetVisible(visible);
    // The flag is not cleared on hiding, so showing the prop again does not start a second loop
    // over the first.
    if (!visible || !IdleLoopSfx || _isPlayingIdleLoop) return;
    HubMapAudioManager::Play3DEvent(IdleLoopSfx, IdleLoopTransform ? IdleLoopTransform : &Owner().GetTransform());
    _isPlayingIdleLoop = true;
}

// A payload that carries no hub sound is ignored.
void HubMapAnimatedProp::PlayAudio(const Engine::Payload& data) {
    if (auto* sound = data.Pointer<HubMapAudioEventData>()) HubMapAudioManager::Play2DEvent(sound);
}

void HubMapAnimatedProp::Play3DAudio(const Engine::Payload& data) {
    if (auto* sound = data.Pointer<HubMapAudioEventData>())
        HubMapAudioManager::Play3DEvent(sound, &Owner().GetTransform());
}

void BaseHubMapEntryPoint::DeInit() {
    if (_downloadCancellationTokenSource) _downloadCancellationTokenSource->Cancel();
    _downloadCancellationTokenSource.reset();
}

void BaseHubMapEntryPoint::SetRendererTexture(Engine::Renderer& renderer, Engine::Texture* texture) {
    renderer.Properties.SetTexture(MainTex, texture);
    renderer.Properties.SetTexture(BaseMap, texture);
}

void BaseHubMapEntryPoint::SetDownloadedRendererTexture(Engine::Renderer& renderer,
                                                        std::shared_ptr<Engine::Texture> texture) {
    // The member keeps the picture alive, as the renderer is handed only a raw pointer. After the
    // move the parameter is empty, so the pointer has to be taken from the member.
    _downloadedTexture = std::move(texture);
    SetRendererTexture(renderer, _downloadedTexture.get());
}

// Reads _data, so Init has to set that first. When one of the tests below holds, the default
// picture simply stays.
void BaseHubMapEntryPoint::RequestPicture(bool isAppInstalled, Ref<Engine::Renderer> renderer,
                                          Ref<Engine::ParticleSystem> effect, HubMapAudioEventData* sound) {
    if (isAppInstalled || _data->BillboardTextureUrl.empty() ||
        _data->BillboardTextureUrl == _data->DefaultBakedInTextureUrl)
        return;
    // The building may be gone when the picture comes: the callback holds it weakly.
    Ref<BaseHubMapEntryPoint> self = this;
    HubMapManager::DownloadAndConvertWebpToTextureAsync(
        HubMapManager::GetAppTitle(_data->EntryPointType), _data->BillboardTextureUrl,
        [self, renderer, effect, sound](std::shared_ptr<Engine::Texture> texture, bool fromDisk, const std::string&) {
            if (!self || !renderer) return;
            // Only a freshly fetched picture gets the effect; one from disk appears quietly. The
            // sound depends on the effect, so without an effect neither plays.
            if (!fromDisk && effect) {
                effect->Play(true);
                HubMapAudioManager::Play3DEvent(sound, &self->Owner().GetTransform());
            }
            self->SetDownloadedRendererTexture(*renderer, std::move(texture));
        });
}

void HubMapBuildingEntryPoint::Init(bool isAppInstalled, BaseHubEntryPointData* data) {
    auto* building = Engine::CastTo<HubBuildingEntryPointData>(data);
    if (!building)
        throw Engine::ContentError("Failed initializing HubMapBuildingEntryPoint: requires data "
                                   "'HubBuildingEntryPointData' but recieved '{}'",
                                   data ? Engine::ClassNameOf(*data) : "");
    _data = data;
    WasOnScreen = false;
    // Props have to exist before SetPropsVisible below, because a holder with no prop ignores the
    // call and the prop would keep its template's state.
    for (const auto& holder : PropHolders) holder->SpawnProp();
    SetBuildState(isAppInstalled);
    SetPropsVisible(isAppInstalled);
    SetRendererTexture(*BillboardRenderer, building->DefaultBilboardTexture);
    // Asked for after the default is in place, so the default cannot overwrite the downloaded
    // picture.
    RequestPicture(isAppInstalled, BillboardRenderer, BillboardChangeVfx, BillboardChangeSfx);
    // Subscribed after SetBuildState has moved the timeline, so on a first Init that jump cannot
    // reach OnBookmark and show the props of an unbuilt house.
    UpgradeTimeline->Player().BookmarkReached.Add(this, &HubMapBuildingEntryPoint::OnBookmark);
}

// Jumps without playing: with a timeline of 4 s, an installed app goes to 4 and any other to 0.
// Evaluate applies the state at that time and Pause holds it there.
void HubMapBuildingEntryPoint::SetBuildState(bool installed) {
    auto& player = UpgradeTimeline->Player();
    player.SetTime(installed ? player.Duration() : 0);
    player.Evaluate();
    player.Pause();
    _built = installed;
}

void HubMapBuildingEntryPoint::SetPropsVisible(bool visible) {
    for (const auto& holder : PropHolders) holder->SetVisible(visible);
}

// The bookmark itself is not looked at, so whichever one is reached first shows the props.
void HubMapBuildingEntryPoint::OnBookmark(const Timeline::TimelineBookmark*) {
    SetPropsVisible(true);
}

void HubMapBuildingEntryPoint::Upgrade() {
    // Set as the animation starts, so IsBuilt is already true while the house is still rising and
    // its props are hidden.
    _built = true;
    UpgradeTimeline->Player().PlayFromStart();
    if (UnlockSfx) HubMapAudioManager::Play3DEvent(UnlockSfx, &Owner().GetTransform());
}

void HubMapBuildingEntryPoint::UpgradeInstantly() {
    SetBuildState(true);
    // Shown directly, as the timeline is not played here and the props should not wait for its
    // bookmark.
    SetPropsVisible(true);
}

void HubMapBuildingEntryPoint::PlayIdleAction() {
    for (const auto& holder : PropHolders) holder->PlayIdleAction();
    if (IdleActionTimeline) IdleActionTimeline->Player().PlayFromStart();
    if (IdleActionSfx) HubMapAudioManager::Play3DEvent(IdleActionSfx, &Owner().GetTransform());
}

// Works like the building's Init without props or a build state: a console looks the same before
// and after installing, and its upgrade methods do nothing.
void HubMapGameConsoleEntryPoint::Init(bool isAppInstalled, BaseHubEntryPointData* data) {
    auto* console = Engine::CastTo<HubGameConsoleEntryPointData>(data);
    if (!console)
        throw Engine::ContentError("Failed initializing HubMapGameConsoleEntryPoint: requires data "
                                   "'HubGameConsoleEntryPointData' but recieved '{}'",
                                   data ? Engine::ClassNameOf(*data) : "");
    _data = data;
    WasOnScreen = false;
    SetRendererTexture(*GameConsoleScreenRenderer, console->DefaultGameConsoleScreenTexture);
    RequestPicture(isAppInstalled, GameConsoleScreenRenderer, GameConsoleScreenChangeVfx, GameConsoleScreenChangeSfx);
}

void HubMapGameConsoleEntryPoint::PlayIdleAction() {
    if (IdleActionTimeline) IdleActionTimeline->Player().PlayFromStart();
    HubMapAudioManager::Play3DEvent(IdleActionSfx, &Owner().GetTransform());
}

} // namespace Korvalen::Enterprise
