/*
 * Lays a collection of transports out as row records in Data and serves them to a recycling list.
 * CreateRows builds the records, GetCellView puts one into a reused view, and the view's ReloadUi
 * draws from that record, so what must outlast a view is kept in the record. Init, CreateRows and
 * ReloadData run in that order; after them CheckCurrentlyViewedRow, called every frame, finds the
 * row in the middle of the view and raises the event when it changes. An animated jump to a type
 * holds that check back until it ends.
 */
#include "ui/events/transports/TransportMetaCollectionScrollerController.h"

#include "engine/assets/Describe.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/sprites/Sprite.h"
#include "engine/core/Cast.h"
#include "engine/core/Enum.h"
#include "engine/core/Error.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "ui/toolkit/buttons/GameActionButtonPlus.h"
#include "ui/toolkit/images/AtlasImage.h"

#include <algorithm>

namespace Korvalen::Brisklane {

using RowType = TransportMetaCollectionTransportRowType;
using State = TransportMetaCollectionTransportState;

// The order matters beyond the names: GetCellView uses the value as an index into RowPrototypes,
// so Cells (0) takes the first template and Type (1) the second.
DESCRIBE_ENUM(TransportMetaCollectionTransportRowType, Cells, Type);

DESCRIBE(TransportMetaCollectionTransportCellController, Engine::Component) {
    REQUIRED(Button);
    REQUIRED(PreviewIconImage);
    REQUIRED(NoTransportImage);
    REQUIRED(UnlockedCheckmarkImage);
    REQUIRED(SelectedCheckmarkImage);
    REQUIRED(SelectedPanel);
    REQUIRED(SelectedUnlockedPanel);
    REQUIRED(RegularBackgroundImage);
    REQUIRED(RegularPressedBackgroundImage);
    REQUIRED(PremiumBackgroundImage);
    REQUIRED(PremiumPressedBackgroundImage);
}

DESCRIBE(TransportMetaCollectionTransportRowController, RecyclingCellView) {}

DESCRIBE(TransportMetaCollectionTransportCellsRowController, TransportMetaCollectionTransportRowController) {
    REQUIRED(TransportCells);
}

DESCRIBE(TransportMetaCollectionTransportTypeRowController, TransportMetaCollectionTransportRowController) {
    REQUIRED(BicycleImage);
    REQUIRED(SkateImage);
}

DESCRIBE(TransportMetaCollectionScrollerController, Engine::Component) {
    REQUIRED(ScrollList);
    REQUIRED(Viewport);
    REQUIRED(RowPrototypes);
    FIELD(ScrollerOffset);
    FIELD(ScrollDuration);
}

// The cell

void TransportMetaCollectionTransportCellController::Init(const TransportMetaCollectionTransportRowCellData& data) {
    // Stored first, because State, IsPremium and SetBackground read the config through it. Init
    // never switches SelectedPanel or SelectedUnlockedPanel off, so a cell that held another
    // transport needs SetSelected after it, as ReloadUi does.
    _data = data;
    // Named after its ride, so that the screen's elements read by what they show.
    Owner().Name = _data.Config->Id;
    // Init runs again on each reload and for each transport the cell takes over, so the former
    // click is dropped before the new one is registered.
    Button->UnregisterClick();
    Button->RegisterClick(GameAction::Preview, Payload(_data.Config));
    SetBackground(false);
    PreviewIconImage->Owner().SetActive(false);
    NoTransportImage->SetActive(false);
    // The image below is handed a bare pointer, so the cell holds the sprite in a member. Without
    // a texture there is no sprite, and the no-transport picture takes the icon's place.
    _iconSprite = _data.IconTexture ? Engine::Sprite::Create(_data.IconTexture) : nullptr;
    PreviewIconImage->SetSprite(_iconSprite.get());
    PreviewIconImage->Owner().SetActive(_iconSprite != nullptr);
    NoTransportImage->SetActive(_iconSprite == nullptr);

    const TransportMetaCollectionTransportState state = State();
    // An owned entry without an icon gets no tick, while the tick for the ridden one needs no
    // icon.
    UnlockedCheckmarkImage->SetActive(state == State::Unlocked && _data.IconTexture);
    SelectedCheckmarkImage->SetActive(state == State::Selected);
    if (state == State::Selected) SelectedUnlockedPanel->SetActive(true);
}

// Leaves exactly one of the four backgrounds on: the premium flag picks the pair and isPressed the
// one within it.
void TransportMetaCollectionTransportCellController::SetBackground(bool isPressed) {
    RegularBackgroundImage->SetActive(!IsPremium() && !isPressed);
    RegularPressedBackgroundImage->SetActive(!IsPremium() && isPressed);
    PremiumBackgroundImage->SetActive(IsPremium() && !isPressed);
    PremiumPressedBackgroundImage->SetActive(IsPremium() && isPressed);
}

void TransportMetaCollectionTransportCellController::SetSelected(bool isSelected) {
    // Two separate ideas meet here: inUse is the transport being ridden, isSelected the one being
    // previewed. Either gives the pressed background, but the preview frame wins: a ridden
    // transport that is also previewed shows SelectedPanel and not SelectedUnlockedPanel.
    const bool inUse = State() == TransportMetaCollectionTransportState::Selected;
    SetBackground(inUse || isSelected);
    SelectedUnlockedPanel->SetActive(inUse && !isSelected);
    SelectedPanel->SetActive(isSelected);
}

void TransportMetaCollectionTransportCellController::SetActive(bool active) {
    Owner().SetActive(active);
}

// The rows

void TransportMetaCollectionTransportRowController::SetData(
    std::shared_ptr<TransportMetaCollectionTransportRowData> data) {
    Data = std::move(data);
    ReloadUi();
}

void TransportMetaCollectionTransportCellsRowController::SetData(
    std::shared_ptr<TransportMetaCollectionTransportRowData> data) {
    if (TransportCells.size() > MaxTransportsPerRow)
        throw Engine::ContentError("Transport scroller row has {} transports per row. Maximum allowed is {}",
                                   TransportCells.size(), MaxTransportsPerRow);
    // The cast shares ownership with the incoming record. A header's record, or none at all, gives
    // null and is refused before the row changes anything.
    auto cells = std::dynamic_pointer_cast<TransportMetaCollectionTransportCellsRowData>(data);
    if (!cells)
        throw Engine::InvalidOperationError("Incorrect data type {}",
                                            data ? Engine::EnumName(data->RowType) : std::string("none"));
    // Set before the base call, because that call runs ReloadUi, which draws from _cellsData and
    // not from Data.
    _cellsData = std::move(cells);
    TransportMetaCollectionTransportRowController::SetData(std::move(data));
}

void TransportMetaCollectionTransportCellsRowController::ReloadUi() {
    // A refresh may come before the row has a record; it then leaves the cells as they are.
    if (!_cellsData) return;
    for (size_t i = 0; i < TransportCells.size(); ++i) {
        TransportMetaCollectionTransportCellController& cell = *TransportCells[i];
        // Cells beyond the record are switched off, so a row reused for a single transport does
        // not keep showing the other two.
        const bool present = i < _cellsData->Cells.size();
        cell.SetActive(present);
        if (!present) continue;
        const TransportMetaCollectionTransportRowCellData& data = _cellsData->Cells[i];
        cell.Init(data);
        // Compares the shared objects, not their ids, so the selected transport must be the same
        // instance that CreateRows was given. With nothing selected no cell is framed.
        cell.SetSelected(_cellsData->SelectedTransport && _cellsData->SelectedTransport == data.Config);
    }
}

void TransportMetaCollectionTransportTypeRowController::ReloadUi() {
    BicycleImage->Owner().SetActive(Data && Data->TransportType == TransportType::Bicycle);
    SkateImage->Owner().SetActive(Data && Data->TransportType == TransportType::Skate);
}

// The list

void TransportMetaCollectionScrollerController::Init() {
    Data.clear();
    // Cleared without raising the event, so the next check that finds a row in the middle reports
    // it, even if it looks like the last one.
    CurrentlyViewedRowData = nullptr;
    ScrollList->SetSource(this);
    CanCheckCurrentlyViewedRow = true;
}

void TransportMetaCollectionScrollerController::CreateRows(
    const std::vector<std::shared_ptr<TransportConfig>>& transports, const TransportIcons& icons,
    const std::shared_ptr<TransportConfig>& selectedTransport) {
    // The cells row still being filled; it enters Data only when the next row starts or the loop
    // ends. Four bicycles followed by two skates give four records: cells with 3, cells with 1, a
    // skate header, cells with 2. The input is not sorted here, so types that alternate would get
    // a header at each change.
    std::shared_ptr<TransportMetaCollectionTransportCellsRowData> open;
    for (const std::shared_ptr<TransportConfig>& transport : transports) {
        // The no-transport entry sits among the bicycles.
        const TransportType type =
            transport->TransportType == TransportType::None ? TransportType::Bicycle : transport->TransportType;
        const bool joins = open && open->TransportType == type && open->Cells.size() < 3;
        if (!joins) {
            if (open) {
                Data.push_back(open);
                // The first group gets no header, since no row is open before it. The header
                // carries the type of the group it leads, so a search by type finds it ahead of
                // its cells.
                if (open->TransportType != type) {
                    auto header = std::make_shared<TransportMetaCollectionTransportRowData>();
                    header->RowType = RowType::Type;
                    header->TransportType = type;
                    Data.push_back(std::move(header));
                }
            }
            open = std::make_shared<TransportMetaCollectionTransportCellsRowData>();
            open->TransportType = type;
            open->SelectedTransport = selectedTransport;
        }
        const auto icon = icons.find(transport->Id);
        open->Cells.push_back({transport, icon == icons.end() ? nullptr : icon->second});
    }
    if (open) Data.push_back(open);
}

void TransportMetaCollectionScrollerController::ReloadData() {
    ScrollList->ReloadData(0);
}

int TransportMetaCollectionScrollerController::GetNumberOfCells(RecyclingList&) {
    return static_cast<int>(Data.size());
}

float TransportMetaCollectionScrollerController::GetCellViewSize(RecyclingList&, int dataIndex) {
    // Must agree with the template GetCellView picks for the same index; both go by the record's
    // RowType.
    return Data.at(dataIndex)->RowType == RowType::Type ? TypeRowHeight : CellsRowHeight;
}

Ref<RecyclingCellView> TransportMetaCollectionScrollerController::GetCellView(RecyclingList& list, int dataIndex, int) {
    const std::shared_ptr<TransportMetaCollectionTransportRowData>& row = Data.at(dataIndex);
    const size_t prototype = static_cast<size_t>(row->RowType);
    if (prototype >= RowPrototypes.size())
        throw Engine::ContentError("The transport list has no row template for {}", Engine::EnumName(row->RowType));
    const auto view = list.GetCellView(RowPrototypes[prototype]).As<TransportMetaCollectionTransportRowController>();
    view->SetData(row);
    return view;
}

std::vector<Ref<TransportMetaCollectionTransportRowController>>
TransportMetaCollectionScrollerController::GetVisibleRows() const {
    std::vector<Ref<TransportMetaCollectionTransportRowController>> rows;
    const int first = ScrollList->StartDataIndex();
    // The end index is inclusive, and a negative start means there is nothing to walk.
    for (int index = first; first >= 0 && index <= ScrollList->EndDataIndex(); ++index)
        if (const auto view = ScrollList->GetCellViewAtDataIndex(index))
            rows.push_back(view.As<TransportMetaCollectionTransportRowController>());
    return rows;
}

void TransportMetaCollectionScrollerController::CheckCurrentlyViewedRow() {
    // A jump that a drag has cut short ends too.
    if (!CanCheckCurrentlyViewedRow && !ScrollList->IsTweening()) OnJumpEnded();
    // While a jump to a type runs, the rows passing through the middle are ignored, or the tabs
    // would flicker along with them.
    if (!CanCheckCurrentlyViewedRow) return;
    // Every frame while the list is open: the rows are looked at where they are, with no list of them made.
    const int first = ScrollList->StartDataIndex();
    const auto corners = Viewport->WorldCorners();
    // Corner 0 is taken as the lower edge and corner 1 as the upper one. With a middle of 300, a
    // row from 100 to 390 is the viewed one. Both bounds are inclusive, and the loop stops at the
    // first match, so of two rows that touch at the middle the earlier wins.
    const float middle = (corners[0].y + corners[1].y) / 2;
    bool anyIsVisible = false;
    std::shared_ptr<TransportMetaCollectionTransportRowData> viewed;
    for (int index = first; first >= 0 && index <= ScrollList->EndDataIndex() && !viewed; ++index) {
        const auto view = ScrollList->GetCellViewAtDataIndex(index);
        if (!view) continue;
        anyIsVisible = true;
        const auto row = view.As<TransportMetaCollectionTransportRowController>();
        const auto edges = row->RectTransform().WorldCorners();
        if (edges[0].y <= middle && edges[1].y >= middle) viewed = row->Data;
    }
    // With no view at all the last row is kept. With views but none across the middle, viewed is
    // null and is reported as such.
    if (anyIsVisible) TrySetCurrentlyViewedRowData(viewed);
}

void TransportMetaCollectionScrollerController::TrySetCurrentlyViewedRowData(
    const std::shared_ptr<TransportMetaCollectionTransportRowData>& row) {
    if (row == CurrentlyViewedRowData) return;
    CurrentlyViewedRowData = row;
    CurrentlyViewedRowChanged.Raise(row);
}

void TransportMetaCollectionScrollerController::TryScrollToFirstRowOfType(TransportType type) {
    if (ScrollList->IsTweening()) return;
    // Lands on the header, or on the first cells row for the type that leads the list. None finds
    // no row that CreateRows made, because it files that entry under Bicycle.
    const auto found = std::ranges::find(Data, type, &TransportMetaCollectionTransportRowData::TransportType);
    if (found == Data.end()) return;
    // Reported before the scroll starts, so listeners switch at once instead of when the row
    // arrives.
    TrySetCurrentlyViewedRowData(*found);
    // Lowered before the jump is requested, so that it cannot overwrite the flag that the jump's
    // end raises.
    CanCheckCurrentlyViewedRow = false;
    ScrollToCell(static_cast<int>(found - Data.begin()), ScrollDuration);
}

void TransportMetaCollectionScrollerController::ScrollToCell(int dataIndex, float seconds) {
    ScrollList->JumpToDataIndex(dataIndex, ScrollerOffset, 0, seconds, [this] { OnJumpEnded(); });
}

void TransportMetaCollectionScrollerController::TryScrollToTransportImmediately(const TransportConfig& transport) {
    if (ScrollList->IsTweening()) return;
    for (size_t index = 0; index < Data.size(); ++index) {
        const auto* cells = Engine::CastTo<const TransportMetaCollectionTransportCellsRowData>(Data[index].get());
        if (!cells) continue;
        const bool holds =
            std::ranges::any_of(cells->Cells, [&](const auto& cell) { return cell.Config->Id == transport.Id; });
        if (holds) return ScrollToCell(static_cast<int>(index), 0);
    }
}

void TransportMetaCollectionScrollerController::SelectTransportCell(const std::shared_ptr<TransportConfig>& transport) {
    // Every cells record is updated, not just those on screen, because a row scrolled in later
    // draws its frame from its own record.
    for (const auto& row : Data)
        if (auto* cells = Engine::CastTo<TransportMetaCollectionTransportCellsRowData>(row.get()))
            cells->SelectedTransport = transport;
    ReloadVisibleRows();
}

void TransportMetaCollectionScrollerController::ReloadVisibleRows() {
    for (const auto& row : GetVisibleRows()) row->ReloadUi();
}

} // namespace Korvalen::Brisklane
