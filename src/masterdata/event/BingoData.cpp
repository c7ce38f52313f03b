/*
 * Gathers a campaign row, its line rewards and its sheet numbers into one record that keeps its
 * own copies, so the source tables need not outlive it.
 */
#include "masterdata/event/BingoData.h"

BingoData::BingoData(const cBingoData& row, const cBingoLineDataTable* lines, const cBingoSheetData* sheet)
    : m_row(row),
      m_ticket{row.price_category, row.price_name, row.price},
      m_duplicate{row.dupli_category, row.dupli_name, row.dupli_point},
      m_completeReward(row.rewards.Rewards()) {
  if (lines != nullptr) {
    for (int type : {LineRow, LineCol, LineSlash, LineBackSlash}) {
      // Rows and columns have indexes 0 to 5, the diagonals only 0; a table line outside these is
      // never asked for.
      const int count = (type == LineRow || type == LineCol) ? SheetLength : 1;
      for (int index = 0; index < count; ++index) {
        // A missing line gets no map entry, which GetLineReward reports as null.
        if (const cBingoLine* line = lines->GetLineData(type, index))
          m_lineRewards[LineIndexer{type, index}] = line->reward.Rewards();
      }
    }
  }
  if (sheet != nullptr) m_sheetNumbers = sheet->sheet_num_list;
}

const std::vector<cReward>* BingoData::GetLineReward(int type, int index) const {
  const auto it = m_lineRewards.find(LineIndexer{type, index});
  return it == m_lineRewards.end() ? nullptr : &it->second;
}
