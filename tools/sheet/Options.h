#pragma once

#include "engine/render/Portraits.h"

#include <span>

namespace Korvalen::Sheet {

/// What the command line asks for.
struct Options {
    std::vector<std::string> Paths;
    std::string Output = "sheet.png";
    std::vector<float> Angles;
    std::vector<float> Times;
    std::string Clip;
    int Frames = 8;
    /// 0 picks one that suits the number of pictures.
    int CellSize = 0;
    int Columns = 0;
    Engine::PortraitView View{.Pitch = 18, .Background = Color::FromRgb(0xbcd6ea)};

    static Options Read(std::span<char*> arguments);
    static std::string_view Help();
};

} // namespace Korvalen::Sheet
