/*
 * Lists the names of the game's actions for the engine's enum support, so that an action can be
 * shown as text. GameStates::JoinedScreen relies on such text, through Engine::EnumName, when it
 * throws because no joined screen opens on the action it was given.
 */
#include "flow/GameAction.h"

#include "engine/core/Enum.h"

namespace Korvalen::Brisklane {

// Entries are the bare enumerator names, so renaming an action in the enum means renaming it here
// too. None stands for no action: it is the default of JoinedState::OpenedBy and of the state
// manager's LastActionFired. SpaceKey and the four arrow keys are the values that the keyboard's
// binding table sends to game states; DialogAction has values of the same names, but it is a
// separate type and this list does not cover it.
DESCRIBE_ENUM(GameAction, None, Ok, CoppaPrivacyPolicy, PrivacyPolicy, PrivoPrivacyPolicy, Close, BackButton, Left,
              Right, GoToOrrinsYard, WatchVideo, VideoReward, ConversionSuccess, Iap, Shop, NotificationBannerClick,
              NotificationBannerClose, PlayGame, Pause, ExtendGame, ExitGame, GameOver, DoubleGoldBarsForVideo,
              TryDouble, Power, NativeAdBanner, Crash, HeadStart, Overdrive, GameWall, Build, Characters, Vault,
              LeaderBoardMenu, Rankings, Global, Local, Weekly, Settings, VideoGallery, Grid, Locked,
              UnlockYardDynamites, IapUnavailable, DownloadYard, UpgradeForVideo, Upgrade, BuyMegaSaleIap,
              BuyVipCharactersIap, BuyDinoBundleIap, Select, TogglePowerUpgrade, BuyVault, BuyPremiumVault, Open,
              OpenNow, Crack, TouchVault, LockedVault, VaultForVideo, FreeVaultForVideo, ToggleSetting, ArrowSetting,
              GameCenter, Achievements, OpenUrl, Udid, ChangeName, CountrySelect, Buy, Get, EarnInGames, UnlockYard,
              Missions, OpenMultiplayerYard, BuyDiamondVaultWithDynamites, ContinueCurrentGame, ContinueOldGame,
              ConfirmContinueCurrentGame, ConfirmContinueOldGame, CancelOldRestore, CancelCurrentRestore,
              TutorialProceed, Info, OpenState, OpenSpecialOffer, OpenWhatsNew, OpenCouponsDialog, Home,
              SelectOverdrive, SelectHelmet, DailyContest, RetryDailyContestForVideo, RaceOver,
              EnterDailyContestForVideo, FailedRetryDailyContestForVideo, FailedPowerUpForVideo, DynamicState,
              WeeklyRacing, LootboxInfoFree, LootboxInfoPremium, BuyPremiumRoulette, OpenTokenEvent, UnlockCharacter,
              ConvertCurrency, BuyWithTokens, BuyAllYardsIap, ProgressStage, TapProgressBar, WatchVideoFromProgressArea,
              BuyLuckyCards, OpenOneTimeOffer, Cancel, BuyVaultFromDialog, BuyPremiumVaultFromDialog, TapTree,
              EscapeKey, SpaceKey, UpArrowKey, DownArrowKey, LeftArrowKey, RightArrowKey, BuyInfiniteSaveMeIap,
              OpenCascadeOffer, Free, OpenScoreProgression, Claimed, Looping, End, Break, SignInDaySelected, SignIn,
              Share, FilingText, OpenDiggingEvent, OpenLavaPass, OpenLavaProgression, Start, BuyLavaPass,
              BuyWithDynamite, BuyRemoveAds, OpenTransportMetaCollection, Bicycles, Skates, Preview, OpenHubMap,
              PlayWithSpecificSideWorld, OpenStartWorldSelection, BuyCharacter, TryCharacter, Rent, ObstacleArena,
              OpenExtractionMode, ExtractionModeContinue, ExtractionRules);

} // namespace Korvalen::Brisklane
