/*
 * Turns the lines of a model library into one mesh. `Build` starts from a made-up `use` line and
 * `Add` walks down through groups and used models, making a `Scope` for every copy of a line with
 * what it inherits and overrides. Shapes are coloured, tied to bones, placed and appended to
 * `_mesh`, while joints are noted by bone name. Once all lines are in, long edges are split and
 * the joints become bind poses.
 */
#include "engine/render/model/Model.h"
#include "engine/assets/Codec.h"
#include "engine/core/math/Random.h"
#include "engine/render/model/ShapeTable.h"
#include "engine/render/model/Shapes.h"

#include <algorithm>
#include <ranges>

namespace Korvalen::Engine {

namespace {

constexpr float LongestEdgeAlongZ = 6;
// Bounds both the nesting of lines and the steps from one named colour to the next, so that a
// definition that leads back to itself ends in an error.
constexpr int DeepestNesting = 32;
// For one option; several options on a line multiply.
constexpr int MostCopies = 500;

/// What a line inherits from the groups and models around it.
struct Scope {
    /// The library in which the line is written, and the one that it was reached through.
    const ModelLibrary* Home = nullptr;
    // Its colours are looked up before those of `Home`, so a library can recolour a model that it
    // takes from its base.
    const ModelLibrary* Skin = nullptr;
    Matrix4 Placement{1};
    /// Colours given from outside, which beat the model's own.
    std::map<std::string, Color, std::less<>> Imposed;
    // Set by lines other than `use`; a name that is also in `Imposed` is ignored here.
    std::map<std::string, Color, std::less<>> Own;
    // May list choices with "/" for copies to take in turn, and each may be a gradient of two
    // colours with ">".
    std::string Paint = "#fff";
    std::string Bone;
    std::string Part;
    // Whether an odd number of x mirrors lies around the line, in which case its bones are those
    // of the other side.
    bool SwapsSides = false;
    /// The sum of the copy numbers, which picks among colours that take turns.
    int Turn = 0;
    float Glow = 0, Shine = 0, Detail = 1;
    bool Flat = false;
    int Depth = 0;
};

struct Copy {
    Matrix4 Placement{1};
    int Turn = 0;
    bool SwapsSides = false;
};

// Returns at least one piece, even for empty text, so callers may take the front and back unasked.
// Text without the separator is both.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (const auto piece : std::views::split(text, separator)) pieces.emplace_back(piece.begin(), piece.end());
    if (pieces.empty()) pieces.emplace_back();
    return pieces;
}

// Expects three numbers from `first` on and does not check.
Vector3 VectorAt(const std::vector<float>& numbers, size_t first) {
    return {numbers[first], numbers[first + 1], numbers[first + 2]};
}

Matrix4 Moved(Vector3 offset) {
    return glm::translate(Matrix4(1), offset);
}

Matrix4 Turned(Vector3 degrees) {
    return glm::mat4_cast(Math::Euler(degrees));
}

/// Reads a name or a "#" code, lightened by each "+" after it and darkened by each "-", with an optional "@opacity".
Color ResolveColor(const std::string& text, const Scope& scope, const ModelLine& line, int depth = 0) {
    if (depth > DeepestNesting) line.Fail(fmt::format("the colour '{}' is defined by itself", text));
    // The opacity is cut off first, so that the signs before it still apply: "skin+@0.5" is
    // lightened and then given half its opacity.
    if (const size_t at = text.find('@'); at != std::string::npos)
        return ResolveColor(text.substr(0, at), scope, line, depth)
            .WithAlpha(std::strtof(text.c_str() + at + 1, nullptr));
    // Signs are peeled from the end, one per call. A channel of 0 with "++" goes to 0.28 and then
    // to 0.28 + 0.72 * 0.28, about 0.48.
    if (text.ends_with('+') || text.ends_with('-')) {
        const Color base = ResolveColor(text.substr(0, text.size() - 1), scope, line, depth);
        return text.back() == '+' ? Math::Lerp(base, Color::White.WithAlpha(base.a), 0.28f)
                                  : base * Color{0.85f, 0.82f, 0.87f, 1};
    }
    // The nearest definition wins: colours from outside, then the model's own, then the
    // libraries'. Only a library's entry is text still to be resolved, so only that step adds to
    // the depth.
    for (const auto* colors : {&scope.Imposed, &scope.Own})
        if (const auto found = colors->find(text); found != colors->end()) return found->second;
    for (const ModelLibrary* library : {scope.Skin, scope.Home})
        if (const auto found = library->Colors.find(text); found != library->Colors.end())
            return ResolveColor(found->second, scope, line, depth + 1);
    try {
        return ReadOr(Node::Parse(fmt::format("\"{}\"", text), line.Where), Color::White);
    } catch (const ContentError&) {
        line.Fail(fmt::format("'{}' is neither a colour nor an option", text));
    }
}

std::string Pick(const std::string& choices, int turn) {
    const auto options = Split(choices, '/');
    // Wraps round: turn 3 of "red/blue" is 3 % 2 = 1, blue.
    return options[turn % options.size()];
}

/// Scales, then turns in the order written, about the origin.
Matrix4 Orientation(const ModelLine& line) {
    // Kept apart so that scaling comes first wherever it is written. Each turn is multiplied in
    // from the left, and so happens after the ones before it.
    Matrix4 scale(1), rotation(1);
    for (const auto& [name, numbers, word] : line.Options) {
        // One number scales all axes alike. Of two, the first is for x and z and the last for y: 2
        // and 5 give (2, 5, 2).
        if (name == "scale")
            scale = glm::scale(scale, numbers.size() == 3 ? VectorAt(numbers, 0)
                                                          : Vector3(numbers[0], numbers.back(), numbers[0]));
        if (name == "rot") rotation = Turned(VectorAt(numbers, 0)) * rotation;
        if (name == "rx") rotation = Turned({numbers[0], 0, 0}) * rotation;
        if (name == "ry") rotation = Turned({0, numbers[0], 0}) * rotation;
        if (name == "rz") rotation = Turned({0, 0, numbers[0]}) * rotation;
    }
    return rotation * scale;
}

// The columns hold the scaled axes, so their lengths are the scales, whatever the rotation.
float LargestScale(const Matrix4& placement) {
    return std::max(
        {glm::length(Vector3(placement[0])), glm::length(Vector3(placement[1])), glm::length(Vector3(placement[2]))});
}

Matrix4 PlacementOf(const ModelLine& line, float bottom) {
    // "on" stands the shape's lowest point on the given spot, where "at" puts its origin. With a
    // bottom of -0.5 and "on" at height 2, the shape is first raised by 0.5 and then by 2. The
    // lift comes before scaling and turning, so it is in the shape's own units.
    if (const auto* on = line.Find("on"))
        return Moved(VectorAt(on->Numbers, 0)) * Orientation(line) * Moved({0, -bottom, 0});
    const auto* at = line.Find("at");
    return Moved(at ? VectorAt(at->Numbers, 0) : Math::Zero) * Orientation(line);
}

/// The placements of an option that repeats a part; none for any other option.
std::vector<Matrix4> Repetitions(const ModelLine::Option& option) {
    const auto& [name, numbers, word] = option;
    const bool circles = name == "ring" || name == "wheel";
    if (!circles && name != "repeat" && name != "row" && name != "scatter") return {};

    // At least one, because `CopiesOf` takes an empty result to mean that the option does not
    // repeat anything.
    const int count = std::clamp(Math::ToInt(numbers[0]), 1, MostCopies);
    // Seeded by the count alone, so that every build of the model, fine or coarse, scatters its
    // copies to the same places.
    RandomSource random(count);
    std::vector<Matrix4> placements;
    for (int i = 0; i < count; ++i) {
        if (circles) {
            // Without a second number the copies share the full circle: 8 of them stand 45 degrees
            // apart.
            const float degrees = i * (numbers.size() > 1 ? numbers[1] : 360.0f / count);
            placements.push_back(Turned((name == "ring" ? Math::Up : Math::Forward) * degrees));
        } else if (name == "scatter") {
            placements.push_back(
                Moved(VectorAt(numbers, 1) * (Vector3{random.Value(), random.Value(), random.Value()} - 0.5f)));
        } else {
            // A row is centred and a repeat starts in place: three copies stand at -1, 0 and 1
            // steps in a row, and at 0, 1 and 2 in a repeat.
            placements.push_back(Moved(VectorAt(numbers, 1) * (i - (name == "row" ? (count - 1) / 2.0f : 0))));
        }
    }
    return placements;
}

std::vector<Copy> CopiesOf(const ModelLine& line) {
    // Starts from the line itself, and each option then works on all copies so far: "mirror" by x
    // followed by a ring of 4 makes 8.
    std::vector<Copy> copies(1);
    for (const ModelLine::Option& option : line.Options) {
        for (char axis : option.Name == "mirror" ? option.Word : "") {
            Matrix4 flip(1);
            // The letter picks the matrix column, so the word may hold only x, y and z.
            flip[axis - 'x'][axis - 'x'] = -1;
            // Loops over a snapshot, since `copies` grows meanwhile. The originals stay, so "xz"
            // gives four copies. Only x exchanges left and right, and a second x flip undoes the
            // exchange.
            for (const Copy& copy : std::vector(copies))
                copies.push_back({flip * copy.Placement, copy.Turn, copy.SwapsSides != (axis == 'x')});
        }
        const std::vector<Matrix4> placements = Repetitions(option);
        if (placements.empty()) continue;
        // Multiplying from the left moves the arrangement made so far as a whole. The copy's
        // number is added to its turn, which is how neighbours come to differ in colour.
        for (const Copy& copy : std::exchange(copies, {}))
            for (size_t i = 0; i < placements.size(); ++i)
                copies.push_back({placements[i] * copy.Placement, copy.Turn + static_cast<int>(i), copy.SwapsSides});
    }
    return copies;
}

/// "l_arm" becomes "r_arm", "HandLeft" "HandRight", "Ear_L" "Ear_R", and the other way round.
std::string OtherSide(std::string bone) {
    // The first rule that fits is the only one used. The letter rule looks at nothing but the last
    // character, so even "TAIL" would become "TAIR"; a name that fits no rule belongs to both
    // sides.
    if (bone.starts_with("l_") || bone.starts_with("r_")) return (bone[0] == 'l' ? 'r' : 'l') + bone.substr(1);
    if (bone.ends_with('L') || bone.ends_with('R'))
        return bone.substr(0, bone.size() - 1) + (bone.back() == 'L' ? 'R' : 'L');
    if (const size_t at = bone.find("Left"); at != std::string::npos) return bone.replace(at, 4, "Right");
    if (const size_t at = bone.find("Right"); at != std::string::npos) return bone.replace(at, 5, "Left");
    return bone;
}

// Good for one `Build`, which moves the mesh out and leaves the joints behind.
class Builder {
public:
    Builder(float coarseness, float tolerance) : _coarseness(coarseness), _tolerance(tolerance) {}

