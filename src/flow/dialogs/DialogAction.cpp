/*
 * Lists the enumerators of `DialogAction` for the engine's enum description, in the order of the
 * header; an action appended there needs its name here too.
 */
#include "flow/dialogs/DialogAction.h"

#include "engine/core/Enum.h"

namespace Korvalen::Brisklane {

DESCRIBE_ENUM(DialogAction, None, Block, BackButton, Confirm, Decline, Close, WatchVideo, Buy, OpenIAP,
              SaveMeWithDynamites, SaveMeWithWatchVideo, SaveMeWithPack, SaveMeFree, Continue, Claim, InfoLinkPressed,
              EscapeKey, SpaceKey, LeftArrowKey, RightArrowKey, UpArrowKey, DownArrowKey, BuyVault,
              ProgressWithDiamondVault, BuyPremiumVault, Free);

} // namespace Korvalen::Brisklane
