#pragma once

#include "foundation/util/ActiveComponent.h"

namespace Korvalen::Enterprise {
class MainExecutor;
}

namespace Korvalen::Brisklane {

class MeshInstancing;

/// The base of `Main`: it turns the engine's notices and the back key into the steps of an app's life.
class MainHelper : public Enterprise::ActiveComponent {
public:
    Ref<Enterprise::MainExecutor> MainExecutor;
    Ref<Brisklane::MeshInstancing> MeshInstancing;
    /// Until it is set, no manager gets a frame and pauses are ignored.
    bool Started = false;

    /// Saves as on a pause, then asks the native side to close the app.
    void QuitApp();
    /// Claims the sound output again, as a resume does.
    void FixSoundIssuesOnIphone();

protected:
    void HelperInit();
    void HandleBackKey();

    virtual void OnBackPress() = 0;
    virtual void OnAppStart() = 0;
    /// The app goes to the background, or quits.
    virtual void OnPaused() = 0;
    virtual void OnAppResume() = 0;

private:
    void OnAppPause(bool paused) override;
};

} // namespace Korvalen::Brisklane