    float RoundestPart = 0;

    MeshData Build(const ModelLibrary& library, std::string_view name) {
        _part = library.Keeps;
        Scope scope;
        scope.Home = scope.Skin = &library;
        ModelLine use;
        use.Subject = use.Where = name;
        AddModel(use, scope);
        // Only a named part has to exist; a whole model without shapes gives an empty mesh.
        if (!_part.empty() && _mesh.Vertices.empty())
            throw ContentError("the model {} has no shape of the part {}", name, _part);
        Shapes::SplitAlongZ(_mesh, LongestEdgeAlongZ);
        FinishBones();
        return std::move(_mesh);
    }

private:
    /// Follows a name or a path to its library, and on through the libraries that this one is made from.
    static const ModelLine& Locate(const ModelLine& use, Scope& scope) {
        const auto libraryAt = [&](const std::string& path) {
            const Model* model = Assets::Load<Model>(path);
            if (!model) use.Fail(fmt::format("there is no model {}", path));
            return &model->Library();
        };
        const size_t slash = use.Subject.rfind('/');
        // Without a slash, `slash + 1` wraps round to 0 and the whole subject is the name.
        const std::string name = use.Subject.substr(slash + 1);
        if (slash != std::string::npos) scope.Skin = libraryAt(use.Subject);
        // A bare name is sought from `Skin` again, even when the line stands in a base library, so
        // a library's own model replaces the one of that name that its base would use.
        scope.Home = scope.Skin;
        while (!scope.Home->Models.contains(name)) {
            if (scope.Home->Base.empty()) use.Fail(fmt::format("there is no model {} in this file", name));
            scope.Home = libraryAt(scope.Home->Base + "/" + name);
        }
        return scope.Home->Models.find(name)->second;
    }

