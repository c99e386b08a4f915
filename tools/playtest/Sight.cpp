#include "playtest/Sight.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/MeshModifier.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/canvas/sprites/Sprite.h"
#include "engine/canvas/text/Text.h"
#include "engine/canvas/widgets/ITappable.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "engine/canvas/widgets/Selectable.h"
#include "engine/core/Cast.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/render/mesh/MeshData.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "hubmap/scene/HubMapUi.h"
#include "playtest/CanvasGroups.h"
#include "ui/toolkit/input/ScreenSwipeController.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <map>
#include <optional>
#include <utility>

namespace Korvalen::Playtest {
namespace {

using namespace Engine;

/// How many levels above a label its frame may stand: a badge, a tooltip, a counter's plate.
constexpr int FrameLevels = 2;
/// How much larger than the label's rectangle a picture may be to count as its frame, and not as a panel, a card or a
/// burst of rays behind it: in area, in each direction, and as a share of the screen's width.
constexpr float FrameArea = 6;
constexpr float FrameSide = 3;
constexpr float FrameShareOfScreen = 0.6f;
/// A label is measured against its frame as at least this many times as wide as it is high.
constexpr float ShortestLine = 2;

/// Drawn at least this opaque, a panel hides what lies under it.
constexpr float Opaque = 0.95f;
/// A picture that covers this share of the screen in both directions is a screen's backdrop or a dialog's shade:
/// what is drawn after it belongs to another screen.
constexpr float WholeScreen = 0.95f;
/// Below this alpha a picture shows nothing, such as a catcher of touches.
constexpr float Clear = 0.05f;
/// Points across and down the ink at which what covers it is looked for.
constexpr int Across = 32, Down = 12;

bool IsWholeScreen(const Rect& drawn) {
    const Vector2 screen = Screen::Size();
    return drawn.width >= WholeScreen * screen.x && drawn.height >= WholeScreen * screen.y;
}

bool IsWithin(const Transform& element, const Transform& ancestor) {
    for (const Transform* level = &element; level; level = level->Parent().Get()) {
        if (level == &ancestor) return true;
    }
    return false;
}

/// A panel hides what lies under the whole of its rectangle: a flat fill or a sliced sprite, such as a card or a
/// button's face. A simple sprite, such as an icon, leaves room around its drawing and is not counted.
bool IsPanel(const Image& image) {
    const Sprite* sprite = image.MainSprite();
    // One that waits for its picture shows nothing.
    if (!sprite) return image.Color().WithAlpha(1) != Color::White;
    const bool sliced =
        image.Type() == ImageType::Sliced || (image.Type() == ImageType::Automatic && sprite->Border() != Vector4(0));
    return sliced && (image.Type() != ImageType::Filled || image.FillAmount() >= 1);
}

/// Whether a picture hides what lies under the whole of its rectangle: a panel, but not a frame, whose hole shows what
/// lies in it, or a texture that is opaque throughout, such as a camera's picture of a scene or a photograph.
bool HidesItsRectangle(const Graphic& graphic) {
    if (const auto* image = Engine::CastTo<const Image>(&graphic))
        return IsPanel(*image) && (!image->MainSprite() || image->MainSprite()->MiddleAlpha() >= Clear);
    const auto* picture = Engine::CastTo<const RawImage>(&graphic);
    return picture && picture->Texture() && picture->Texture()->IsOpaque();
}

Rect Intersection(const Rect& a, const Rect& b) {
    const Vector2 low = glm::max(a.Min(), b.Min());
    return Rect::FromCorners(low, glm::max(low, glm::min(a.Max(), b.Max())));
}

/// What cuts the drawing of an element: the rectangle of the nearest mask above it, or the screen. `rows` tells whether
/// its top and bottom count too: a list scrolls its rows out at the top and bottom of its mask, or of the screen.
Rect DrawingLimit(const Transform& element, const Canvas& canvas, bool& rows) {
    rows = true;
    for (const Transform* level = element.Parent().Get(); level; level = level->Parent().Get()) {
        if (FindRunning<ScrollRect>(*level)) rows = false;
        const auto* mask = Engine::CastTo<const RectTransform>(level);
        if (!mask || !FindRunning<RectMask>(*level)) continue;
        rows = false;
        return mask->ToScreenRect(mask->LocalRect(), canvas.EventCamera());
    }
    return Rect::FromCorners({0, 0}, Screen::Size());
}

/// What scrolling the nearest list above the element can bring into its view, or `limit` outside a list: along an axis
/// that the list scrolls, its content where that is longer than the view, else the view.
Rect ScrollReach(const Transform& element, const Canvas& canvas, const Rect& limit) {
    for (const Transform* level = element.Parent().Get(); level; level = level->Parent().Get()) {
        const ScrollRect* list = FindRunning<ScrollRect>(*level);
        if (!list || !list->Content) continue;
        const Camera* camera = canvas.EventCamera();
        const RectTransform& view = list->ViewRect();
        const Rect shown = view.ToScreenRect(view.LocalRect(), camera);
        const Rect content = list->Content->ToScreenRect(list->Content->LocalRect(), camera);
        Vector2 low = shown.Min(), high = shown.Max();
        for (int axis = 0; axis < 2; ++axis) {
            const bool scrolls = axis == 0 ? list->Horizontal : list->Vertical;
            if (scrolls && content.Size()[axis] > shown.Size()[axis]) {
                low[axis] = content.Min()[axis];
                high[axis] = content.Max()[axis];
            }
        }
        return Rect::FromCorners(low, high);
    }
    return limit;
}

/// Whether the nearest list above the element has been moved by the player.
bool IsScrolled(const Transform& element) {
    for (const Transform* level = element.Parent().Get(); level; level = level->Parent().Get()) {
        if (const ScrollRect* list = FindRunning<ScrollRect>(*level)) return list->IsMovedByPlayer();
    }
    return false;
}

/// What a panel may hide of a row or a button before it reads as cut: the edge of a picture with room around its
/// drawing, or the shadow of a bar, hides a little of many.
constexpr float HiddenShare = 0.1f;
constexpr float HiddenPixels = 8;

/// The rectangle of the label's letters in its own space, or an empty one where it draws no letters.
Rect Letters(Text& text) {
    const TextLayout& layout = text.CurrentLayout();
    const auto& characters = layout.Characters();
    Vector2 min(std::numeric_limits<float>::max()), max(std::numeric_limits<float>::lowest());
    for (int i = 0; i < layout.VisibleCharacterCount() && i < static_cast<int>(characters.size()); ++i) {
        const CharacterBox& box = characters[i];
        if ((!box.Glyph && box.ShapedCount == 0) || box.IsMarkup || box.Max.x <= box.Min.x || box.Max.y <= box.Min.y)
            continue;
        min = glm::min(min, box.Min);
        max = glm::max(max, box.Max);
    }
    if (min.x > max.x) return {};
    return Rect::FromCorners(min, max);
}

/// The letters grown by the rim that the label's outline draws round them.
Rect WithRim(const Text& text, const Rect& letters) {
    const Outline* rim = FindRunning<Outline>(text.RectTransform());
    if (letters.width <= 0 || !rim || rim->EffectColor().a <= Clear) return letters;
    const Vector2 reach = glm::abs(rim->EffectDistance());
    return Rect::FromCorners(letters.Min() - reach, letters.Max() + reach);
}

/// A rectangle of `element`'s space in the space of the sign that it stands on, the root of its canvas in the world.
Rect OnSign(const RectTransform& element, const Rect& local, const Canvas& sign) {
    const Transform& board = sign.GetTransform();
    Vector2 min(std::numeric_limits<float>::max()), max(std::numeric_limits<float>::lowest());
    for (const Vector2& corner :
         {local.Min(), local.Max(), Vector2(local.x, local.Max().y), Vector2(local.Max().x, local.y)}) {
        const Vector2 point(board.InverseTransformPoint(element.TransformPoint(Vector3(corner, 0))));
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::FromCorners(min, max);
}

/// In a sign's units: how far behind a sign its board may lie, and how far apart the faces of one board may be.
constexpr float BoardReach = 40;
constexpr float BoardFlatness = 0.5f;
/// How near a face's normal must come to the sign's to be parallel to it.
constexpr float Parallel = 0.99f;
/// A board is at least this share of its sign's width.
constexpr float LeastBoard = 0.5f;
/// In a sign's units: the rounded edge of a box, whose slope is part of the board though not parallel to it.
constexpr float Bevel = 6;
/// In a sign's units, how far behind its face a board's rounded edge may reach; and how near a face's normal must come
/// to the sign's to be a slope of that edge rather than a side.
constexpr float BevelDepth = 30;
constexpr float Sloping = 0.2f;

/// Whether a triangle, seen along the sign's normal, holds the point.
bool Holds(const Vector3 (&corners)[3], Vector2 point) {
    const auto side = [&](int a, int b) {
        const Vector2 edge = Vector2(corners[b]) - Vector2(corners[a]), to = point - Vector2(corners[a]);
        return edge.x * to.y - edge.y * to.x;
    };
    const float first = side(0, 1), second = side(1, 2), third = side(2, 0);
    return (first >= 0 && second >= 0 && third >= 0) || (first <= 0 && second <= 0 && third <= 0);
}

/// The face of the model under a sign in the world that the sign's words are painted on: the triangles nearest behind
/// the sign and parallel to it that lie across its rectangle, as a rectangle in the sign's units, and how far behind
/// the sign they lie (away from the camera). None where the model has no such face, as for words that stand free.
struct Board {
    Rect Face;
    float Depth = 0;
    std::vector<std::array<Vector2, 3>> Triangles;
    /// The rounded edges around the face, which a camera below or above the board sees as part of it.
    std::vector<std::array<Vector2, 3>> Slopes;
};

std::optional<Board> BoardBehind(const Canvas& sign) {
    const Transform& board = sign.GetTransform();
    const Ref<Transform> parent = board.Parent();
    const Ref<Renderer> renderer = parent ? parent->GetComponentInParent<Renderer>() : nullptr;
    const auto* model = Engine::CastTo<const MeshRenderer>(renderer.Get());
    const Camera* camera = sign.EventCamera();
    if (!model || !model->GetMesh() || model->GetMesh()->IsSkinned() || !camera) return std::nullopt;
    const Rect area = Engine::Need(Engine::CastTo<const RectTransform>(&board)).LocalRect();
    const float eye = board.InverseTransformPoint(camera->GetTransform().Position()).z;
    const MeshData& data = model->GetMesh()->Data();
    const Matrix4& toWorld = model->GetTransform().LocalToWorld();
    struct Face {
        float Depth;
        Vector2 Low, High;
        bool HoldsMiddle;
        std::array<Vector2, 3> Corners;
    };
    std::vector<Face> faces, slopes;
    for (size_t i = 0; i + 2 < data.Indices.size(); i += 3) {
        Vector3 corners[3];
        for (int k = 0; k < 3; ++k)
            corners[k] = board.InverseTransformPoint(Vector3(toWorld * Vector4(data.Vertices[data.Indices[i + k]], 1)));
        const Vector3 normal = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
        const float length = glm::length(normal);
        if (length <= 0 || std::abs(normal.z) < Sloping * length) continue;
        const float depth = (corners[0].z + corners[1].z + corners[2].z) / 3;
        // Behind the sign is away from the camera.
        if (depth * eye >= 0 || std::abs(depth) > BoardReach + BevelDepth) continue;
        const Vector2 low = glm::min(glm::min(Vector2(corners[0]), Vector2(corners[1])), Vector2(corners[2]));
        const Vector2 high = glm::max(glm::max(Vector2(corners[0]), Vector2(corners[1])), Vector2(corners[2]));
        if (high.x < area.x || low.x > area.Max().x || high.y < area.y || low.y > area.Max().y) continue;
        const bool isParallel = std::abs(normal.z) >= Parallel * length;
        (isParallel && std::abs(depth) <= BoardReach ? faces : slopes)
            .push_back({depth,
                        low,
                        high,
                        Holds(corners, area.Center()),
                        {Vector2(corners[0]), Vector2(corners[1]), Vector2(corners[2])}});
    }
    // The board is the nearest face behind the sign's middle, with the faces beside it in its plane; a post or a
    // frame that the sign only overlaps is not.
    const auto middle = std::ranges::find_if(faces, &Face::HoldsMiddle);
    if (middle == faces.end()) return std::nullopt;
    float nearest = middle->Depth;
    for (const Face& face : faces) {
        if (face.HoldsMiddle && std::abs(face.Depth) < std::abs(nearest)) nearest = face.Depth;
    }
    Board found;
    found.Depth = nearest;
    Vector2 low(INFINITY), high(-INFINITY);
    for (const Face& face : faces) {
        if (std::abs(face.Depth - nearest) > BoardFlatness) continue;
        low = glm::min(low, face.Low);
        high = glm::max(high, face.High);
        found.Triangles.push_back(face.Corners);
    }
    for (const Face& slope : slopes) {
        const float behind = std::abs(slope.Depth) - std::abs(nearest);
        if (behind >= 0 && behind <= BevelDepth) found.Slopes.push_back(slope.Corners);
    }
    // A post behind a signpost's arrow or a pole behind a banner is narrower than what it holds: no board.
    if (high.x - low.x < LeastBoard * area.width) return std::nullopt;
    found.Face = Rect::FromCorners(low, high);
    return found;
}

/// Whether a point of the board's plane lies on the board, rounded corners and all, or on the bevel of its edge; with
/// `slopes`, on the rounded edges around it too, seen straight on.
bool IsOnBoard(const Board& board, Vector2 point, bool slopes = false) {
    const auto holds = [&](const std::array<Vector2, 3>& triangle) {
        const Vector3 corners[3] = {Vector3(triangle[0], 0), Vector3(triangle[1], 0), Vector3(triangle[2], 0)};
        return std::ranges::any_of(std::initializer_list<Vector2>{{0, 0}, {Bevel, 0}, {-Bevel, 0}},
                                   [&](Vector2 nudge) { return Holds(corners, point + nudge); });
    };
    return std::ranges::any_of(board.Triangles, holds) || (slopes && std::ranges::any_of(board.Slopes, holds));
}

/// Where the camera sees a point of the sign's plane on a plane `depth` behind it, in the sign's units: a word that
/// stands a little in front of its board moves across it as the camera passes.
Vector2 SeenOn(const Canvas& sign, Vector2 point, float depth) {
    const Vector3 eye = sign.GetTransform().InverseTransformPoint(sign.EventCamera()->GetTransform().Position());
    return Vector2(eye) + (point - Vector2(eye)) * ((depth - eye.z) / -eye.z);
}

Rect SeenOn(const Canvas& sign, const Rect& rect, float depth) {
    const Vector2 low = SeenOn(sign, rect.Min(), depth), high = SeenOn(sign, rect.Max(), depth);
    return Rect::FromCorners(glm::min(low, high), glm::max(low, high));
}

/// Where the screen shows a rectangle of a sign's plane, or of a plane `depth` behind it, in pixels.
Rect ProjectedFrom(const Canvas& sign, const Rect& rect, float depth) {
    const Camera* camera = sign.EventCamera();
    const Transform& board = sign.GetTransform();
    Vector2 low(INFINITY), high(-INFINITY);
    for (const Vector2& corner :
         {rect.Min(), rect.Max(), Vector2(rect.x, rect.Max().y), Vector2(rect.Max().x, rect.y)}) {
        const Vector3 point = camera->WorldToScreenPoint(board.TransformPoint(Vector3(corner, depth)));
        // Behind the camera, as a sign just passed, nothing of it is drawn.
        if (point.z <= 0) return {};
        low = glm::min(low, Vector2(point));
        high = glm::max(high, Vector2(point));
    }
    return Rect::FromCorners(low, high);
}

/// Whether every letter of a word in the world, with its rim, stands on its board where the camera sees it there, from
/// side to side at its middle height; and whether the marks over and under its letters ("Ồ", "Ạ") and their tails,
/// which reach past the height that the word's letters share, stand on it too.
struct LettersOnBoard {
    bool Across = true;
    bool UpDown = true;
};

/// The middle of a list of heights.
float Median(std::vector<float> heights) {
    std::ranges::nth_element(heights, heights.begin() + static_cast<std::ptrdiff_t>(heights.size() / 2));
    return heights[heights.size() / 2];
}

/// Of a letter's font size, how far its ink may reach past the word's common height before it counts as a mark.
constexpr float MarkReach = 0.08f;

LettersOnBoard OnBoard(Text& text, const Canvas& sign, const Board& board) {
    const TextLayout& layout = text.CurrentLayout();
    const auto& characters = layout.Characters();
    const Outline* rim = FindRunning<Outline>(text.RectTransform());
    const Vector2 reach = rim && rim->EffectColor().a > Clear ? glm::abs(rim->EffectDistance()) : Vector2(0);
    const Transform& at = sign.GetTransform();
    const auto isOnBoard = [&](Vector2 corner, bool slopes = false) {
        const Vector2 onSign(at.InverseTransformPoint(text.RectTransform().TransformPoint(Vector3(corner, 0))));
        return IsOnBoard(board, SeenOn(sign, onSign, board.Depth), slopes);
    };
    std::vector<const CharacterBox*> letters;
    for (int i = 0; i < layout.VisibleCharacterCount() && i < static_cast<int>(characters.size()); ++i) {
        const CharacterBox& box = characters[i];
        if ((box.Glyph || box.ShapedCount > 0) && !box.IsMarkup && box.Max.x > box.Min.x && box.Max.y > box.Min.y)
            letters.push_back(&box);
    }
    LettersOnBoard found;
    if (letters.empty()) return found;
    std::vector<float> tops, feet;
    for (const CharacterBox* box : letters) {
        tops.push_back(box->Max.y);
        feet.push_back(box->Min.y);
    }
    const float top = Median(tops), foot = Median(feet);
    for (const CharacterBox* box : letters) {
        const float middle = (box->Min.y + box->Max.y) / 2, centre = (box->Min.x + box->Max.x) / 2;
        found.Across =
            found.Across && isOnBoard({box->Min.x - reach.x, middle}) && isOnBoard({box->Max.x + reach.x, middle});
        const float mark = MarkReach * box->FontSize;
        if (box->Max.y > top + mark) found.UpDown = found.UpDown && isOnBoard({centre, box->Max.y}, true);
        if (box->Min.y < foot - mark) found.UpDown = found.UpDown && isOnBoard({centre, box->Min.y}, true);
    }
    return found;
}

/// How many levels above a label the button that it stands on may be.
constexpr int ButtonLevels = 6;

/// Whether the element is a button, tappable now or not: a disabled one shows its face all the same.
bool IsButton(const Transform& element) {
    if (FindRunning<Brisklane::ScreenSwipeController>(element)) return false;
    return FindRunning<Selectable>(element) || FindRunning<ITappable>(element) ||
           FindRunning<IPointerClickHandler>(element);
}

/// The face of the button that a label stands on, whatever their sizes: the nearest sliced picture between the label
/// and the button, or beside one of the elements between them, that holds the label's middle. A button's caption
/// under a large picture, or a price on a card that is tapped whole, must keep on its face as a label on a pill does.
/// None where the label stands on no button.
const RectTransform* FaceOf(const RectTransform& label, const Canvas& canvas) {
    const Vector2 middle = label.ToScreenRect(label.LocalRect(), canvas.EventCamera()).Center();
    const Transform* button = nullptr;
    int levels = 0;
    for (const Transform* level = label.Parent().Get(); level && levels < ButtonLevels;
         level = level->Parent().Get(), ++levels) {
        if (IsButton(*level)) {
            button = level;
            break;
        }
    }
    if (!button) return nullptr;
    const auto faceAt = [&](const Transform& element) -> const RectTransform* {
        const auto* rect = Engine::CastTo<const RectTransform>(&element);
        const Image* image = rect ? FindRunning<Image>(element) : nullptr;
        if (!image || image->Color().a <= 0 || !image->MainSprite() || !IsPanel(*image)) return nullptr;
        return rect->ToScreenRect(rect->LocalRect(), canvas.EventCamera()).Contains(middle) ? rect : nullptr;
    };
    const Transform* level = &label;
    while (level != button) {
        const Transform* child = level;
        level = level->Parent().Get();
        if (const RectTransform* face = faceAt(*level)) return face;
        for (const Transform* beside : level->Children()) {
            if (beside == child || !beside->Owner().IsActiveInHierarchy()) continue;
            if (const RectTransform* face = faceAt(*beside)) return face;
        }
    }
    return nullptr;
}

/// The picture that frames a label: the nearest sliced one, on an element above it or beside one, that holds the
/// label's middle and is not much larger than it, such as a count's bubble or a sign's plate.
const RectTransform* FrameOf(const RectTransform& label, const Canvas& canvas) {
    Rect area = label.ToScreenRect(label.LocalRect(), canvas.EventCamera());
    const Vector2 middle = area.Center();
    // A short count, as "0", stands in a pill drawn for longer ones.
    area.width = std::max(area.width, ShortestLine * area.height);
    const bool onScreen = canvas.Mode != RenderMode::World;
    const auto frameAt = [&](const Transform& element) -> const RectTransform* {
        const auto* rect = Engine::CastTo<const RectTransform>(&element);
        const Image* image = rect ? FindRunning<Image>(element) : nullptr;
        // A pill or a plate is a sliced picture; a burst of rays or a splash behind a heading is a simple one.
        if (!image || image->Color().a <= 0 || !image->MainSprite() || !IsPanel(*image)) return nullptr;
        const Rect drawn = rect->ToScreenRect(rect->LocalRect(), canvas.EventCamera());
        if (!drawn.Contains(middle) || drawn.width * drawn.height > FrameArea * area.width * area.height ||
            drawn.width > FrameSide * area.width || drawn.height > FrameSide * area.height ||
            (onScreen && drawn.width > FrameShareOfScreen * Screen::Size().x))
            return nullptr;
        return rect;
    };
    const Transform* level = &label;
    for (int up = 0; up < FrameLevels && level->Parent(); ++up) {
        const Transform* child = level;
        level = level->Parent().Get();
        if (const RectTransform* frame = frameAt(*level)) return frame;
        for (const Transform* beside : level->Children()) {
            if (beside == child || !beside->Owner().IsActiveInHierarchy()) continue;
            if (const RectTransform* frame = frameAt(*beside)) return frame;
        }
    }
    return nullptr;
}

/// How much of a rectangle on the screen lies inside the limit and the screen, and how much of that no cover hides: as
/// shares of the whole, with the cover that hides the most.
struct Cover {
    float InLimit = 0, Seen = 0, Uncovered = 1;
    std::string Path;
};

Cover SeenOf(const Rect& area, const std::vector<std::pair<Rect, const Graphic*>>& covers, const Rect& limit) {
    const Rect screen = Rect::FromCorners({0, 0}, Screen::Size());
    int inLimit = 0, seen = 0;
    std::map<const Graphic*, int> hidden;
    for (int row = 0; row < Down; ++row) {
        for (int column = 0; column < Across; ++column) {
            const Vector2 point = area.Min() + area.Size() * Vector2((column + 0.5f) / Across, (row + 0.5f) / Down);
            if (!limit.Contains(point) || !screen.Contains(point)) continue;
            ++inLimit;
            const auto cover =
                std::ranges::find_if(covers, [&](const auto& each) { return each.first.Contains(point); });
            if (cover == covers.end())
                ++seen;
            else
                ++hidden[cover->second];
        }
    }
    Cover found;
    found.InLimit = static_cast<float>(inLimit) / (Across * Down);
    found.Seen = static_cast<float>(seen) / (Across * Down);
    found.Uncovered = inLimit > 0 ? static_cast<float>(seen) / static_cast<float>(inLimit) : 1;
    const auto most = std::ranges::max_element(hidden, {}, [](const auto& each) { return each.second; });
    if (most != hidden.end()) found.Path = most->first->GetTransform().Path();
    return found;
}

} // namespace

Sights::Sights() {
    CollectCanvasItems(_items);
}

Sight Sights::Of(Text& text) const {
    const RectTransform& element = text.RectTransform();
    const Canvas* canvas = Canvas::Of(element);
    if (!canvas) return {};
    const Canvas& root = canvas->Root();
    const Rect letters = Letters(text), rimmed = WithRim(text, letters);
    if (letters.width <= 0) return Measure(element, root, {}, true, nullptr);
    if (root.Mode != RenderMode::World) {
        Sight sight = Measure(element, root, element.ToScreenRect(rimmed, root.EventCamera()), true, nullptr);
        sight.Letters = element.ToScreenRect(letters, root.EventCamera());
        return sight;
    }

    // A word in the world is measured against a plate that frames it, else against the face of the model that it is
    // painted on, where the camera sees it there, else against its sign's rectangle: in pixels, so that a sign seen
    // edge on counts as little as it shows. The camera passes it by, so neither the screen nor what stands in front
    // of it counts.
    Sight sight;
    if (!root.EventCamera()) return sight;
    Rect ink = OnSign(element, rimmed, root), shape = OnSign(element, letters, root);
    const RectTransform* frame = FrameOf(element, root);
    const auto board = frame ? std::nullopt : BoardBehind(root);
    float depth = 0;
    if (board) {
        depth = board->Depth;
        ink = SeenOn(root, ink, depth);
        shape = SeenOn(root, shape, depth);
        sight.FramePath = root.GetTransform().Parent()->GetComponentInParent<Renderer>()->GetTransform().Path();
        sight.Frame = ProjectedFrom(root, board->Face, depth);
        const LettersOnBoard on = OnBoard(text, root, *board);
        sight.OffFrame = !on.Across;
        sight.MarksOff = !on.UpDown;
    } else {
        const RectTransform& plate = frame ? *frame : root.RectTransform();
        sight.FramePath = plate.Path();
        sight.Frame = ProjectedFrom(root, OnSign(plate, plate.LocalRect(), root), 0);
    }
    sight.Ink = ProjectedFrom(root, ink, depth);
    sight.Letters = ProjectedFrom(root, shape, depth);
    if (sight.Ink.width <= 0 || sight.Frame.width <= 0) return {};
    // Seen so nearly edge on that it shows narrower than tall, a word is not read, and the least gap before its board
    // moves it far across; up and down, that gap moves it hardly at all.
    if (sight.Ink.width < sight.Ink.height) sight.OffFrame = false;
    sight.Limit = sight.Reach = sight.Frame;
    sight.Rows = false;
    return sight;
}

Sight Sights::Of(const RectTransform& element, const Transform* apart) const {
    const Canvas* canvas = Canvas::Of(element);
    if (!canvas) return {};
    Vector2 low(INFINITY), high(-INFINITY);
    for (const Ref<Graphic>& graphic : element.GetComponentsInChildren<Graphic>()) {
        // A part that its canvas group fades out, as a tooltip waiting to pop up, draws nothing.
        if (!graphic->IsActiveAndEnabled() || graphic->Color().a <= 0 || GroupAlpha(graphic->GetTransform()) < Clear)
            continue;
        const RectTransform& part = graphic->RectTransform();
        const Rect rect = part.ToScreenRect(part.LocalRect(), canvas->Root().EventCamera());
        if (rect.width < 1 || rect.height < 1) continue;
        // A shade that a row lays over the rest of the screen, as a tutorial's, is no part of the row's drawing.
        if (IsWholeScreen(rect)) continue;
        low = glm::min(low, rect.Min());
        high = glm::max(high, rect.Max());
    }
    return Measure(element, canvas->Root(), low.x > high.x ? Rect{} : Rect::FromCorners(low, high), false, apart);
}

Sight Sights::Measure(const RectTransform& element, const Canvas& canvas, Rect ink, bool isText,
                      const Transform* apart) const {
    Sight sight;
    sight.Ink = ink;
    sight.Limit = DrawingLimit(element, canvas, sight.Rows);
    sight.Reach = ScrollReach(element, canvas, sight.Limit);
    sight.Scrolled = IsScrolled(element);
    for (const Transform* level = &element; level && !sight.Pans; level = level->Parent().Get())
        sight.Pans = FindRunning<Enterprise::HubMapUiFollowWorldObject>(*level) != nullptr;
    if (isText) {
        if (const RectTransform* frame = FrameOf(element, canvas)) {
            sight.FramePath = frame->Path();
            sight.Frame = frame->ToScreenRect(frame->LocalRect(), canvas.EventCamera());
        } else if (const RectTransform* face = FaceOf(element, canvas)) {
            sight.FacePath = face->Path();
            sight.Face = face->ToScreenRect(face->LocalRect(), canvas.EventCamera());
        }
    }
    if (ink.width <= 0 || ink.height <= 0) return sight;

    // The opaque panels drawn after the element, up to a screen's backdrop or a dialog's shade over it: over its ink,
    // or over the frame behind it, but for the parts of the widget that the frame belongs to, such as a badge on a
    // button's corner.
    const Rect screen = Rect::FromCorners({0, 0}, Screen::Size());
    const bool framed = !sight.FramePath.empty();
    const Transform* widget = framed ? FrameOf(element, canvas)->Parent().Get() : nullptr;
    std::vector<std::pair<Rect, const Graphic*>> covers, frameCovers;
    bool reached = false;
    for (const CanvasItem& item : _items) {
        if (!item.Graphic) continue;
        const Transform& at = item.Graphic->GetTransform();
        if (IsWithin(at, element)) {
            reached = true;
            continue;
        }
        if (!reached || item.Root->Mode == RenderMode::World || (apart && IsWithin(at, *apart))) continue;
        const Graphic* picture = item.Graphic;
        const float alpha = item.Alpha * picture->Color().a;
        // A texture that lets what is under it show through, as a camera's picture of characters over the screen does,
        // hides nothing and belongs to no other screen.
        const bool drawsPicture = Engine::CastTo<const Image>(picture) ||
                                  (Engine::CastTo<const RawImage>(picture) && HidesItsRectangle(*picture));
        if (!drawsPicture || alpha < Clear || !picture->IsActiveAndEnabled()) continue;
        const RectTransform& rect = picture->RectTransform();
        Rect drawn = rect.ToScreenRect(rect.LocalRect(), item.Camera);
        if (item.Clip) drawn = Intersection(drawn, *item.Clip);
        drawn = Intersection(drawn, screen);
        const bool overInk = drawn.Overlaps(ink), overFrame = framed && drawn.Overlaps(sight.Frame);
        if (drawn.width < 1 || drawn.height < 1 || !(overInk || overFrame)) continue;
        const bool whole = IsWholeScreen(drawn);
        // Of another screen's canvas, such as one sliding in over this one, only a backdrop over all of it counts.
        if (!whole && item.Root != &canvas) continue;
        // A panel within a row's edges lies on the row, as a badge or a tutorial's copy of its button does; one that
        // cuts a row reaches across an edge of it, as a header or a bar does.
        const bool onRow =
            !isText && drawn.x > ink.x && drawn.y > ink.y && drawn.Max().x < ink.Max().x && drawn.Max().y < ink.Max().y;
        if (alpha >= Opaque && (whole || HidesItsRectangle(*picture))) {
            if (overInk && !onRow) covers.emplace_back(drawn, item.Graphic);
            if (overFrame && !(widget && IsWithin(at, *widget))) frameCovers.emplace_back(drawn, item.Graphic);
        }
        if (whole) {
            sight.Shaded = true;
            break;
        }
    }

    const Cover onInk = SeenOf(ink, covers, sight.Limit);
    sight.Shown = onInk.Seen;
    sight.Covered = onInk.InLimit - onInk.Seen;
    sight.Uncovered = onInk.Uncovered;
    sight.CoverPath = onInk.Path;
    if (framed) {
        const Cover onFrame = SeenOf(sight.Frame, frameCovers, sight.Limit);
        sight.FrameUncovered = onFrame.Uncovered;
        sight.FrameCoverPath = onFrame.Path;
    }
    return sight;
}

float CutShare(const Sight& sight) {
    if (sight.Ink.height < 1 || sight.Shown <= 0 || sight.Shaded) return 0;
    // What runs out past the content's end, where no scrolling brings it, is cut as a panel cuts it.
    const float beyond = sight.Rows ? 0
                                    : std::max(0.f, sight.Reach.y - sight.Ink.y) +
                                          std::max(0.f, sight.Ink.Max().y - sight.Reach.Max().y);
    const float hidden = std::max(sight.Covered, std::min(beyond / sight.Ink.height, 1.f));
    return hidden < std::max(HiddenShare, HiddenPixels / sight.Ink.height) ? 0 : hidden;
}

} // namespace Korvalen::Playtest
