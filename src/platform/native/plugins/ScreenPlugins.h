#pragma once

#include "platform/native/NativePlugin.h"

namespace Korvalen::Enterprise {

/// Tells the game that a native dialog was dismissed.
class IDialogsPlugin {
public:
    Event<> OnNativeDialogCanceled;

    virtual ~IDialogsPlugin() = default;
};

class DialogsPlugin : public NativePlugin, public IDialogsPlugin {
public:
    DialogsPlugin() { Relay("_NativeDialogCancelled", OnNativeDialogCanceled); }
};

/// The native screen that covers the game from the start of the process until it is hidden.
class ILoadingScreenPlugin {
public:
    Event<> OnPostLoadingDialogClosed;

    virtual ~ILoadingScreenPlugin() = default;

    /// From 0 to 1.
    virtual void SetLoadingScreenProgress(float progress) = 0;
    virtual void ShowPostLoadingDialog() = 0;
    virtual void HideLoadingScreen() = 0;
};

class LoadingScreenPlugin : public NativePlugin, public ILoadingScreenPlugin {
public:
    LoadingScreenPlugin() : NativePlugin("getLoadingScreen") {
        Relay("_OnPostLoadingDialogClosed", OnPostLoadingDialogClosed);
    }

    void SetLoadingScreenProgress(float progress) override { Call("setProgress", {progress}); }
    void ShowPostLoadingDialog() override { Call("showPostLoadingDialog"); }
    void HideLoadingScreen() override { Call("hide"); }
    /// The colours are 0xAARRGGBB.
    void SetLoadingScreenProgressText(const std::string& text, int32_t color, int32_t outlineColor) {
        Call("setProgressText", {text, color, outlineColor});
    }
};

/// Where notches and system bars cover the display, as JSON. `DisplayObstructionsManager` reads it.
class IDisplayObstructionsPlugin {
public:
    Event<const std::string&> OnInfoChanged;

    virtual ~IDisplayObstructionsPlugin() = default;

    virtual std::string LoadInfo() = 0;
};

class DisplayObstructionsPlugin : public NativePlugin, public IDisplayObstructionsPlugin {
public:
    DisplayObstructionsPlugin() { Relay("_OnDisplayObstructionsInfoChange", OnInfoChanged); }

    std::string LoadInfo() override { return Call<std::string>("getDisplayObstructionsInfo"); }
};

} // namespace Korvalen::Enterprise
