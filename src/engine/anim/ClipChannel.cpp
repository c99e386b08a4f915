/*
 * Turns the text of a clip's key into a target, an index and a type, and the values under that key
 * into up to four optional numbers. `Parse` tries a bare node first, then `active`, then the
 * transform names, and takes what is left for a field. `ReadNumbers` depends on the type, index
 * and bareness that `Parse` settled. Mirroring works on the finished target: `Mirrored` renames
 * its path, while `MirrorSign` gives the sign for each number.
 */
#include "engine/anim/ClipChannel.h"

#include "engine/assets/Codec.h"

#include <cctype>

namespace Korvalen::Engine {
namespace {

using Kind = TrackTarget::Kind;

struct TransformChannel {
    std::string_view Whole;
    /// Followed by x, y or z for one number.
    std::string_view Prefix;
    Kind What;
};

// The empty prefix makes a lone `x` a position, where `rx` is a rotation and `sx` a scale.
constexpr TransformChannel TransformChannels[] = {
    {"pos", "", Kind::Position}, {"rot", "r", Kind::Rotation}, {"scale", "s", Kind::Scale}};

// The name is replaced before the field is looked up, so a letter may still follow: `color.a`
// means number 3 of `Graphic.Color`.
constexpr std::pair<std::string_view, std::string_view> FieldAliases[] = {
    {"alpha", "CanvasGroup.Alpha"}, {"color", "Graphic.Color"}, {"size", "RectTransform.SizeDelta"}};

/// Cuts the text up to the first separator off its front.
std::string_view TakeUntil(std::string_view& text, char separator) {
    // Without a separator the whole text is taken and nothing is left over, so a caller can go on
    // cutting without a check.
    const size_t end = std::min(text.find(separator), text.size());
    const std::string_view front = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    return front;
}

int IndexOfLetter(std::string_view letter) {
    // Both alphabets share the indices 0 to 3: `g` is found at 5, and 5 % 4 is 1, as for `y`.
    const size_t found = letter.size() == 1 ? std::string_view("xyzwrgba").find(letter) : std::string_view::npos;
    return found == std::string_view::npos ? -1 : static_cast<int>(found % 4);
}

// On failure the channel is untouched and the caller still has the full name, so a field whose
// name starts with `d` is not harmed by the cut. `dy` gives a relative position with index 1,
// `drot` all of a relative rotation.
bool ParseTransformChannel(std::string_view name, ClipChannel& channel) {
    const bool isRelative = name.starts_with('d');
    name.remove_prefix(isRelative ? 1 : 0);
    for (const auto& [whole, prefix, what] : TransformChannels) {
        const bool isAxis =
            name.size() == prefix.size() + 1 && name.starts_with(prefix) && name.back() >= 'x' && name.back() <= 'z';
        if (name == whole || isAxis) {
            channel.Target.What = what;
            channel.Index = isAxis ? name.back() - 'x' : -1;
            channel.IsRelative = isRelative;
            return true;
        }
    }
    return false;
}

const ValueType* FindFieldType(const TypeInfo* type, std::string_view name) {
    // The search goes from the class to its bases, so a field of the derived class hides one of
    // the same name further up.
    for (; type; type = type->Base()) {
        for (const auto& field : type->Fields) {
            if (field->Name == name) return field->Value;
        }
    }
    return nullptr;
}

void ParseField(std::string_view text, ClipChannel& channel, const Node& source) {
    std::string_view field = text;
    std::string_view letter = text;
    // `letter` ends as what follows the field. For `color.a` one cut leaves `a`; for
    // `Image.Color.a` the first cut leaves `Color.a`, and as `Image` is no alias, a second one is
    // needed.
    const std::string_view first = TakeUntil(letter, '.');
    const auto alias = std::ranges::find(FieldAliases, first, &std::pair<std::string_view, std::string_view>::first);
    if (alias != std::end(FieldAliases))
        field = alias->second;
    else
        TakeUntil(letter, '.');

    TrackTarget& target = channel.Target;
    target.What = Kind::Field;
    target.ComponentName = TakeUntil(field, '.');
    target.FieldName = TakeUntil(field, '.');
    channel.Type = FindFieldType(TypeInfo::Find(target.ComponentName), target.FieldName);
    channel.Index = IndexOfLetter(letter);
    // An empty letter means all numbers, and its index of -1 is allowed. A letter must be known
    // and lie within the type: `z` fails for a field of two channels.
    if (!channel.Type || (!letter.empty() && (channel.Index < 0 || channel.Index >= channel.Type->Channels)))
        source.Fail(fmt::format("\"{}\" is neither a channel nor a described Component.Field", text));
}

// Only the first rule that fits is applied, and once: `LeftArmR` becomes `RightArmR`.
std::string MirroredName(std::string name) {
    if (const size_t left = name.find("Left"); left != std::string::npos) return name.replace(left, 4, "Right");
    if (const size_t right = name.find("Right"); right != std::string::npos) return name.replace(right, 5, "Left");
    if (name.starts_with("l_") || name.starts_with("r_")) return (name.front() == 'l' ? "r" : "l") + name.substr(1);
    // A last L or R counts as a side only after a character that is not a capital, so `ArmL`
    // changes and `SKULL` does not.
    const bool hasSuffix = name.size() > 1 && !std::isupper(static_cast<unsigned char>(name[name.size() - 2]));
    if (hasSuffix && (name.back() == 'L' || name.back() == 'R')) name.back() = name.back() == 'L' ? 'R' : 'L';
    return name;
}

} // namespace

ClipChannel ClipChannel::Parse(std::string_view text, const Node& source) {
    ClipChannel channel;
    // The search starts behind the last slash, so dots in the names of parents stay in the path.
    // Where there is no slash, `npos + 1` wraps to 0.
    const size_t dot = text.find('.', text.rfind('/') + 1);
    channel.Target.Path = text.substr(0, dot);
    const std::string_view name = dot == std::string_view::npos ? "" : text.substr(dot + 1);
    if (name.empty())
        channel.IsBare = true;
    else if (name == "active")
        channel.Target.What = Kind::Active;
    else if (!ParseTransformChannel(name, channel))
        ParseField(name, channel, source);
    return channel;
}

bool ClipChannel::IsNumeric() const {
    return !Type || (Type->Channels > 0 && Type->Type != typeid(Quaternion));
}

bool ClipChannel::IsStepped() const {
    return Target.What == Kind::Active || (Type && (Type->Type == typeid(bool) || EnumInfo::Find(Type->Type)));
}

std::array<std::optional<float>, 4> ClipChannel::ReadNumbers(const Node& value) const {
    std::array<std::optional<float>, 4> numbers;
    const size_t count = Type ? Type->Channels : 3;
    if (IsStepped()) {
        // `active` has no type and is read as a switch. A stepped value goes into number 0.
        const bool isEnum = Type && Type->Type != typeid(bool);
        numbers[0] = isEnum ? Detail::ReadEnum(value, Type->Type) : value.AsBool();
    } else if (Index >= 0 || (IsBare && value.IsScalar())) {
        // The other numbers stay empty, which tells them apart from a written 0.
        numbers[std::max(Index, 0)] = value.AsFloat();
    } else if (Type && Type->Type == typeid(Color)) {
        const Color color = ReadOr(value, Color::White);
        numbers = {color.r, color.g, color.b, color.a};
    } else if (!value.IsList()) {
        // A single number stands for all: `scale: 2` gives 2, 2, 2 and leaves the fourth empty.
        std::fill_n(numbers.begin(), count, value.AsFloat());
    } else {
        // The list is copied item by item into the array, so its length has to be checked first. A
        // shorter one leaves the rest empty: `[1, 2]` says nothing about z.
        if (value.Items().size() > count) value.Fail(fmt::format("expected at most {} numbers", count));
        std::ranges::transform(value.Items(), numbers.begin(), &Node::AsFloat);
    }
    return numbers;
}

TrackTarget Mirrored(TrackTarget target) {
    std::string mirrored;
    // `rest` looks into `target.Path`, so the path may be replaced only after the loop. Each node
    // is renamed by itself: `Body/ArmL/HandL` becomes `Body/ArmR/HandR`.
    for (std::string_view rest = target.Path; !rest.empty();) {
        mirrored += mirrored.empty() ? "" : "/";
        mirrored += MirroredName(std::string(TakeUntil(rest, '/')));
    }
    target.Path = mirrored;
    return target;
}

float MirrorSign(Kind kind, int index) {
    // For a rotation the index counts axes, not parts of a quaternion: turns of 10, 20, 30 about
    // x, y, z become 10, -20, -30.
    return (kind == Kind::Position && index == 0) || (kind == Kind::Rotation && index > 0) ? -1 : 1;
}

} // namespace Korvalen::Engine