    // Takes the scope by value, as `Locate` changes its libraries and the caller goes on with its
    // own.
    void AddModel(const ModelLine& use, Scope scope) {
        const ModelLine& model = Locate(use, scope);
        Add(model, scope);
    }

    void Add(const ModelLine& line, const Scope& outer) {
        if (outer.Depth > DeepestNesting) line.Fail("this model uses itself");
        for (const Copy& copy : CopiesOf(line)) {
            Scope scope = Enter(line, outer, copy);
            if (line.Command == "joint") {
                // Kept in the space of the whole model. Under an x mirror, "l_arm" at x = 0.3 also
                // yields "r_arm" at -0.3. A name met again replaces the earlier position.
                _joints[BoneName(line.Subject, scope)] =
                    Math::TransformPoint(scope.Placement, VectorAt(line.Numbers, 0));
            } else if (line.Command == "use" || line.Command == "group") {
                scope.Placement *= PlacementOf(line, 0);
                if (line.Command == "use") AddModel(line, scope);
                // Children of a `use` line are added beside the model, with names looked up from
                // the user's libraries.
                for (const ModelLine& child : line.Children) Add(child, scope);
            } else {
                AddShape(line, scope);
            }
        }
    }

    static Scope Enter(const ModelLine& line, const Scope& outer, const Copy& copy) {
        Scope scope = outer;
        ++scope.Depth;
        scope.Placement *= copy.Placement;
        scope.Turn += copy.Turn;
        // A mirror inside a mirror cancels out.
        scope.SwapsSides = outer.SwapsSides != copy.SwapsSides;
        scope.Glow = line.Number("glow", outer.Glow);
        scope.Shine = line.Number("shine", outer.Shine);
        scope.Detail = line.Number("detail", outer.Detail);
        // Once set around a line, it cannot be turned off further in.
        scope.Flat = outer.Flat || line.Find("flat");
        if (const auto* bone = line.Find("bone")) scope.Bone = bone->Word;
        if (const auto* part = line.Find("part")) scope.Part = part->Word;
        if (!line.Paint.empty()) scope.Paint = line.Paint;
        // Values are resolved in the outer scope, so a line may pass on a colour under its own
        // name without referring to itself. Those on a `use` are imposed, so that the model's own
        // definitions cannot replace them.
        for (const auto& [name, value] : line.Colors)
            (line.Command == "use" ? scope.Imposed : scope.Own)[name] =
                ResolveColor(Pick(value, scope.Turn), outer, line);
        return scope;
    }

