/*
 * Turns number tags in a text into gaps and lays images or panels over them. The text is kept with
 * its tags and parsed again whenever the vertices become dirty. Parsing writes a <quad> for each
 * tag it can serve, notes the element in `_inlines` and registers `PositionInlines`, which runs
 * before rendering, when the layout can tell where each gap lies. `PopulateMesh` meanwhile keeps
 * the gaps themselves from being drawn.
 */
#include "ui/toolkit/text/RichText.h"

#include "engine/assets/Describe.h"
#include "engine/canvas/Canvas.h"
#include "engine/core/text/Parse.h"

namespace Korvalen::Brisklane {

namespace {

// An index of -1 means no tag or no number in it, and `HasIndex` turns it down.
struct Tag {
    int Index = -1;
    size_t Length = 0;
};

/// The number between `open` and `close` at the very start of the text.
Tag ReadTag(std::string_view text, std::string_view open, std::string_view close) {
    const size_t end = text.starts_with(open) ? text.find(close) : std::string_view::npos;
    if (end == std::string_view::npos) return {};
    // For "[[0]]" the closing brackets are found at 3, so the index is 0 and the length 3 + 2 = 5.
    return {Engine::TryParseInt(text.substr(open.size(), end - open.size())).value_or(-1), end + close.size()};
}

template <class T>
bool HasIndex(const std::vector<T>& list, int index) {
    return index >= 0 && index < std::ssize(list);
}

} // namespace

DESCRIBE(RichText::SpriteInfo) {
    REQUIRED(Sprite);
    FIELD(Offset);
    FIELD(Scale);
    type.Shorthand({"Sprite", "Scale", "Offset"});
}

DESCRIBE(RichText::PanelInfo) {
    REQUIRED(Panel);
    FIELD(Offset);
    FIELD(Scale);
    type.Shorthand({"Panel", "Scale", "Offset"});
}

DESCRIBE(RichText, Engine::Text) {
    FIELD(ParseImages);
    FIELD(ParsePanels);
    FIELD(SpritesInfo);
    FIELD(PanelsInfo);
    FIELD(ImageComponents);
    type.AfterRead([](RichText& text, const Engine::Node& node, Engine::LoadContext&) {
        // A list given in content is kept as it is, even an empty one.
        if (node.Has("ImageComponents")) return;
        for (const Engine::Transform* child : text.GetTransform().Children()) {
            if (const auto image = child->GetComponent<AtlasImage>()) text.ImageComponents.push_back(image);
        }
    });
}

void RichText::SetContent(std::string_view text) {
    const bool wasPlain = IsPlain();
    SetPlain(false);
    // Plain text leaves `_unformatedText` empty, so an empty text set after it would look
    // unchanged. `wasPlain` refreshes the label in that case.
    if (Assign(_unformatedText, text) || wasPlain) SetAllDirty();
}

void RichText::SetPlainContent(const Engine::OutsideText& text) {
    _unformatedText.clear();
    // Parsing an empty text drops the placed elements and, with `ParseImages` on, disables the
    // images.
    ParseText("");
    Text::SetPlainContent(text);
}

void RichText::SetSpriteInfo(int index, Vector2 offset, std::optional<float> scale) {
    if (!HasIndex(SpritesInfo, index)) return;
    SpritesInfo[index].Offset = offset;
    if (scale) SpritesInfo[index].Scale = *scale;
    SetVerticesDirty();
}

void RichText::SetVerticesDirty() {
    Text::SetVerticesDirty();
    // Parsing and setting the shown text may mark the vertices dirty again. The flag makes such a
    // nested call return here instead of parsing without end.
    if (IsPlain() || std::exchange(_isParsing, true)) return;
    // An inactive label shows its raw text, because parsing would switch on images and panels.
    SetShownText(IsActiveAndEnabled() ? ParseText(_unformatedText) : _unformatedText);
    _isParsing = false;
}

void RichText::PopulateMesh(Engine::UiMesh& mesh) {
    Text::PopulateMesh(mesh);
    for (const Inline& placed : _inlines) {
        // A character has four vertices. Moving the last three onto the first leaves the quad no
        // area: for character 5, vertices 21 to 23 become copies of 20. Characters beyond the mesh
        // are skipped.
        const int first = 4 * CurrentLayout().CharacterAtByte(placed.ByteOffset);
        if (first < mesh.VertexCount()) std::fill_n(mesh.Vertices.begin() + first + 1, 3, mesh.Vertices[first]);
    }
}

void RichText::OnDeactivated() {
    Text::OnDeactivated();
    for (const Ref<AtlasImage>& image : ImageComponents) {
        if (image) image->SetEnabled(false);
    }
}

std::string RichText::ParseText(std::string_view text) {
    _inlines.clear();
    _usedImages = 0;
    std::string shown;
    while (!text.empty()) {
        Tag tag = ReadTag(text, "[[", "]]");
        std::optional<Inline> placed = TakePanel(tag.Index);
        if (!placed) {
            tag = ReadTag(text, "[", "]");
            placed = TakeIcon(tag.Index);
        }
        if (placed) {
            // The place counts in the shown text, not in the raw one. With "[0] [1]" and an aspect
            // of 1.5, the first tag becomes the 17 bytes of "<quad width=1.5/>", so the second
            // icon stands at byte 18.
            placed->ByteOffset = static_cast<int>(shown.size());
            shown += fmt::format("<quad width={}/>", placed->Aspect);
            _inlines.push_back(*placed);
        } else {
            shown += text.front();
        }
        // Where no tag is served, one byte is copied and reading goes on at the next, which also
        // carries longer UTF-8 characters over whole.
        text.remove_prefix(placed ? tag.Length : 1);
    }

    for (size_t index = 0; ParseImages && index < ImageComponents.size(); ++index) {
        if (ImageComponents[index]) ImageComponents[index]->SetEnabled(index < _usedImages);
    }
    Event<>& beforeRender = Engine::Canvas::BeforeRender();
    // A label can be parsed several times before it is drawn, and must still be registered just
    // once.
    if (!_inlines.empty() && !beforeRender.Contains(this, &RichText::PositionInlines))
        beforeRender.Add(this, &RichText::PositionInlines);
    return shown;
}

std::optional<RichText::Inline> RichText::TakeIcon(int index) {
    // Each icon uses up one image, in order. With two images, a third icon finds none and gets no
    // gap.
    if (!ParseImages || !HasIndex(SpritesInfo, index) || _usedImages >= ImageComponents.size() ||
        !ImageComponents[_usedImages])
        return {};
    AtlasImage& image = *ImageComponents[_usedImages];
    const SpriteInfo& info = SpritesInfo[index];
    image.SetSpriteAndMaterialWithSprite(info.Sprite);
    if (!image.Sprite()) return {};
    // Counted only once the image has its sprite, so that a failed icon leaves the image to the
    // next tag.
    ++_usedImages;
    return Inline{&image.RectTransform(), info.Sprite->Size().x / info.Sprite->Size().y, info.Offset, info.Scale};
}

std::optional<RichText::Inline> RichText::TakePanel(int index) const {
    if (!ParsePanels || !HasIndex(PanelsInfo, index) || !PanelsInfo[index].Panel) return {};
    const PanelInfo& info = PanelsInfo[index];
    info.Panel->Owner().SetActive(true);
    return Inline{info.Panel, info.Panel->Width() / info.Panel->Height(), info.Offset, info.Scale};
}

void RichText::PositionInlines() {
    // The label may still get another size from its layout, which parses it again.
    Engine::Canvas::ForceUpdate();
    // Removed after the forced update, not before: a parse during that update finds the
    // registration still there and adds no second one.
    Engine::Canvas::BeforeRender().RemoveAll(this);
    if (!IsActiveAndEnabled()) return;

    const Engine::TextLayout& layout = CurrentLayout();
    // Walks a copy, since changing an element might set off another parse, which clears
    // `_inlines`.
    for (const Inline& placed : std::vector(_inlines)) {
        Engine::RectTransform& element = *placed.Element;
        const int character = layout.CharacterAtByte(placed.ByteOffset);
        const bool isVisible = character < layout.VisibleCharacterCount();
        // An element whose character was cut off is scaled to nothing.
        element.SetLocalScale(Vector3(isVisible ? 1 : 0));
        if (!isVisible) continue;

        const Engine::CharacterBox& room = layout.Characters()[character];
        // With an aspect of 2, a font size of 40.5 and a scale of 1, the element measures 80 by
        // 40.
        const Vector2 size = Vector2(placed.Aspect, 1) * (layout.FontSizeUsed() - 0.5f) * placed.Scale;
        // Anchored at the label's pivot, so that the position below counts from there.
        element.SetAnchors(RectTransform().Pivot(), RectTransform().Pivot());
        element.SetSize(size);
        element.SetShownAnchoredPosition((room.Min + room.Max) / 2.0f + size * placed.Offset);
    }
}

} // namespace Korvalen::Brisklane
