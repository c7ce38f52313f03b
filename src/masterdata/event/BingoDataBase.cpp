/*
 * Joins the campaign, line and sheet tables into shared bingo records, built on first request and
 * cached by campaign id. Setting the tables, directly or through Init, drops the cache. The
 * session queries walk the campaign rows and test their running period at the time of the call.
 */
#include "masterdata/event/BingoDataBase.h"

#include "masterdata/tables/cLookupTableLoad.h"

namespace {
using pav::database::DataBaseManager;
constexpr std::string_view kFolder = "Bingo/";
}  // namespace

void BingoDataBase::Init() {
  SetTables(cLookupTableLoad::FromCache<cBingoTable>("BingoDataBase", DataBaseManager::FILE_NAME_BINGO_DATA),
            cLookupTableLoad::FromCache<cBingoLineTable>("BingoDataBase", DataBaseManager::FILE_NAME_BINGO_LINE_DATA),
            cLookupTableLoad::FromCache<cBingoSheetTable>("BingoDataBase", DataBaseManager::FILE_NAME_BINGO_SHEET_DATA));
}

void BingoDataBase::SetTables(std::shared_ptr<const cBingoTable> bingo, std::shared_ptr<const cBingoLineTable> lines,
                              std::shared_ptr<const cBingoSheetTable> sheets) {
  m_BingoTable = std::move(bingo);
  m_LineTable = std::move(lines);
  m_SheetTable = std::move(sheets);
  // Cached records hold copies of the old rows and would otherwise hide the new tables. Callers
  // still holding an old record keep it alive unchanged.
  m_BingoDataCache.clear();
}

std::shared_ptr<const BingoData> BingoDataBase::GetBingoData(int id) {
  if (const auto it = m_BingoDataCache.find(id); it != m_BingoDataCache.end()) return it->second;
  const cBingoData* row = m_BingoTable == nullptr ? nullptr : m_BingoTable->GetData(id);
  // A miss is not cached, so an unknown id is looked up again on the next call.
  if (row == nullptr) return nullptr;
  // Lines are found by the row's table_id, which several campaigns may share, but the sheet by the
  // campaign id itself. Either may be absent without stopping the build.
  const cBingoLineDataTable* lines = m_LineTable == nullptr ? nullptr : m_LineTable->GetLineDataTable(row->table_id);
  const cBingoSheetData* sheet = m_SheetTable == nullptr ? nullptr : m_SheetTable->GetData(id);
  auto data = std::make_shared<const BingoData>(*row, lines, sheet);
  m_BingoDataCache.emplace(id, data);
  return data;
}

std::shared_ptr<const BingoData> BingoDataBase::GetIsSessionBingoData(bool isMyPageOnly) {
  if (m_BingoTable == nullptr) return nullptr;
  for (const auto& row : m_BingoTable->table) {
    // The period is tested before the button flag, so rows without the button are still evaluated.
    if (row.IsRunning() && (!isMyPageOnly || row.my_page_btn)) return GetBingoData(row.id);
  }
  return nullptr;
}

// Reads the row directly and builds no record.
bool BingoDataBase::IsSessionBingoData(int id) const {
  const cBingoData* row = m_BingoTable == nullptr ? nullptr : m_BingoTable->GetData(id);
  return row != nullptr && row->IsRunning();
}

std::string BingoDataBase::GetButtonImagePath(std::string_view name) {
  return std::string(kFolder) + "UI/" + std::string(name) + ".png";
}
std::string BingoDataBase::GetBgPath(std::string_view name) {
  return std::string(kFolder) + "Bg/" + std::string(name) + ".png";
}
std::string BingoDataBase::GetTitleLogoImagePath(std::string_view name) {
  return std::string(kFolder) + "TitleLogo/" + std::string(name) + ".png";
}
