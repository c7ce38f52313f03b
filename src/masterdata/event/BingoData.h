#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/time/DateTime.h"
#include "masterdata/missions/cCampaignTables.h"
#include "server/records/rewards/cReward.h"

// One bingo campaign as the bingo screens read it: the campaign row, its ticket and duplicate
// point, the complete reward, the rewards of each line and the numbers of its sheet.
class BingoData {
 public:
  // Line kinds as the line rows give them.
  static constexpr int LineRow = 0;
  static constexpr int LineCol = 1;
  static constexpr int LineSlash = 2;
  static constexpr int LineBackSlash = 3;
  static constexpr int SheetLength = 6;

  // A line of the sheet: its kind and its row or column (0 for the diagonals).
  struct LineIndexer {
    int type = LineRow;
    int index = 0;
    bool operator==(const LineIndexer&) const = default;
    auto operator<=>(const LineIndexer&) const = default;
  };

  struct WalletData {
    std::string category;
    std::string name;
    int64_t num = 0;
  };

  // `lines` and `sheet` may be none: the campaign then has no line rewards or no numbers.
  BingoData(const cBingoData& row, const cBingoLineDataTable* lines, const cBingoSheetData* sheet);

  int ID() const { return m_row.id; }
  const std::string& Name() const { return m_row.name; }
  const std::string& BoxMessage() const { return m_row.box_message; }
  const WalletData& Ticket() const { return m_ticket; }
  const WalletData& Duplicate() const { return m_duplicate; }
  const std::vector<cReward>& CompleteReward() const { return m_completeReward; }
  const std::vector<int>& SheetNumbers() const { return m_sheetNumbers; }
  const std::string& StartTime() const { return m_row.start_dt; }
  const std::string& EndTime() const { return m_row.end_dt; }
  int Price() const { return m_row.price; }
  int DupliPoint() const { return m_row.dupli_point; }
  const std::map<LineIndexer, std::vector<cReward>>& LineReward() const { return m_lineRewards; }
  const std::string& Button() const { return m_row.button_resources; }
  const std::string& TitleLogo() const { return m_row.title_logo_resources; }
  const std::string& Bg() const { return m_row.bg_resources; }
  bool IsMyPageButton() const { return m_row.my_page_btn; }
  std::optional<engine::DateTime> StartDateTime() const { return m_row.StartDateTime(); }
  std::optional<engine::DateTime> EndDateTime() const { return m_row.EndDateTime(); }
  const cBingoData& Master() const { return m_row; }

  // The rewards of a line (index 0 for the diagonals); none when the campaign has no such line.
  const std::vector<cReward>* GetLineReward(int type, int index) const;

 private:
  cBingoData m_row;
  WalletData m_ticket;
  WalletData m_duplicate;
  std::vector<cReward> m_completeReward;
  std::map<LineIndexer, std::vector<cReward>> m_lineRewards;
  std::vector<int> m_sheetNumbers;
};
