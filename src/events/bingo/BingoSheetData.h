#pragma once

#include <climits>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/rx/Disposable.h"
#include "masterdata/event/BingoData.h"
#include "server/records/events/SessionBingoState.h"
#include "server/records/rewards/cReward.h"

using eBingoLineType = ServerData::eBingoLineType;

class BingoPage;
class cIconKeysData;
class CoroutineRunner;
class MessageData;
class WindowMessagePopup;
class WindowPageRewardItemViewBase;
enum class eRewardItemViewPopupWindowType : int;

// One wallet amount of a bingo: a cost or a reward.
class BingoWalletData {
 public:
  BingoWalletData(std::string category, std::string name, int count);
  explicit BingoWalletData(const cReward& reward);

  std::string WalletCategory;
  std::string WalletName;
  int Count = 0;
  std::string Rid;

  // Whether receiving it would pass the possession's cap; false for a possession the wallet does not know.
  bool IsOverflowReceive() const;
};

// One cell: its place, its printed number and whether it is open. Index = row x 6 + column.
class BingoCellData {
 public:
  BingoCellData(int rowIndex, int colIndex) : RowIndex(rowIndex), ColIndex(colIndex) {}
  int RowIndex = 0;
  int ColIndex = 0;
  int Number = 0;
  bool IsOpen = false;
  int Index() const { return RowIndex * BingoData::SheetLength + ColIndex; }
  void SetIsOpen(bool isOpen) { IsOpen = isOpen; }
  void SetNumber(int number) { Number = number; }
};

// A line of six cells with its reward.
class BingoLineData {
 public:
  static const std::map<eBingoLineType, int>& LineTypePrio();

  BingoLineData(eBingoLineType lineType, int lineIndex, std::vector<BingoCellData*> cellList,
                std::vector<BingoWalletData> reward, bool isRewardReceived)
      : LineType(lineType),
        LineIndex(lineIndex),
        CellList(std::move(cellList)),
        Reward(std::move(reward)),
        IsRewardReceived(isRewardReceived) {}

  eBingoLineType LineType = eBingoLineType::Row;
  int LineIndex = 0;
  std::vector<BingoCellData*> CellList;  // owned by the sheet
  std::vector<BingoWalletData> Reward;
  bool IsSuccess = false;
  bool IsRewardReceived = false;

  // True when IsSuccess changed.
  bool UpdateSuccessByCellList();
  // Slash 1000, rows 2000.., columns 3000.., BackSlash 4000: the order line rewards are received in.
  int GetLineRewardPriority() const;
  void SetIsSuccess(bool isSuccess) { IsSuccess = isSuccess; }
  void SetIsRewardReceived(bool isRewardReceived) { IsRewardReceived = isRewardReceived; }
};

// The cells of a line on a [column][row] array, in line order.
class BingoUtil {
 public:
  using IconCounts = std::vector<std::pair<std::shared_ptr<cIconKeysData>, int64_t>>;
  static constexpr int RewardPopupSortingOrder = 630;
  static constexpr int EndPeriodPopupOrder = 1050;

  // Asks the server for the player's cards, keeps the campaign's card (a fresh one when the
  // player has none) and opens the page; nothing for no campaign.
  static void OpenPage(std::shared_ptr<const BingoData> bingo, int orderInLayer,
                       std::function<void(engine::Ref<BingoPage>)> callback = nullptr);
  static void OpenEndPeriodPopup(std::function<void(engine::Ref<WindowMessagePopup>)> callback);
  static std::shared_ptr<CoroutineRunner> OpenMultiRewardsItemViewPopup(
      const IconCounts& icons, const MessageData& message,
      std::function<void(engine::Ref<WindowPageRewardItemViewBase>)> onCreated, eRewardItemViewPopupWindowType windowType);
  // The detail view that suits a long-pressed reward icon.
  static void OpenIconDialog(const std::shared_ptr<cIconKeysData>& icon);

  // While the primary pointer button is held, the animator runs at the fast lottery speed; the
  // default speed comes back on release and when the subscription ends.
  static engine::rx::Disposable RegisterFastShiftAnimation(engine::Ref<engine::Animator> animator);

  template <class Cell>
  using Cells = std::vector<std::vector<Cell>>;

  template <class Cell>
  static std::vector<Cell*> EnumerateRowCells(Cells<Cell>& cells, int rowIndex) {
    std::vector<Cell*> out;
    for (std::size_t c = 0; c < cells.size(); ++c) out.push_back(&cells[c][rowIndex]);
    return out;
  }
  template <class Cell>
  static std::vector<Cell*> EnumerateColCells(Cells<Cell>& cells, int colIndex) {
    std::vector<Cell*> out;
    for (auto& cell : cells[colIndex]) out.push_back(&cell);
    return out;
  }
  // From the bottom-left cell to the top-right one.
  template <class Cell>
  static std::vector<Cell*> EnumerateSlashCells(Cells<Cell>& cells) {
    std::vector<Cell*> out;
    const std::size_t length = cells.size();
    for (std::size_t i = 0; i < length; ++i) out.push_back(&cells[i][length - 1 - i]);
    return out;
  }
  // From the top-left cell to the bottom-right one.
  template <class Cell>
  static std::vector<Cell*> EnumerateBackSlashCells(Cells<Cell>& cells) {
    std::vector<Cell*> out;
    for (std::size_t i = 0; i < cells.size(); ++i) out.push_back(&cells[i][i]);
    return out;
  }
};

// The sheet the bingo page shows: 6 x 6 cells, the 14 lines and the complete reward.
class BingoSheetData {
 public:
  // Cells closed and numbered 0; lines with their rewards and the received marks of the bingo state.
  static std::unique_ptr<BingoSheetData> Create(int length, const BingoData& data);

  int Length = 0;
  BingoUtil::Cells<BingoCellData> CellDatas;  // [column][row]
  std::vector<BingoLineData> LineList;
  std::vector<BingoWalletData> CompleteReward;
  bool IsCompleted = false;
  std::unique_ptr<BingoWalletData> Ticket;
  std::unique_ptr<BingoWalletData> Duplication;
  bool IsCompleteRewardReceived = false;
  std::vector<BingoLineData*> NewSuccessLines;

  BingoCellData& GetCell(int index) { return CellDatas[index % Length][index / Length]; }
  // Numbers and open cells from the server's state, then its completion status.
  void FillFromState(const ServerData::SessionBingoState& state);
  void UpdateSheet(bool isRecordNewLines);
  void UpdateSuccessLines(bool isRecordNewLines);
  void SetIsCompleted(bool completed) { IsCompleted = completed; }
  void SetIsCompleteRewardReceived(bool received) { IsCompleteRewardReceived = received; }

  int64_t PossessTicketCount() const;
  int64_t PossessDuplicationPoint() const;
  int64_t MaxTicketCount() const;
  int64_t MaxDuplicationPoint() const;

 private:
  BingoSheetData() = default;
};
