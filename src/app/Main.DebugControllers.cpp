#include "app/Main.h"

#include "app/MainBreakdownHelper.h"
#include "data/common/DefaultGridConfig.h"
#include "data/modes/ObstacleArenaConfiguration.h"
#include "devmenu/debug/controllers/CascadeOfferDebugController.h"
#include "devmenu/debug/controllers/DebugControllerSupport.h"
#include "devmenu/debug/controllers/DiggingEventDebugController.h"
#include "devmenu/debug/controllers/ExtractionModeDebugController.h"
#include "devmenu/debug/controllers/FloorIsLavaDebugController.h"
#include "devmenu/debug/controllers/ObstacleArenaDebugController.h"
#include "devmenu/debug/controllers/RouletteProgressionDebugController.h"
#include "devmenu/debug/controllers/SevenDaysSignInDebugController.h"
#include "devmenu/debug/controllers/TokenEventDebugController.h"
#include "devmenu/debug/controllers/TransportMetaCollectionDebugController.h"
#include "flow/BrskGameStateManager.h"
#include "foundation/util/BuildConfig.h"
#include "modes/arena/ObstacleArenaManager.h"

namespace Korvalen::Brisklane {

/// One controller for each feature whose manager `Main` holds.
struct Main::DebugControllerSet {
    std::unique_ptr<TokenEventDebugController> TokenEvent;
    std::unique_ptr<CascadeOfferDebugController> CascadeOffer;
    std::unique_ptr<DiggingEventDebugController> DiggingEvent;
    std::unique_ptr<ExtractionModeDebugController> ExtractionMode;
    std::unique_ptr<RouletteProgressionDebugController> RouletteProgression;
    std::unique_ptr<SevenDaysSignInDebugController> SevenDaysSignIn;
    std::unique_ptr<FloorIsLavaDebugController> FloorIsLava;
    std::unique_ptr<TransportMetaCollectionDebugController> TransportMetaCollection;
    std::unique_ptr<ObstacleArenaDebugController> ObstacleArena;
};

namespace {

std::vector<std::string> ArenaRewardCharacters(const GlobalObstacleArenaConfig* config) {
    std::vector<std::string> ids;
    if (!config) return ids;
    for (const ObstacleArenaRewardConfiguration& reward : config->FinalRewards)
        if (reward.Type == "character") ids.push_back(reward.Value);
    return ids;
}

} // namespace

void Main::CreateDebugControllers() {
    if constexpr (!BuildConfig::IsDevel) return;
    auto controllers = std::make_shared<DebugControllerSet>();
    const std::vector<double>& endIn = DebugControllers::EndInSeconds();
    if (TokenEventManager && DiggingEventManager && DialogStateManager && Preferences)
        controllers->TokenEvent = std::make_unique<TokenEventDebugController>(
            endIn, *TokenEventManager, *DiggingEventManager, *DialogStateManager, *Preferences);
    if (CascadeOfferManager)
        controllers->CascadeOffer = std::make_unique<CascadeOfferDebugController>(*CascadeOfferManager);
    if (TokenEventManager && DiggingEventManager && GameStateManager)
        controllers->DiggingEvent = std::make_unique<DiggingEventDebugController>(
            *TokenEventManager, *DiggingEventManager, *GameStateManager, endIn);
    if (RouletteProgressionManager)
        controllers->RouletteProgression =
            std::make_unique<RouletteProgressionDebugController>(*RouletteProgressionManager);
    if (SevenDaysSignInManager)
        controllers->SevenDaysSignIn = std::make_unique<SevenDaysSignInDebugController>(*SevenDaysSignInManager);
    if (CurrencyManager && FloorIsLavaManager)
        controllers->FloorIsLava = std::make_unique<FloorIsLavaDebugController>(*CurrencyManager, *FloorIsLavaManager);
    if (TransportMetaCollectionManager)
        controllers->TransportMetaCollection =
            std::make_unique<TransportMetaCollectionDebugController>(*TransportMetaCollectionManager);
    if (ObstacleArenaManager && CharacterManager)
        controllers->ObstacleArena = std::make_unique<ObstacleArenaDebugController>(
            *ObstacleArenaManager, *CharacterManager,
            ArenaRewardCharacters(ObstacleArenaManager->GlobalObstacleArenaConfig.Get()), GameStateManager.Get(),
            RunnerManager.Get());
    _debugControllers = std::move(controllers);
    GetOrCreateExtractionModeDebugController();
}

ExtractionModeDebugController* Main::GetOrCreateExtractionModeDebugController() {
    if (!_debugControllers || !ExtractionModeManager) return nullptr;
    if (!_debugControllers->ExtractionMode) {
        const DefaultGridConfig* grid = MainBreakdownHelper && MainBreakdownHelper->Catalogues
                                            ? MainBreakdownHelper->Catalogues->DefaultGridConfig
                                            : nullptr;
        _debugControllers->ExtractionMode = std::make_unique<ExtractionModeDebugController>(
            ExtractionModeManager.Get(), grid ? grid->ExtractionModeConfig.get() : nullptr);
    }
    return _debugControllers->ExtractionMode.get();
}

#define DEBUG_CONTROLLER(Type, Accessor, Member)                                                                       \
    Type* Main::Accessor() const {                                                                                     \
        return _debugControllers ? _debugControllers->Member.get() : nullptr;                                          \
    }
DEBUG_CONTROLLER(TokenEventDebugController, DeveloperMenuTokenEventDebugController, TokenEvent)
DEBUG_CONTROLLER(CascadeOfferDebugController, DeveloperMenuCascadeOfferDebugController, CascadeOffer)
DEBUG_CONTROLLER(DiggingEventDebugController, DeveloperMenuDiggingEventDebugController, DiggingEvent)
DEBUG_CONTROLLER(ExtractionModeDebugController, DeveloperMenuExtractionModeDebugController, ExtractionMode)
DEBUG_CONTROLLER(RouletteProgressionDebugController, DeveloperMenuRouletteProgressionDebugController,
                 RouletteProgression)
DEBUG_CONTROLLER(SevenDaysSignInDebugController, DeveloperMenuSevenDaysSignInDebugController, SevenDaysSignIn)
DEBUG_CONTROLLER(FloorIsLavaDebugController, DeveloperMenuFloorIsLavaDebugController, FloorIsLava)
DEBUG_CONTROLLER(TransportMetaCollectionDebugController, DeveloperMenuTransportMetaCollectionDebugController,
                 TransportMetaCollection)
DEBUG_CONTROLLER(ObstacleArenaDebugController, DeveloperMenuObstacleArenaDebugController, ObstacleArena)
#undef DEBUG_CONTROLLER

} // namespace Korvalen::Brisklane
