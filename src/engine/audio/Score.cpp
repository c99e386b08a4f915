/*
 * Reads note text by recursive descent into one flat list of timed notes. A sequence reads steps
 * and bracketed groups, and a group reads a sequence in turn. Every piece is built as a score of
 * its own that starts at 0, and Append shifts it to the end of what has been read so far. A single
 * read position moves forward through the text, and whatever does not fit throws with the text
 * found there.
 */
#include "engine/audio/Score.h"

#include "engine/core/Error.h"

#include <cctype>
#include <cmath>

#include <fmt/format.h>

namespace Korvalen::Engine {
namespace {

// The same pitch as C4, since (4 + 1) * 12 + 0 is 60.
constexpr int DrumKey = 60;
constexpr float AccentStrength = 1.35f;
constexpr float GhostStrength = 0.5f;
/// The most times a step or a group repeats, and the most semitones a group moves: a song loops by playing again, so a
/// score never needs more, and a bigger figure is a slip of the pen that would fill the memory with notes.
constexpr int MostRepeats = 256;
constexpr int MostSemitones = 96;
/// The longest step, in steps of the score.
constexpr float MostSteps = 4096;

class ScoreReader {
public:
    explicit ScoreReader(std::string_view text) : _text(text) {}

    Score ReadAll() {
        Score score = ReadSequence();
        // A sequence stops at a ')' or at the end, so text left over here means a bracket that
        // nothing opened.
        if (_at < _text.size()) Fail("unexpected ')'");
        return score;
    }

private:
    Score ReadSequence() {
        Score score;
        // The ')' is left unread, so that ReadGroup can tell a closed group from text that ran
        // out.
        for (SkipSpace(); _at < _text.size() && Peek() != ')'; SkipSpace()) {
            const Score item = Accept('(') ? ReadGroup() : ReadStep();
            // A count of 0 is accepted and drops the item, together with the time it would take.
            const int times = Accept('*') ? ReadCount(MostRepeats) : 1;
            for (int i = 0; i < times; ++i) Append(score, item);
        }
        return score;
    }

    Score ReadGroup() {
        Score group = ReadSequence();
        if (!Accept(')')) Fail("missing ')'");
        const bool up = Accept('+');
        // The shift is read before the '*' in ReadSequence, so "(C4)+12*2" is valid and
        // "(C4)*2+12" is not. Nested shifts add up: "((C4)+2)+3" gives key 65.
        if (up || Accept('-')) {
            const int semitones = ReadCount(MostSemitones);
            for (Note& note : group.Notes) note.Key += up ? semitones : -semitones;
        }
        return group;
    }

    // The parts come in a fixed order of keys, strength and length, as in "C4!:2". A rest has no
    // keys, so it adds no notes but still takes up its steps.
    Score ReadStep() {
        const std::vector<int> keys = ReadKeys();
        const float strength = Accept('!') ? AccentStrength : Accept('?') ? GhostStrength : 1.0f;
        Score step;
        step.Steps = Accept(':') ? ReadNumber() : 1.0f;
        for (int key : keys) step.Notes.push_back({key, 0, step.Steps, strength});
        return step;
    }

    std::vector<int> ReadKeys() {
        if (Accept('.')) return {};
        if (Accept('x')) return {DrumKey};
        if (!Accept('[')) return {ReadKey()};
        std::vector<int> chord;
        // At the end of the text Accept keeps failing and ReadKey throws, so an unclosed chord
        // cannot loop forever.
        for (SkipSpace(); !Accept(']'); SkipSpace()) chord.push_back(ReadKey());
        return chord;
    }

    int ReadKey() {
        // The position in the string is the semitone above C: E is at 4, F at 5 and B at 11. The
        // underscores hold the places of the black keys, so an underscore in the text has to be
        // refused separately.
        const size_t semitone = std::string_view("C_D_EF_G_A_B").find(Peek());
        if (semitone == std::string_view::npos || Peek() == '_') Fail("expected a note");
        ++_at;
        const int accidental = Accept('#') ? 1 : Accept('b') ? -1 : 0;
        if (!AtDigit()) Fail("expected an octave");
        // An octave is one digit. "Bb3" gives (3 + 1) * 12 + 11 - 1 = 58, and "Cb4" falls to 59,
        // the same key as B3.
        const int octave = _text[_at++] - '0';
        return (octave + 1) * 12 + static_cast<int>(semitone) + accidental;
    }

    float ReadNumber() {
        if (!AtDigit()) Fail("expected a number");
        float value = 0;
        while (AtDigit()) value = value * 10 + static_cast<float>(_text[_at++] - '0');
        if (Accept('.')) {
            for (float place = 0.1f; AtDigit(); place /= 10) value += place * static_cast<float>(_text[_at++] - '0');
        }
        // Checking after the loop is enough, because a very long run of digits grows at worst to
        // infinity, which fails here too.
        if (value > MostSteps) Fail("expected a length of at most 4096 steps");
        return value;
    }

    /// A whole number of plain digits up to `most`, read no further than the digit that passes it.
    int ReadCount(int most) {
        if (!AtDigit()) Fail("expected a whole number");
        int value = 0;
        while (AtDigit()) {
            value = value * 10 + (_text[_at++] - '0');
            // Checked at each digit so that the value cannot overflow an int.
            if (value > most) Fail(fmt::format("expected a whole number up to {}", most));
        }
        // Otherwise the '.' in "x*2." would pass for a rest.
        if (Peek() == '.') Fail("expected a whole number");
        return value;
    }

    // With "C4:2 E4", C4 starts at 0 and leaves Steps at 2, so E4 starts at 2 and Steps ends at 3.
    static void Append(Score& score, const Score& item) {
        for (Note note : item.Notes) {
            note.Start += score.Steps;
            score.Notes.push_back(note);
        }
        score.Steps += item.Steps;
    }

    // The '\0' at the end matches nothing that Accept is asked for, so callers need no end check
    // of their own.
    char Peek() const { return _at < _text.size() ? _text[_at] : '\0'; }
    bool AtDigit() const { return std::isdigit(static_cast<unsigned char>(Peek())) != 0; }

    bool Accept(char expected) {
        if (Peek() != expected) return false;
        ++_at;
        return true;
    }

    // Bar lines are only there for the reader.
    void SkipSpace() {
        while (std::isspace(static_cast<unsigned char>(Peek())) || Peek() == '|') ++_at;
    }

    [[noreturn]] void Fail(std::string_view problem) const {
        // The position never passes the end of the text, as substr requires.
        throw FormatError("Bad notes: {} at \"{}\"", problem, _text.substr(_at, 16));
    }

    std::string_view _text;
    size_t _at = 0;
};

} // namespace

Score Score::Parse(std::string_view text) {
    return ScoreReader(text).ReadAll();
}

float Score::Frequency(float key) {
    // Key 69 is the A at 440 Hz and 12 keys double the frequency, so key 81 gives 880 Hz.
    // Fractional keys work too, which bends and vibrato rely on.
    return 440.0f * std::exp2((key - 69) / 12);
}

} // namespace Korvalen::Engine
