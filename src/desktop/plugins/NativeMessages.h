#pragma once

#include <string>

namespace Korvalen::Desktop {

/// The desktop's messages to the game's plugins. They arrive in order and in a later frame, never inside the call
/// that caused them, and wait while the game is paused or has not yet said that it is ready.
namespace NativeMessages {

/// To the object that carries most plugins.
void Send(std::string method, std::string text = {});
void SendTo(std::string objectName, std::string method, std::string text = {});
void SendFlag(std::string method, bool flag);

/// The game's "readyToReceiveMessages".
void OpenGate();

} // namespace NativeMessages

} // namespace Korvalen::Desktop
