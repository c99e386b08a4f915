// The player record as the save and the backend's replies hold it.
#include "Fuzz.h"
#include "backend/persistence/UserEntityFormat.h"
#include "player/currency/PlayerBalances.h"
#include "player/record/BrskUser.h"

using namespace Korvalen;

BRISKLANE_FUZZ(data, size) {
    static const Enterprise::UserEntityFormat format = Enterprise::UserEntityFormat::Of<Brisklane::BrskUser>();
    const std::string_view text = Fuzz::Text(data, size);
    std::string written;
    Fuzz::Refusing([&] {
        const auto record = std::static_pointer_cast<Brisklane::BrskUser>(format.Read(text));
        if (!record) return;
        Brisklane::PlayerBalances::ReadFrom(*record);
        written = format.Write(*record);
    });
    // A record that was read is saved in a form that reads back.
    if (!written.empty()) format.Read(written);
    // A restore offered from a reply keeps the device's own for what it leaves out.
    Fuzz::Refusing([&] {
        const auto reply = format.ReadReply(text);
        if (!reply.User) return;
        const auto offered = format.WithFieldsOf(*reply.User, *format.Create(), reply.LeftOut);
        format.OutOfBounds(*offered);
        format.Read(format.Write(*offered));
    });
    return 0;
}
