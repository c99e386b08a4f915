/*
 * Builds flat lettering out of pen strokes. `Text` looks up the points of each letter, lays a thin
 * quad between neighbouring points and appends it to one mesh. It works in grid units throughout
 * and scales the whole mesh to the wanted height last.
 */
#include "engine/render/model/Shapes.h"

#include <cctype>
#include <map>

namespace Korvalen::Engine::Shapes {

namespace {

constexpr float GridHeight = 6;
constexpr float Advance = 6.2f;
constexpr float HalfStroke = 0.7f;

/// Sign lettering: pen strokes through points on a grid 4 wide and 6 high, two digits to a point.
std::string_view StrokesOf(char letter) {
    // A blank lifts the pen, and a point paired with itself makes a dot, as in "2020". "060040"
    // runs from (0, 6) down to (0, 0), then across to (4, 0).
    static const std::map<char, std::string_view> strokes = {
        {'A', "00051636454440 0242"},
        {'B', "00063645443303 3342413000"},
        {'C', "4536160501103041"},
        {'D', "00062644422000"},
        {'E', "46060040 0333"},
        {'F', "460600 0333"},
        {'G', "45361605011030414323"},
        {'H', "0006 4046 0343"},
        {'I', "2026 1636 1030"},
        {'J', "4641301001"},
        {'K', "0006 461340 0313"},
        {'L', "060040"},
        {'M', "0006234640"},
        {'N', "00064046"},
        {'O', "100105163645413010"},
        {'P', "00063645433202"},
        {'Q', "100105163645413010 2240"},
        {'R', "00063645433202 2240"},
        {'S', "453616050413334241301001"},
        {'T', "0646 2620"},
        {'U', "060110304146"},
        {'V', "062046"},
        {'W', "0600234046"},
        {'X', "0046 0640"},
        {'Y', "062346 2320"},
        {'Z', "06460040"},
        {'0', "100105163645413010"},
        {'1', "152620"},
        {'2', "05163645440040"},
        {'3', "05163645443323 334241301001"},
        {'4', "30360242"},
        {'5', "460604344341301001"},
        {'6', "36160501103041433404"},
        {'7', "064610"},
        {'8', "13040516364544331302011030414233"},
        {'9', "10304145361605031242"},
        {'!', "2622 2020"},
        {'?', "05163645442322 2020"},
        {'.', "2020"},
        {'-', "1333"},
        {'+', "0343 2125"},
        {'\'', "2625"},
        {'>', "153311"},
        {'<', "351331"},
        {'%', "0046 0505 4141"},
        {'/', "0046"},
        {'$', "451504133342310101 2026"},
    };
    // Small letters share the capitals' strokes. The inner cast matters because `toupper` is
    // undefined for negative values.
    const auto found = strokes.find(static_cast<char>(std::toupper(static_cast<unsigned char>(letter))));
    return found == strokes.end() ? "" : found->second;
}

MeshData Stroke(Vector2 from, Vector2 to) {
    // A dot has no direction to normalise, so it takes the x axis and reaches 0.7 every way, a
    // square of 1.4.
    const bool isDot = from == to;
    const Vector2 direction = isDot ? Vector2(1, 0) : glm::normalize(to - from);
    const bool slanted = direction.x != 0 && direction.y != 0;
    const Vector2 overhang = direction * HalfStroke * (isDot ? 1 : slanted ? 0.42f : 0.7f);
    const Vector2 side = Vector2(-direction.y, direction.x) * HalfStroke;
    return Extrude({from - overhang - side, to + overhang - side, to + overhang + side, from - overhang + side}, 0);
}

} // namespace

MeshData Text(std::string_view text, float height) {
    MeshData mesh;
    // Centres the line: two letters span 6.2 + 4 = 10.2, so the pen starts at -5.1.
    Vector2 pen(-(Advance * (static_cast<float>(text.size()) - 1) + 4) / 2, -GridHeight / 2);
    for (char letter : text) {
        const std::string_view strokes = StrokesOf(letter);
        const auto point = [&](size_t i) { return pen + Vector2(strokes[i] - '0', strokes[i + 1] - '0'); };
        for (size_t i = 0; i + 3 < strokes.size();) {
            const bool penLifts = strokes[i + 2] == ' ';
            if (!penLifts) Append(mesh, Stroke(point(i), point(i + 2)));
            // The end of one stroke starts the next, so the step is one point; at a blank it is
            // three characters, past the point and the blank.
            i += penLifts ? 3 : 2;
        }
        pen.x += Advance;
    }
    // The outermost strokes reach `HalfStroke` beyond the grid above and below, hence 7.4 units
    // for the full height.
    Transform(mesh, glm::scale(Matrix4(1), Vector3(height / (GridHeight + 2 * HalfStroke))));
    return mesh;
}

} // namespace Korvalen::Engine::Shapes