    void AddShape(const ModelLine& line, const Scope& scope) {
        // The tolerance holds in the model's units, and a part scaled down may stray the more in its own.
        const float partScale = LargestScale(scope.Placement * Orientation(line));
        // With a tolerance of 0.01, a part scaled by 0.5 may stray 0.02 in its own units, which
        // shrinks back to 0.01. The floor avoids dividing by zero for a part scaled to nothing.
        MeshData part = MakeShape(line, scope.Detail, _coarseness, _tolerance / std::max(partScale, 1e-6f));
        if (scope.Flat) Shapes::Facet(part);
        const Bounds bounds = part.ComputeBounds();
        Matrix4 placement = scope.Placement * PlacementOf(line, bounds.Min().y);
        // Mirrored lettering still has to read from left to right.
        if (line.Command == "text" && glm::determinant(placement) < 0) placement = glm::scale(placement, {-1, 1, 1});
        // Shapes left out count too, so that a part built apart is thinned in its far copies as the whole model is,
        // and at the same distances.
        if (const float simplified = SimplifiedSize(line, bounds); simplified > 0)
            RoundestPart = std::max(RoundestPart, simplified * LargestScale(placement));
        if (scope.Part != _part) return;

        // The turn is picked before the gradient is split, so "red/blue>green" alternates plain
        // red with a fade from blue to green. A single colour serves as both ends.
        const auto gradient = Split(Pick(scope.Paint, scope.Turn), '>');
        const Color from = ResolveColor(gradient.front(), scope, line), to = ResolveColor(gradient.back(), scope, line);
        const auto bones = Split(scope.Bone, '>');
        // Written like a gradient: "a>b" bends the shape from one bone to the other. A single bone
        // fills both places, and its two weights still add up to 1.
        const std::array boneIndices{BoneIndex(bones.front(), scope), BoneIndex(bones.back(), scope), 0, 0};
        for (size_t i = 0; i < part.Vertices.size(); ++i) {
            // Along a tube, and from bottom to top of anything else (for a floor, from near to far).
            const float along = line.Command == "tube" ? part.Uv[i].x : part.Uv[i].y;
            part.Colors.push_back(Math::Lerp(from, to, along));
            part.Finishes.emplace_back(scope.Glow, scope.Shine);
            part.BoneWeights.push_back({boneIndices, {1 - along, along, 0, 0}});
        }
        Shapes::Transform(part, placement);
        Shapes::Append(_mesh, part);
    }

