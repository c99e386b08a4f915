/*
 * Turns command-line words into an Options value and holds the help text. Read collects plain
 * words as paths and hands each dashed word, with the word after it, to Apply, which parses
 * numbers, lists and the colour as YAML. An unknown option or a missing value throws
 * ArgumentError.
 */
#include "sheet/Options.h"

#include "engine/assets/Codec.h"

namespace Korvalen::Sheet {

using namespace Engine;

namespace {

// Lists arrive in brackets, so --angles 30,210 is read as the YAML sequence [30,210]. The colour
// arrives in quotes, because YAML takes a leading # as the start of a comment.
template <class T>
T Parsed(const std::string& option, const std::string& yaml) {
    return ReadOr(Node::Parse(yaml, option), T{});
}

// A repeated option overwrites its earlier value, except --content, which acts on Assets at once
// and is not kept in options.
void Apply(Options& options, const std::string& name, const std::string& value) {
    if (name == "-o")
        options.Output = value;
    else if (name == "--angles")
        options.Angles = Parsed<std::vector<float>>(name, "[" + value + "]");
    else if (name == "--times")
        options.Times = Parsed<std::vector<float>>(name, "[" + value + "]");
    else if (name == "--clip")
        options.Clip = value;
    else if (name == "--frames")
        options.Frames = Parsed<int>(name, value);
    else if (name == "--size")
        options.CellSize = Parsed<int>(name, value);
    else if (name == "--columns")
        options.Columns = Parsed<int>(name, value);
    else if (name == "--pitch")
        options.View.Pitch = Parsed<float>(name, value);
    else if (name == "--zoom")
        options.View.Zoom = Parsed<float>(name, value);
    else if (name == "--focus")
        options.View.Focus = Parsed<float>(name, value);
    else if (name == "--background")
        options.View.Background = Parsed<Color>(name, '"' + value + '"');
    else if (name == "--content")
        Assets::AddRoot(value);
    else
        throw ArgumentError("There is no option {}", name);
}

} // namespace

Options Options::Read(std::span<char*> arguments) {
    Options options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string word = arguments[i];
        // Empty Paths make Run print the help, so the options read so far are dropped.
        if (word == "--help") return {};
        // The following word is taken whatever it looks like, so --pitch -10 works; the extra ++i
        // keeps it from being read again as a path.
        if (!word.starts_with('-'))
            options.Paths.push_back(word);
        else if (++i < arguments.size())
            Apply(options, word, arguments[i]);
        else
            throw ArgumentError("{} needs a value", word);
    }
    // Shoot::Perform only steps forward, so times must ascend: 2,0.5 becomes 0.5,2.
    std::ranges::sort(options.Times);
    return options;
}

// The defaults in brackets are typed by hand and have to follow those in Options and
// Shoot::Angles.
std::string_view Options::Help() {
    return R"(sheet [options] PATH...

Draws models, templates, sprites, screens and scenes, or whole libraries and folders of them, to one labelled picture.

  -o FILE             the PNG to write (sheet.png)
  --angles A,B        degrees around each subject; 0 is its +z side, 180 its -z side (30,210)
  --pitch DEGREES     how far from above (18)
  --zoom F            closer in, on the height that --focus gives from 0 to 1
  --clip PATH         poses each template along this clip, in --frames steps (8)
  --times T,U         seconds into the clip; without one, seconds after the template comes to life
  --size PIXELS       of one picture
  --columns N
  --background COLOUR
  --content FOLDER    a further root of content
)";
}

} // namespace Korvalen::Sheet
