/*
 * Turns the server's card record into a board of numbered cells with open flags, a card status and
 * a list of lines. A BingoInfo built from a record has already dropped lines of unrecognised type;
 * Setup then builds the board from the sheet numbers, and Update changes that board in place. Open
 * cells accumulate across updates, while status and lines are replaced by the newest record. Setup
 * has to run before Update, because without a board each open index is logged and dropped.
 */
#include "server/records/events/SessionBingoState.h"

#include "engine/core/Debug.h"

#include <algorithm>

namespace ServerData {
namespace {

// The match is exact and case-sensitive, so "row" is as unknown as any other text.
std::optional<eBingoLineType> ParseLineType(const std::string& text) {
  if (text == "Row") return eBingoLineType::Row;
  if (text == "Col") return eBingoLineType::Col;
  if (text == "Slash") return eBingoLineType::Slash;
  if (text == "BackSlash") return eBingoLineType::BackSlash;
  engine::Debug::LogWarning("bingo: a line of unknown type \"" + text + "\" is skipped");
  return std::nullopt;
}

}  // namespace

std::optional<BingoLineInfo> BingoLineInfo::From(const pav::api::LineStatus& status) {
  auto type = ParseLineType(status.line_type);
  if (!type) return std::nullopt;
  return BingoLineInfo{*type, status.line_index, status.LineStatusIs()};
}

// A CompleteLine is stored with status 0, the unknown value, not 1 for complete.
std::optional<BingoLineInfo> BingoLineInfo::From(const pav::api::CompleteLine& line) {
  auto type = ParseLineType(line.line_type);
  if (!type) return std::nullopt;
  return BingoLineInfo{*type, line.line_index, 0};
}

// Absent open_indexes become an empty list, while absent line_statuses stay unset so that
// TakeLines can tell the two cases apart.
BingoInfo::BingoInfo(const pav::api::BingoRecord& record)
    : bingo_id(record.bingo_id),
      open_indexes(record.open_indexes.value_or(std::vector<std::int32_t>{})),
      complete_status(record.BingoStatusIs()) {
  if (record.line_statuses) {
    // Created before the loop, so a record whose lines are all skipped still gives a present,
    // empty list.
    line_statuses.emplace();
    for (const auto& s : *record.line_statuses) {
      if (auto line = BingoLineInfo::From(s)) line_statuses->push_back(*line);
    }
  }
}

SessionBingoState SessionBingoState::CreateFromRecord(const BingoData& data, const BingoInfo& info) {
  SessionBingoState state;
  state.Setup(data, info);
  return state;
}

SessionBingoState SessionBingoState::CreateFromMaster(const BingoData& data) {
  SessionBingoState state;
  state.Setup(data);
  return state;
}

// A number's position in SheetNumbers is its cell index: open_indexes {15} opens the sixteenth
// number. Indexes beyond the sheet match no position and are ignored without a log, unlike in
// Update.
void SessionBingoState::Setup(const BingoData& bingo, const BingoInfo& info) {
  data = bingo;
  board.emplace();
  for (std::size_t i = 0; i < bingo.SheetNumbers.size(); ++i) {
    const bool open = std::find(info.open_indexes.begin(), info.open_indexes.end(), static_cast<std::int32_t>(i)) !=
                      info.open_indexes.end();
    board->push_back(BingoNumber{bingo.SheetNumbers[i], open});
  }
  complete = info.complete_status;
  TakeLines(info);
}

void SessionBingoState::Setup(const BingoData& bingo) {
  data = bingo;
  board.emplace();
  for (auto number : bingo.SheetNumbers) board->push_back(BingoNumber{number, false});
  complete = 0;
  // A fresh card has a present, empty list; none is kept for a record that came without lines.
  lines = std::vector<LineStatus>{};
}

void SessionBingoState::Update(const BingoInfo& info) {
  for (auto index : info.open_indexes) {
    // The board is tested first, since size() may not be called through an unset optional. With 36
    // cells, 35 is the last index accepted.
    if (!board || index < 0 || static_cast<std::size_t>(index) >= board->size()) {
      engine::Debug::LogError("bingo: open cell index " + std::to_string(index) + " is outside the card; skipped");
      continue;
    }
    (*board)[static_cast<std::size_t>(index)].isClear = true;
  }
  // The server's record is the whole card state: its status replaces ours with the lines.
  complete = info.complete_status;
  TakeLines(info);
}

const BingoNumber* SessionBingoState::Cell(int row, int col) const {
  if (!board || row < 0 || col < 0) return nullptr;
  // Computed in 64 bits so that a large row cannot overflow before the size check; row 2, column 3
  // gives 2 * 6 + 3 = 15.
  const std::int64_t index = static_cast<std::int64_t>(row) * kWidth + col;
  if (index >= static_cast<std::int64_t>(board->size())) return nullptr;
  return &(*board)[static_cast<std::size_t>(index)];
}

std::int32_t SessionBingoState::Number(int row, int col) const {
  const auto* cell = Cell(row, col);
  return cell ? cell->number : 0;
}

bool SessionBingoState::IsClear(int row, int col) const {
  const auto* cell = Cell(row, col);
  return cell && cell->isClear;
}

void SessionBingoState::TakeLines(const BingoInfo& info) {
  if (!info.line_statuses) {
    lines.reset();
    return;
  }
  lines.emplace();
  for (const auto& l : *info.line_statuses) lines->emplace_back(l.line_type, l.index, l.complete_status);
}

}  // namespace ServerData
