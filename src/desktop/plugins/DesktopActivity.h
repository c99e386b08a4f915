#pragma once

#include "platform/native/NativeObject.h"

namespace Korvalen::Desktop {

/// The desktop's side of the bridge: the object that the game's plugins call by method name, as they would a phone's
/// activity. A method that no service answers is an error.
class DesktopActivity : public NativeMethodTable {
public:
    /// Attaches a new activity to the bridge; the application does so at start-up.
    static void Install();

    DesktopActivity();

    /// Adds the object that the activity hands out through `getter`.
    NativeMethodTable& AddService(const std::string& getter);

private:
    // Each has its own file.
    void AnswerApp();
    void AnswerDevice();
    void AnswerReporting();
    void AnswerLoadingScreen();
    void AnswerAds();
    void AnswerStore();
    void AnswerAccounts();
    void AnswerPromotions();
};

using Arguments = const NativeArguments&;

inline std::string TextAt(Arguments arguments, size_t index) {
    return arguments.at(index).As<std::string>();
}

/// The key-value store that stands in for the player's account with the app store.
inline constexpr const char* StoreAccountName = "desktop-store";

/// Whether the player has bought a product that removes ads.
bool AreAdsRemoved();

/// The game wall's icon ads, on the cross-promotion plugin's table.
void AnswerIconAds(NativeMethodTable& crossPromotion);

} // namespace Korvalen::Desktop
