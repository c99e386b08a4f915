#pragma once

#include "engine/assets/JoinedFields.h"
#include "engine/scene/Component.h"
#include "foundation/util/AssetReference.h"

namespace Korvalen::Engine {
class AudioMixer;
}

namespace Korvalen::Enterprise {
class MasterPopupManagerConfiguration;
class ScreenFPSCounter;
} // namespace Korvalen::Enterprise

namespace Korvalen::Brisklane {

class AnimationPreloadConfig;
class BuildStoreConfigs;
class CharacterCustomizationList;
class DefaultGridConfig;
class GameAudioEventManager;
class GenericSfxController;
class GlobalRouletteProgressionConfig;
class GlobalSaveMeConfig;
class GlobalTransportMetaCollectionConfig;
class IapBundlesList;
class IapPacks;
class LegacyUserDataLibrary;
class MainTouchController;
class MasterPopupStateConfig;
class MissionListConfig;
class OutlineShaderConfig;
class PerformanceManager;
class PlayersPool;
class TokenPickupsConfig;
class TransportCustomizationList;
class UniverseConfig;
class YardCustomizationList;

/// The services that live in the scene, and the features' settings.
class MainBreakdownHelper1 : public Engine::Component {
public:
    Ref<GameAudioEventManager> GameAudioEventMng;
    Ref<Brisklane::GenericSfxController> GenericSfxController;
    Ref<Brisklane::PerformanceManager> PerformanceManager;
    Ref<Enterprise::ScreenFPSCounter> ScreenFPSCounter;
    Brisklane::BuildStoreConfigs* BuildStoreConfigs = nullptr;
    Brisklane::IapBundlesList* IapBundlesList = nullptr;
    Brisklane::GlobalRouletteProgressionConfig* GlobalRouletteProgressionConfig = nullptr;
    Brisklane::GlobalSaveMeConfig* GlobalSaveMeConfig = nullptr;
    Brisklane::GlobalTransportMetaCollectionConfig* GlobalTransportMetaCollectionConfig = nullptr;
    /// The modes' and events' settings, which their joins add to the template.
    Engine::JoinedFields Joined;
};

/// What the run needs.
class MainBreakdownHelper2 : public Engine::Component {
public:
    Brisklane::UniverseConfig* UniverseConfig = nullptr;
    Ref<Brisklane::MainTouchController> MainTouchController;
    Brisklane::OutlineShaderConfig* OutlineShaderConfig = nullptr;
    Brisklane::AnimationPreloadConfig* AnimationPreloadConfig = nullptr;
};

/// The catalogues and default configurations.
class MainBreakdownHelper3 : public Engine::Component {
public:
    Brisklane::LegacyUserDataLibrary* LegacyUserDataLibrary = nullptr;
    CharacterCustomizationList* CharacterList = nullptr;
    YardCustomizationList* YardList = nullptr;
    TransportCustomizationList* TransportList = nullptr;
    Brisklane::DefaultGridConfig* DefaultGridConfig = nullptr;
    Brisklane::MissionListConfig* MissionListConfig = nullptr;
    Brisklane::TokenPickupsConfig* TokenPickupsConfig = nullptr;
    Enterprise::MasterPopupManagerConfiguration* MasterPopupManagerConfiguration = nullptr;
    Brisklane::MasterPopupStateConfig* MasterPopupStateConfig = nullptr;
    Brisklane::PlayersPool* PlayersPool = nullptr;
    Brisklane::IapPacks* IapPacks = nullptr;
    Engine::AudioMixer* AudioMixer = nullptr;
    /// What the modes' joins add to the template.
    Engine::JoinedFields Joined;
};

/// Holds all the authored data that `Main` hands out, in three templates that load one after another so that the
/// loading screen keeps moving.
class MainBreakdownHelper : public Engine::Component {
public:
    AssetReference Template1;
    AssetReference Template2;
    AssetReference Template3;

    /// Empty until `Init` has loaded them.
    Ref<MainBreakdownHelper1> Features;
    Ref<MainBreakdownHelper2> Run;
    Ref<MainBreakdownHelper3> Catalogues;

    Engine::Task<> Init();
};

} // namespace Korvalen::Brisklane
