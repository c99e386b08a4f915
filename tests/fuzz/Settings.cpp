// The desktop's settings file, which the person at the desk writes by hand.
#include "desktop/Settings.h"
#include "Fuzz.h"
#include "engine/io/Files.h"

#include <fstream>
#include <unistd.h>

using namespace Korvalen;

BRISKLANE_FUZZ(data, size) {
    static const Fuzz::Scratch file(fmt::format("brisklane-fuzz-settings-{}.conf", getpid()));
    std::ofstream(file.Path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), size);
    Fuzz::Refusing([&] { Desktop::Settings::Load(file.Path); });
    return 0;
}
