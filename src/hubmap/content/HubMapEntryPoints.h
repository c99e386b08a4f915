#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/Payload.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "hubmap/core/HubMapTypes.h"

#include <memory>

namespace Korvalen::Engine {
class ParticleSystem;
class Renderer;
class Sprite;
class Texture;
class Transform;
} // namespace Korvalen::Engine

namespace Korvalen::Timeline {
class TimelineDirector;
struct TimelineBookmark;
} // namespace Korvalen::Timeline

namespace Korvalen::Animation {
class AnimationStateMachineOld;
}

namespace Korvalen::Enterprise {

class BaseHubMapEntryPoint;
class HubMapAudioEventData;
class HubMapPropBase;

/// What the town shows for one app's slot: the template on its plot, the logos over it and its billboard's picture.
/// The two run-time fields are written into the catalogue's shared record.
class BaseHubEntryPointData {
public:
    virtual ~BaseHubEntryPointData() = default;

    HubEntryPointType EntryPointType = HubEntryPointType::None;
    Ref<BaseHubMapEntryPoint> EntryPointRef;
    Engine::Sprite* Logo = nullptr;
    /// Shown only in China, below the logo.
    Engine::Sprite* LogoCn = nullptr;
    float BottomLogoOffset = 0;
    float TopLogoOffset = 0;
    /// The address of what the default picture already shows; a document's picture at it is not fetched.
    std::string DefaultBakedInTextureUrl;
    bool IsAppInstalledCached = false;
    std::string BillboardTextureUrl;
};

class HubBuildingEntryPointData : public BaseHubEntryPointData {
public:
    Engine::Texture* DefaultBilboardTexture = nullptr;
};

class HubGameConsoleEntryPointData : public BaseHubEntryPointData {
public:
    Engine::Texture* DefaultGameConsoleScreenTexture = nullptr;
};

/// Every slot's data.
class HubMapEntryPointCatalog : public Engine::Asset {
public:
    std::vector<std::shared_ptr<BaseHubEntryPointData>> EntryPoints;

    const std::vector<std::shared_ptr<BaseHubEntryPointData>>& GetHubEntryPointsData() const { return EntryPoints; }
    /// Throws when the catalogue has none for the type.
    BaseHubEntryPointData& GetHubEntryPointData(HubEntryPointType type) const;
};

/// Marks one plot of the town.
class HubMapEntryPointLocator : public Engine::Component {};

/// A slot of a prop, with what it spawned.
class HubMapPropHolder : public Engine::Component {
public:
    Ref<HubMapPropBase> PropTemplate;

    void SpawnProp();
    void PlayIdleAction();
    void SetVisible(bool visible);
    const Ref<HubMapPropBase>& Prop() const { return _prop; }

private:
    Ref<HubMapPropBase> _prop;
};

/// A decoration of a building; props nest through their own holders.
class HubMapPropBase : public Engine::Component {
public:
    std::vector<Ref<HubMapPropHolder>> PropHolders;

    virtual void Init() {}
    virtual void PlayIdleAction();
    virtual void SetVisible(bool visible);
    void SpawnChildObjects();
    void EnableChildProps();
    void DisableChildProps();
};

/// The town's animated figures and vehicles.
enum class AnimatedPropType {
    Baker,
    Postman,
    Kite,
    Balloon,
    Windmill,
    Boat,
    Kart,
    Puppy,
    Kitten,
    Duck,
    Fountain,
    Lantern,
    Ferris,
    Flag,
    Gull,
    Train,
    Robot,
    Bee,
    Fish,
    Frog,
    Snail,
    Bus,
    Crane,
    Chef,
    Mole,
};

/// A prop on an animation state machine: its integer at 2 chooses the figure, its trigger at 3 starts the idle
/// action. It starts its loop sound once, when it is first shown.
class HubMapAnimatedProp : public HubMapPropBase {
public:
    static constexpr int PropTypeParameter = 2;
    static constexpr int IdleTriggerParameter = 3;