    static std::string BoneName(const std::string& written, const Scope& scope) {
        return scope.SwapsSides ? OtherSide(written) : written;
    }

    /// Parts without a bone follow the first one named.
    int BoneIndex(const std::string& written, const Scope& scope) {
        // Index 0 goes to whichever bone is named first, even if that happens on a later line.
        if (written.empty()) return 0;
        const std::string name = BoneName(written, scope);
        const auto index = std::ranges::find(_mesh.BoneNames, name) - _mesh.BoneNames.begin();
        if (index == std::ssize(_mesh.BoneNames)) _mesh.BoneNames.push_back(name);
        return static_cast<int>(index);
    }

    void FinishBones() {
        // Without weights the mesh counts as not skinned and is drawn as a plain one.
        if (_mesh.BoneNames.empty()) _mesh.BoneWeights = {};
        // Poses are given for all bones or for none. With none, the skinned renderer measures them
        // from the skeleton.
        if (!std::ranges::all_of(_mesh.BoneNames, [&](const std::string& name) { return _joints.contains(name); }))
            return;
        // A joint has a position but no rotation, so its inverse is only a move: for a joint at
        // height 1.5, a vertex at 1.7 lies at 0.2 in the bone's space.
        for (const std::string& name : _mesh.BoneNames) _mesh.BindPoses.push_back(Moved(-_joints[name]));
    }

    float _coarseness;
    float _tolerance;
    /// The only shapes built are those of this part, or of none.
    std::string _part;
    MeshData _mesh;
    std::map<std::string, Vector3> _joints;
};

} // namespace

MeshData BuildModel(const ModelLibrary& library, std::string_view name, float coarseness, float tolerance,
                    float* roundestPart) {
    Builder builder(coarseness, tolerance);
    MeshData mesh = builder.Build(library, name);
    // Read only after `Build`, which gathers it; the pointer may be null.
    if (roundestPart) *roundestPart = builder.RoundestPart;
    return mesh;
}

} // namespace Korvalen::Engine
