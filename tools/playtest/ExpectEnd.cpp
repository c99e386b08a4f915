// A script that expects the game to end the process itself.
#include "playtest/Extensions.h"
#include "playtest/Session.h"

namespace Korvalen::Playtest {
namespace {

void RunExpectingEnd(Session& session, Arguments& arguments) {
    Arguments command(arguments.Rest());
    if (command.IsEmpty()) throw Failure("The command is missing; it is: expect-end COMMAND");
    session.SetEndExpected(true);
    Command::RunWords(session, command);
    session.SetEndExpected(false);
    throw Failure("The game still runs after the command, where the script expects it to end the process.");
}

const Command ExpectEnd("expect-end", "COMMAND", &RunExpectingEnd);

} // namespace
} // namespace Korvalen::Playtest