    AnimatedPropType PropType = AnimatedPropType::Baker;
    Ref<Animation::AnimationStateMachineOld> AsmPlayer;
    HubMapAudioEventData* IdleLoopSfx = nullptr;
    Ref<Engine::Transform> IdleLoopTransform;

    void Init() override;
    void PlayIdleAction() override;
    void SetVisible(bool visible) override;
    /// For clip events: a hub sound, flat or at the prop.
    void PlayAudio(const Engine::Payload& data);
    void Play3DAudio(const Engine::Payload& data);

private:
    bool _isPlayingIdleLoop = false;
};

/// What stands on a plot. It destroys the picture it downloaded when it goes.
class BaseHubMapEntryPoint : public Engine::Component {
public:
    Ref<Engine::Transform> CameraEndTransform;
    Ref<Engine::Transform> UiTargetTransform;
    bool WasOnScreen = false;

    virtual void Init(bool isAppInstalled, BaseHubEntryPointData* data) = 0;
    virtual void DeInit();
    virtual void Upgrade() = 0;
    virtual void UpgradeInstantly() = 0;
    virtual void PlayIdleAction() = 0;

    /// Writes the picture under both texture names, keeping the renderer's other values.
    static void SetRendererTexture(Engine::Renderer& renderer, Engine::Texture* texture);
    void SetDownloadedRendererTexture(Engine::Renderer& renderer, std::shared_ptr<Engine::Texture> texture);
    const std::shared_ptr<Engine::Texture>& DownloadedTexture() const { return _downloadedTexture; }
    BaseHubEntryPointData* Data() const { return _data; }

protected:
    void OnDestroyed() override { _downloadedTexture = nullptr; }
    /// Asks for the slot's picture unless the app is installed or the default already shows it.
    void RequestPicture(bool isAppInstalled, Ref<Engine::Renderer> renderer, Ref<Engine::ParticleSystem> effect,
                        HubMapAudioEventData* sound);

    BaseHubEntryPointData* _data = nullptr;
    std::optional<Engine::Cancellation> _downloadCancellationTokenSource;

private:
    std::shared_ptr<Engine::Texture> _downloadedTexture;
};

/// A house with a billboard and props, unbuilt until its app is installed.
class HubMapBuildingEntryPoint : public BaseHubMapEntryPoint {
public:
    Ref<Engine::Renderer> BillboardRenderer;
    Ref<Engine::ParticleSystem> BillboardChangeVfx;
    HubMapAudioEventData* BillboardChangeSfx = nullptr;
    std::vector<Ref<HubMapPropHolder>> PropHolders;
    Ref<Timeline::TimelineDirector> IdleActionTimeline;
    /// Its start is the unbuilt state and its end the built one; a bookmark shows the props.
    Ref<Timeline::TimelineDirector> UpgradeTimeline;
    HubMapAudioEventData* UnlockSfx = nullptr;
    HubMapAudioEventData* IdleActionSfx = nullptr;

    void Init(bool isAppInstalled, BaseHubEntryPointData* data) override;
    void Upgrade() override;
    void UpgradeInstantly() override;
    void PlayIdleAction() override;
    bool IsBuilt() const { return _built; }

private:
    void SetBuildState(bool installed);
    void SetPropsVisible(bool visible);
    void OnBookmark(const Timeline::TimelineBookmark* bookmark);

    bool _built = false;
};

/// A game console whose screen shows the app's picture.
class HubMapGameConsoleEntryPoint : public BaseHubMapEntryPoint {
public:
    Ref<Engine::Renderer> GameConsoleScreenRenderer;
    Ref<Engine::ParticleSystem> GameConsoleScreenChangeVfx;
    HubMapAudioEventData* GameConsoleScreenChangeSfx = nullptr;
    Ref<Timeline::TimelineDirector> IdleActionTimeline;
    HubMapAudioEventData* IdleActionSfx = nullptr;

    void Init(bool isAppInstalled, BaseHubEntryPointData* data) override;
    void Upgrade() override {}
    void UpgradeInstantly() override {}
    void PlayIdleAction() override;
};

} // namespace Korvalen::Enterprise
