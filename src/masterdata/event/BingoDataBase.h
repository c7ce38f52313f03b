#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "foundation/core/Singleton.h"
#include "masterdata/event/BingoData.h"
#include "masterdata/missions/cCampaignTables.h"

// The bingo campaigns: their tables, and each campaign's record built once between two loads
// and shared by everyone who asks.
class BingoDataBase : public Singleton<BingoDataBase> {
 public:
  // Replaces the three tables and forgets the built records.
  void Init();

  // The campaign's record; none when the campaign table has no row for the id.
  std::shared_ptr<const BingoData> GetBingoData(int id);
  // The first campaign in table order whose period holds now (start inclusive, end exclusive),
  // only those with the home-screen button when asked; none otherwise.
  std::shared_ptr<const BingoData> GetIsSessionBingoData(bool isMyPageOnly);
  bool IsSessionBingoData(int id) const;

  static std::string GetButtonImagePath(std::string_view name);
  static std::string GetBgPath(std::string_view name);
  static std::string GetTitleLogoImagePath(std::string_view name);

  void SetTables(std::shared_ptr<const cBingoTable> bingo, std::shared_ptr<const cBingoLineTable> lines,
                 std::shared_ptr<const cBingoSheetTable> sheets);

 private:
  std::shared_ptr<const cBingoTable> m_BingoTable;
  std::shared_ptr<const cBingoLineTable> m_LineTable;
  std::shared_ptr<const cBingoSheetTable> m_SheetTable;
  std::unordered_map<int, std::shared_ptr<const BingoData>> m_BingoDataCache;
};
