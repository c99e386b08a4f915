/*
 * Loads the authored data in three steps and lists the fields that each part must have. `Init`
 * asks for one template at a time and stores the result in `Features`, `Run` or `Catalogues`
 * before it goes on to the next. Whoever reads one of the three has to wait until that step is
 * over, and awaiting the whole of `Init` covers them all.
 */
#include "app/MainBreakdownHelper.h"

#include "data/collection/CharacterData.h"
#include "data/collection/TransportData.h"
#include "data/collection/YardData.h"
#include "data/common/BuildStoreConfigs.h"
#include "data/common/DefaultGridConfig.h"
#include "data/common/OutlineShaderConfig.h"
#include "data/modes/BotRun.h"
#include "data/modes/MissionConfig.h"
#include "data/popups/MasterPopups.h"
#include "data/rewards/RouletteProgression.h"
#include "data/run/SaveMeConfig.h"
#include "data/run/TokenPickupsConfig.h"
#include "data/shop/IapBundlesList.h"
#include "data/shop/IapPacks.h"
#include "engine/assets/Describe.h"
#include "engine/audio/AudioMixer.h"
#include "flow/machine/AsyncLoadingHelper.h"
#include "foundation/game/ScreenFPSCounter.h"
#include "player/record/LegacyUserDataLibrary.h"
#include "promo/popups/MasterPopupManagerConfiguration.h"
#include "runner/input/MainTouchController.h"
#include "runner/world/AnimationPreloadConfig.h"
#include "runner/world/UniverseConfig.h"
#include "services/audio/GameAudioEventManager.h"
#include "services/audio/GenericSfxController.h"
#include "services/device/PerformanceManager.h"

namespace Korvalen::Brisklane {

// A pointer added to the class counts as required only if it gets its own line here. `Joined` has
// none, so nothing in this list speaks for the fields that the joins add.
DESCRIBE(MainBreakdownHelper1, Engine::Component) {
    REQUIRED(GameAudioEventMng);
    REQUIRED(GenericSfxController);
    REQUIRED(PerformanceManager);
    REQUIRED(ScreenFPSCounter);
    REQUIRED(BuildStoreConfigs);
    REQUIRED(IapBundlesList);
    REQUIRED(GlobalRouletteProgressionConfig);
    REQUIRED(GlobalSaveMeConfig);
    REQUIRED(GlobalTransportMetaCollectionConfig);
}

DESCRIBE(MainBreakdownHelper2, Engine::Component) {
    REQUIRED(UniverseConfig);
    REQUIRED(MainTouchController);
    REQUIRED(OutlineShaderConfig);
    REQUIRED(AnimationPreloadConfig);
}

DESCRIBE(MainBreakdownHelper3, Engine::Component) {
    REQUIRED(LegacyUserDataLibrary);
    REQUIRED(CharacterList);
    REQUIRED(YardList);
    REQUIRED(TransportList);
    REQUIRED(DefaultGridConfig);
    REQUIRED(MissionListConfig);
    REQUIRED(TokenPickupsConfig);
    REQUIRED(MasterPopupManagerConfiguration);
    REQUIRED(MasterPopupStateConfig);
    REQUIRED(PlayersPool);
    REQUIRED(IapPacks);
    REQUIRED(AudioMixer);
}

// `Init` hands each of these references to the loader without testing it, so all three have to be
// set beforehand.
DESCRIBE(MainBreakdownHelper, Engine::Component) {
    REQUIRED(Template1);
    REQUIRED(Template2);
    REQUIRED(Template3);
}

// The three waits run strictly in this order. If one of them throws, the lines after it do not run
// and their references stay empty.
Engine::Task<> MainBreakdownHelper::Init() {
    using AsyncLoadingHelper::LoadAndInstantiateAsyncByAssetReference;
    Features = co_await LoadAndInstantiateAsyncByAssetReference<MainBreakdownHelper1>(Template1, &GetTransform());
    Run = co_await LoadAndInstantiateAsyncByAssetReference<MainBreakdownHelper2>(Template2, &GetTransform());
    Catalogues = co_await LoadAndInstantiateAsyncByAssetReference<MainBreakdownHelper3>(Template3, &GetTransform());
}

} // namespace Korvalen::Brisklane
