/*
 * Clears the user data first, and only then quits the app.
 */
#include "app/Main.h"

namespace Korvalen::Brisklane {

void Main::ResetQuit() {
    CleanUserData();
    AppQuit();
}

} // namespace Korvalen::Brisklane
