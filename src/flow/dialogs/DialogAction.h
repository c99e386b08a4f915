#pragma once

namespace Korvalen::Brisklane {

/// What buttons and keys ask of the open dialog. Names and values reach analytics: only append.
enum class DialogAction {
    None,
    Block,
    BackButton,
    Confirm,
    Decline,
    Close,
    WatchVideo,
    Buy,
    OpenIAP,
    SaveMeWithDynamites,
    SaveMeWithWatchVideo,
    SaveMeWithPack,
    SaveMeFree,
    Continue,
    Claim,
    InfoLinkPressed,
    EscapeKey,
    SpaceKey,
    LeftArrowKey,
    RightArrowKey,
    UpArrowKey,
    DownArrowKey,
    BuyVault,
    ProgressWithDiamondVault,
    BuyPremiumVault,
    Free,
};

} // namespace Korvalen::Brisklane
