#pragma once

// The bingo card as the client keeps it: the server's card record converted to client records,
// and the card state of numbers, open cells, completion status and lines.

#include "server/records/events/BingoRows.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ServerData {

enum class eBingoLineType : int { Row = 0, Col = 1, Slash = 2, BackSlash = 3 };

struct BingoLineInfo {
  // The type is read by name ("Row", "Col", "Slash", "BackSlash"); a line of any other type is
  // logged and skipped (none).
  static std::optional<BingoLineInfo> From(const pav::api::LineStatus& status);
  static std::optional<BingoLineInfo> From(const pav::api::CompleteLine& line);

  eBingoLineType line_type = eBingoLineType::Row;
  std::int32_t index = 0;
  std::int32_t complete_status = 0;  // 0 unknown, 1 complete, 2 received
};

struct BingoInfo {
  BingoInfo() = default;
  explicit BingoInfo(const pav::api::BingoRecord& record);

  std::int32_t bingo_id = 0;
  std::vector<std::int32_t> open_indexes;
  std::optional<std::vector<BingoLineInfo>> line_statuses;  // none when the record has none
  std::int32_t complete_status = 0;                         // 0 unknown, 1 in progress, 2 complete, 3 received
};

struct LineStatus {
  LineStatus() = default;
  LineStatus(eBingoLineType type, std::int32_t index, std::int32_t complete)
      : type(type), index(index), complete(complete) {}

  eBingoLineType type = eBingoLineType::Row;
  std::int32_t index = 0;
  std::int32_t complete = 0;
};

struct BingoNumber {
  std::int32_t number = 0;
  bool isClear = false;
};

// The card's master data as far as the card state needs it: the 36 numbers in cell order.
struct BingoData {
  std::int32_t id = 0;
  std::vector<std::int32_t> SheetNumbers;
};

class SessionBingoState {
 public:
  static constexpr int kWidth = 6;

  SessionBingoState() = default;

  // sheetNumbers come from the bingo's master data.
  static SessionBingoState CreateFromRecord(const BingoData& data, const BingoInfo& info);
  static SessionBingoState CreateFromMaster(const BingoData& data);

  void Setup(const BingoData& data, const BingoInfo& info);
  void Setup(const BingoData& data);
  // Opens the listed cells (never closes one), takes the server's lines and card status. An index
  // outside the board is logged and skipped.
  void Update(const BingoInfo& info);

  // 0 / false outside the board (also for a negative row or column).
  std::int32_t Number(int row, int col) const;
  bool IsClear(int row, int col) const;

  std::optional<BingoData> data;
  std::optional<std::vector<BingoNumber>> board;
  std::int32_t complete = 0;
  std::optional<std::vector<LineStatus>> lines = std::vector<LineStatus>{};

 private:
  const BingoNumber* Cell(int row, int col) const;
  void TakeLines(const BingoInfo& info);
};

}  // namespace ServerData
