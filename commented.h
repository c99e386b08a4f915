#pragma once

/// One line for each mode or event, in the order in which the game makes and starts them: its join, then the names
/// under which `Inject` hands out the managers and settings that its join offers. A new mode joins here, and a class
/// that declares a member of one of these names (`Dep<Brisklane::FloorIsLavaManager> FloorIsLavaManager;`) gets it.
// clang-format off
#define BRISKLANE_MODE_JOINS(JOIN, NAME)                                                                               \
    JOIN(TokenEventJoin) NAME(TokenEventManager) NAME(EventTokens) NAME(LiveEventCharacters)                           \
    JOIN(CascadeOfferJoin) NAME(CascadeOfferManager) NAME(GlobalCascadeOfferConfig)                                    \
    JOIN(DiggingEventJoin) NAME(DiggingEventManager) NAME(GlobalDiggingEventConfig) NAME(RunTokenTakeover)            \
    JOIN(SevenDaysSignInJoin) NAME(SevenDaysSignInManager)                                                             \
    JOIN(FloorIsLavaJoin) NAME(FloorIsLavaManager) NAME(GlobalFloorIsLavaConfig)                                       \
    JOIN(DailyContestJoin) NAME(DailyContestManager) NAME(DailyContestVideoOffers)                                     \
    JOIN(ExtractionModeJoin) NAME(ExtractionModeManager) NAME(ExtractionPickupsConfig)                                 \
    JOIN(ObstacleArenaJoin) NAME(ObstacleArenaManager) NAME(ObstacleArenaTicketManager)                                \
        NAME(GlobalObstacleArenaConfig) NAME(TransportScreenPart) NAME(ShopShelfPart)                                  \
    JOIN(RaceJoin) NAME(MultiplayerManager) NAME(RaceRankingsManager)                                                 \
    JOIN(/* the kites */ SkyLanternJoin) JOIN(WeeklyRacingJoin) NAME(WeeklyRacingManager)
// clang-format on
