/*
 * Holds the state of a square bingo sheet: its cells, the lines drawn through them and the rewards
 * they pay. Create builds the cells and lines, FillFromState copies the account's card into the
 * cells, and UpdateSheet then derives line success and completion. Lines refer to cells by
 * pointer, so the cell storage must not be resized once the lines exist. Ticket and point counts
 * are read from the wallet manager on request and are not stored.
 */
#include "events/bingo/BingoSheetData.h"

#include <algorithm>

#include "account/mirror/UserData.h"
#include "account/possessions/cWalletManager.h"

// The arguments have been moved from by the time Rid is made, so it reads the members. That relies
// on both names being declared before Rid in the class.
BingoWalletData::BingoWalletData(std::string category, std::string name, int count)
    : WalletCategory(std::move(category)),
      WalletName(std::move(name)),
      Count(count),
      Rid(cWalletManager::GetWalletRid(WalletCategory, WalletName)) {}

BingoWalletData::BingoWalletData(const cReward& reward)
    : WalletCategory(reward.Category()),
      WalletName(reward.Name()),
      Count(static_cast<int>(reward.Count())),
      Rid(reward.GetRid()) {}

// Entry 0 is the count held and entry 1 the limit. With a limit of 100 and a reward of 10, holding
// 95 overflows, while holding 90 fits exactly. A wallet that is not listed never overflows.
bool BingoWalletData::IsOverflowReceive() const {
  auto wallets = cWalletManager::Instance();
  if (wallets == nullptr) return false;
  const auto numbers = wallets->GetWalletNumDictionary();
  const auto it = numbers.find(Rid);
  return it != numbers.end() && it->second[1] < it->second[0] + Count;
}

// The steps of 1000 leave room to add a line index without reaching the next type.
const std::map<eBingoLineType, int>& BingoLineData::LineTypePrio() {
  static const std::map<eBingoLineType, int> prio{{eBingoLineType::Slash, 1000},
                                                  {eBingoLineType::Row, 2000},
                                                  {eBingoLineType::Col, 3000},
                                                  {eBingoLineType::BackSlash, 4000}};
  return prio;
}

// Returns whether the state changed, in either direction, so a caller looking for new lines must
// also check IsSuccess.
bool BingoLineData::UpdateSuccessByCellList() {
  const bool all = std::all_of(CellList.begin(), CellList.end(), [](const BingoCellData* cell) { return cell->IsOpen; });
  if (all == IsSuccess) return false;
  IsSuccess = all;
  return true;
}

// A lower value comes first: row 5 is 2005, column 0 is 3000 and the BackSlash diagonal 4000. An
// unlisted type goes last.
int BingoLineData::GetLineRewardPriority() const {
  const auto it = LineTypePrio().find(LineType);
  return it == LineTypePrio().end() ? INT_MAX : it->second + LineIndex;
}

namespace {

std::vector<BingoWalletData> BingoRewardsOf(const std::vector<cReward>* rewards) {
  std::vector<BingoWalletData> out;
  if (rewards != nullptr) {
    for (const cReward& reward : *rewards) out.emplace_back(reward);
  }
  return out;
}

// The server's received mark of a line: rows and columns by index, a diagonal by its type alone.
bool BingoLineReceived(eBingoLineType type, int index) {
  auto user = UserData::Instance();
  if (user == nullptr || user->BingoState == nullptr || !user->BingoState->lines) return false;
  const bool diagonal = type == eBingoLineType::Slash || type == eBingoLineType::BackSlash;
  for (const auto& status : *user->BingoState->lines) {
    // The first matching entry decides, and only status 2 counts as received.
    if (status.type == type && (diagonal || status.index == index)) return status.complete == 2;
  }
  return false;
}

}  // namespace

