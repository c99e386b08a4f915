#pragma once

#include "data/collection/TransportData.h"
#include "ui/toolkit/lists/RecyclingList.h"

#include <map>
#include <memory>
#include <vector>

namespace Korvalen::Engine {
class Image;
class RectTransform;
class Sprite;
class Texture;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class AtlasImage;
class GameActionButtonPlus;

using TransportConfig = TransportMetaCollectionTransportConfig;
using TransportIcons = std::map<std::string, std::shared_ptr<Engine::Texture>, std::less<>>;

enum class TransportMetaCollectionTransportRowType { Cells, Type };

/// A row of the collection's list; one of type `Type` is a header before a group of transports.
struct TransportMetaCollectionTransportRowData {
    TransportMetaCollectionTransportRowType RowType = TransportMetaCollectionTransportRowType::Cells;
    Brisklane::TransportType TransportType{};

    virtual ~TransportMetaCollectionTransportRowData() = default;
};

struct TransportMetaCollectionTransportRowCellData {
    std::shared_ptr<TransportConfig> Config;
    /// None for the no-transport entry and for a transport without an icon.
    std::shared_ptr<Engine::Texture> IconTexture;
};

/// Up to three transports of one type, and the one that is previewed.
struct TransportMetaCollectionTransportCellsRowData : TransportMetaCollectionTransportRowData {
    std::shared_ptr<TransportConfig> SelectedTransport;
    std::vector<TransportMetaCollectionTransportRowCellData> Cells;
};

/// One transport: its icon, whether it is owned or ridden, and a frame while it is previewed. A tap previews it.
class TransportMetaCollectionTransportCellController : public Engine::Component {
public:
    Ref<GameActionButtonPlus> Button;
    Ref<Engine::Image> PreviewIconImage;
    Ref<Engine::SceneObject> NoTransportImage;
    Ref<Engine::SceneObject> UnlockedCheckmarkImage;
    Ref<Engine::SceneObject> SelectedCheckmarkImage;
    Ref<Engine::SceneObject> SelectedPanel;
    Ref<Engine::SceneObject> SelectedUnlockedPanel;
    Ref<Engine::SceneObject> RegularBackgroundImage;
    Ref<Engine::SceneObject> RegularPressedBackgroundImage;
    Ref<Engine::SceneObject> PremiumBackgroundImage;
    Ref<Engine::SceneObject> PremiumPressedBackgroundImage;

    const TransportConfig& Config() const { return *_data.Config; }
    bool IsPremium() const { return Config().IsPremium; }
    TransportMetaCollectionTransportState State() const { return Config().State; }

    void Init(const TransportMetaCollectionTransportRowCellData& data);
    void SetBackground(bool isPressed);
    void SetSelected(bool isSelected);
    void SetActive(bool active);

private:
    TransportMetaCollectionTransportRowCellData _data;
    /// Wraps the icon texture that is shown.
    std::shared_ptr<Engine::Sprite> _iconSprite;
};

/// The view of one row; what it shows comes from its record alone.
class TransportMetaCollectionTransportRowController : public RecyclingCellView {
public:
    std::shared_ptr<TransportMetaCollectionTransportRowData> Data;

    virtual void SetData(std::shared_ptr<TransportMetaCollectionTransportRowData> data);
    virtual void ReloadUi() {}
    void RefreshCellView() override { ReloadUi(); }
};

class TransportMetaCollectionTransportCellsRowController : public TransportMetaCollectionTransportRowController {
public:
    static constexpr int MaxTransportsPerRow = 3;

    std::vector<Ref<TransportMetaCollectionTransportCellController>> TransportCells;

    const TransportMetaCollectionTransportCellsRowData& CellsData() const { return *_cellsData; }

    /// Throws for a template with more than three cells, or for a header's record.
    void SetData(std::shared_ptr<TransportMetaCollectionTransportRowData> data) override;
    void ReloadUi() override;

private:
    std::shared_ptr<TransportMetaCollectionTransportCellsRowData> _cellsData;
};

class TransportMetaCollectionTransportTypeRowController : public TransportMetaCollectionTransportRowController {
public:
    Ref<AtlasImage> BicycleImage;
    Ref<AtlasImage> SkateImage;

    void ReloadUi() override;
};

/// The collection's list: transports three to a row, a header before each later type, and the row in the middle of
/// the view, which the screen matches with its tabs. It is the source of its own recycling list.
class TransportMetaCollectionScrollerController : public Engine::Component, public IRecyclingListSource {
public:
    static constexpr float CellsRowHeight = 290;
    static constexpr float TypeRowHeight = 100;

    Ref<RecyclingList> ScrollList;
    Ref<Engine::RectTransform> Viewport;
    /// By row type: cells, then header.
    std::vector<Ref<TransportMetaCollectionTransportRowController>> RowPrototypes;
    /// Where a row that is jumped to comes to rest: 0 at the top of the view, 1 at the bottom.
    float ScrollerOffset = 0;
    float ScrollDuration = 0.35f;

    std::vector<std::shared_ptr<TransportMetaCollectionTransportRowData>> Data;
    std::shared_ptr<TransportMetaCollectionTransportRowData> CurrentlyViewedRowData;
    bool CanCheckCurrentlyViewedRow = false;

    /// The row now in the middle of the view, or none.
    Event<std::shared_ptr<TransportMetaCollectionTransportRowData>> CurrentlyViewedRowChanged;

    void Init();
    /// Appends the rows of these transports, in their order.
    void CreateRows(const std::vector<std::shared_ptr<TransportConfig>>& transports, const TransportIcons& icons,
                    const std::shared_ptr<TransportConfig>& selectedTransport);
    /// Shows the rows from the top.
    void ReloadData();
    void CheckCurrentlyViewedRow();
    std::vector<Ref<TransportMetaCollectionTransportRowController>> GetVisibleRows() const;
    void TrySetCurrentlyViewedRowData(const std::shared_ptr<TransportMetaCollectionTransportRowData>& row);
    void TryScrollToFirstRowOfType(TransportType type);
    void ScrollToCell(int dataIndex, float seconds);
    /// Nothing for a transport that no row holds.
    void TryScrollToTransportImmediately(const TransportConfig& transport);
    void SelectTransportCell(const std::shared_ptr<TransportConfig>& transport);
    void ReloadVisibleRows();

    int GetNumberOfCells(RecyclingList& list) override;
    float GetCellViewSize(RecyclingList& list, int dataIndex) override;
    Ref<RecyclingCellView> GetCellView(RecyclingList& list, int dataIndex, int cellIndex) override;

private:
    void OnJumpEnded() { CanCheckCurrentlyViewedRow = true; }
};

} // namespace Korvalen::Brisklane