std::unique_ptr<BingoSheetData> BingoSheetData::Create(int length, const BingoData& data) {
  std::unique_ptr<BingoSheetData> sheet(new BingoSheetData());
  // The outer index is the column and the inner one the row. All cells are in place before the
  // first line takes pointers to them.
  sheet->CellDatas.resize(length);
  for (int c = 0; c < length; ++c) {
    for (int r = 0; r < length; ++r) sheet->CellDatas[c].emplace_back(r, c);
  }
  auto line = [&](eBingoLineType type, int index, std::vector<BingoCellData*> cells) {
    sheet->LineList.emplace_back(type, index, std::move(cells),
                                 BingoRewardsOf(data.GetLineReward(static_cast<int>(type), index)),
                                 BingoLineReceived(type, index));
  };
  // Rows, columns, Slash, BackSlash: callers may rely on this order, in which entry 0 is row 0.
  for (int r = 0; r < length; ++r) line(eBingoLineType::Row, r, BingoUtil::EnumerateRowCells(sheet->CellDatas, r));
  for (int c = 0; c < length; ++c) line(eBingoLineType::Col, c, BingoUtil::EnumerateColCells(sheet->CellDatas, c));
  line(eBingoLineType::Slash, 0, BingoUtil::EnumerateSlashCells(sheet->CellDatas));
  line(eBingoLineType::BackSlash, 0, BingoUtil::EnumerateBackSlashCells(sheet->CellDatas));
  sheet->Length = static_cast<int>(sheet->CellDatas.size());
  for (const cReward& reward : data.CompleteReward()) sheet->CompleteReward.emplace_back(reward);
  sheet->Ticket =
      std::make_unique<BingoWalletData>(data.Ticket().category, data.Ticket().name, static_cast<int>(data.Ticket().num));
  sheet->Duplication = std::make_unique<BingoWalletData>(data.Duplicate().category, data.Duplicate().name,
                                                         static_cast<int>(data.Duplicate().num));
  sheet->UpdateSheet(false);
  return sheet;
}

void BingoSheetData::FillFromState(const ServerData::SessionBingoState& state) {
  for (int c = 0; c < Length; ++c) {
    for (int r = 0; r < Length; ++r) {
      CellDatas[c][r].SetNumber(state.Number(r, c));
      CellDatas[c][r].SetIsOpen(state.IsClear(r, c));
    }
  }
  UpdateSheet(false);
  // The server's status, not the cells, decides here.
  IsCompleted = state.complete > 1;
  IsCompleteRewardReceived = state.complete == 3;
}

void BingoSheetData::UpdateSuccessLines(bool isRecordNewLines) {
  NewSuccessLines.clear();
  for (BingoLineData& line : LineList) {
    // The update has to stand first in the condition, or lines would not be refreshed when
    // recording is off. The recorded pointers lead into LineList and last until the next call
    // clears them.
    if (line.UpdateSuccessByCellList() && isRecordNewLines && line.IsSuccess) NewSuccessLines.push_back(&line);
  }
}

void BingoSheetData::UpdateSheet(bool isRecordNewLines) {
  UpdateSuccessLines(isRecordNewLines);
  // Needs the lines refreshed first.
  IsCompleted = std::all_of(LineList.begin(), LineList.end(), [](const BingoLineData& line) { return line.IsSuccess; });
}

int64_t BingoSheetData::PossessTicketCount() const {
  auto wallets = cWalletManager::Instance();
  return wallets != nullptr ? wallets->GetPossessCount(Ticket->WalletCategory, Ticket->WalletName) : 0;
}

int64_t BingoSheetData::PossessDuplicationPoint() const {
  auto wallets = cWalletManager::Instance();
  return wallets != nullptr ? wallets->GetPossessCount(Duplication->WalletCategory, Duplication->WalletName) : 0;
}

// Without a wallet manager there is no known limit, so the largest value stands for unlimited,
// whereas the held counts fall back to 0.
int64_t BingoSheetData::MaxTicketCount() const {
  auto wallets = cWalletManager::Instance();
  return wallets != nullptr ? wallets->GetMaxValueByTemplate(Ticket->WalletCategory, Ticket->WalletName) : INT64_MAX;
}

int64_t BingoSheetData::MaxDuplicationPoint() const {
  auto wallets = cWalletManager::Instance();
  return wallets != nullptr ? wallets->GetMaxValueByTemplate(Duplication->WalletCategory, Duplication->WalletName)
                            : INT64_MAX;
}
