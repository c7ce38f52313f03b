/*
 * Loads the gacha tables and answers questions about banners, steps, prizes and stamp sheets.
 * LoadGachaData fetches the tables one after another and hands them over in a single SetTables
 * call, so a load that stops early changes nothing. The lookups treat a missing table as no match
 * and return pointers into the tables, which must stay held while those are used. SetActiveGacha
 * keeps a separate list of open gachas that filters GetEnclosures, and draw counts come from the
 * player data.
 */
#include "masterdata/gacha/GachaDataBase.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Debug.h"
#include "engine/text/Format.h"
#include "masterdata/DataBaseManager.h"
#include "masterdata/tables/IMasterDataPlayer.h"

using pav::database::DataBaseManager;

engine::Routine GachaDataBase::LoadGachaData() {
  auto manager = DataBaseManager::Instance();
  if (manager == nullptr) {
    engine::Debug::LogError("GachaDataBase: no table manager to load the gacha tables from");
    co_return;
  }
  // These live in the coroutine's frame, so the callbacks can fill them by reference even though
  // the routine is suspended between loads.
  std::shared_ptr<const cGachaEnclosureDataTable> enclosures;
  std::shared_ptr<const cGachaStepupDataTable> steps;
  std::shared_ptr<const cGachaDetailDataTable> details;
  std::shared_ptr<const cGachaPrizeDataTable> prizes;
  std::shared_ptr<const cGachaExtraPrizeDataTable> extraPrizes;
  std::shared_ptr<const cGachaStampSheetDataTable> sheets;
  std::shared_ptr<const cGachaStampCellDataTable> cells;
  if (manager == nullptr) co_return;  // the manager went away meanwhile
  co_yield manager->LoadAsync<cGachaEnclosureDataTable>(std::string(DataBaseManager::FILE_NAME_GACHA_ENCLOSURE_DATA),
                                                        [&](auto t) { enclosures = std::move(t); });
  if (manager == nullptr) co_return;  // the manager went away meanwhile
  co_yield manager->LoadAsync<cGachaStepupDataTable>(std::string(DataBaseManager::FILE_NAME_GACHA_STEPUP_DATA),
                                                     [&](auto t) { steps = std::move(t); });
  if (manager == nullptr) co_return;  // the manager went away meanwhile
  co_yield manager->LoadAsync<cGachaPrizeDataTable>(std::string(DataBaseManager::FILE_NAME_GACHA_PRIZE_DATA),
                                                    [&](auto t) { prizes = std::move(t); });
  if (manager == nullptr) co_return;  // the manager went away meanwhile
  co_yield manager->LoadAsync<cGachaExtraPrizeDataTable>(std::string(DataBaseManager::FILE_NAME_GACHA_EXTRA_PRIZE_DATA),
                                                         [&](auto t) { extraPrizes = std::move(t); });
  if (manager == nullptr) co_return;  // the manager went away meanwhile
  co_yield manager->LoadAsync<cGachaDetailDataTable>(std::string(DataBaseManager::FILE_NAME_GACHA_DETAIL_DATA),
                                                     [&](auto t) { details = std::move(t); });
  if (manager == nullptr) co_return;  // the manager went away meanwhile
  co_yield manager->LoadAsync<cGachaStampSheetDataTable>(std::string(DataBaseManager::FILE_NAME_GACHA_STAMP_SHEET_DATA),
                                                         [&](auto t) { sheets = std::move(t); });
  if (manager == nullptr) co_return;  // the manager went away meanwhile
  co_yield manager->LoadAsync<cGachaStampCellDataTable>(std::string(DataBaseManager::FILE_NAME_GACHA_STAMP_CELL_DATA),
                                                        [&](auto t) { cells = std::move(t); });
  // Reached only when the manager lasted through all the loads. A table that its callback did not
  // set goes in as null.
  SetTables(enclosures, steps, details, prizes, extraPrizes, sheets, cells);
}

void GachaDataBase::SetTables(std::shared_ptr<const cGachaEnclosureDataTable> enclosures,
                              std::shared_ptr<const cGachaStepupDataTable> steps,
                              std::shared_ptr<const cGachaDetailDataTable> details,
                              std::shared_ptr<const cGachaPrizeDataTable> prizes,
                              std::shared_ptr<const cGachaExtraPrizeDataTable> extraPrizes,
                              std::shared_ptr<const cGachaStampSheetDataTable> stampSheets,
                              std::shared_ptr<const cGachaStampCellDataTable> stampCells) {
  // The active list is not rebuilt here; call SetActiveGacha after new tables arrive, as it is
  // worked out from the enclosure table.
  m_enclosureTable = std::move(enclosures);
  m_gachaStepupTable = std::move(steps);
  m_detailTable = std::move(details);
  m_prizeTable = std::move(prizes);
  m_extraTable = std::move(extraPrizes);
  m_stampSheetTable = std::move(stampSheets);
  m_stampCellTable = std::move(stampCells);
  // Says that SetTables has run, not that each table is present.
  m_loaded = true;
}

const cGachaEnclosureData* GachaDataBase::GetEnclosure(std::string_view gachaId) const {
  if (m_enclosureTable == nullptr) return nullptr;
  for (const auto& group : m_enclosureTable->table) {
    for (const auto& gacha : group.enclosure) {
      // Compares the ids of the gachas inside the groups, not the id of a group.
      if (gacha.id == gachaId) return &gacha;
    }
  }
  return nullptr;
}

const cGachaStepupData* GachaDataBase::FindCurrentStepData(std::string_view gachaId) const {
  const cGachaEnclosureData* gacha = GetEnclosure(gachaId);
  if (gacha == nullptr || !gacha->IsStepupGacha() || m_gachaStepupTable == nullptr) return nullptr;
  const auto draws = cMasterDataPlayer::Get().GachaDrawCount(gachaId);
  // An unknown draw count gives no step, whereas a known count of 0 goes on and looks for the step
  // of the first draw.
  if (!draws) return nullptr;
  const cGachaStepupData* current = nullptr;
  for (const auto* step : m_gachaStepupTable->FindsStepData(gacha->StepKey())) {
    // The next draw has the number draws + 1, and the last step that starts at or before it wins.
    // With starts 1, 4 and 8, 2 draws give draw 3 and the first step; 3 draws give draw 4 and the
    // second. This relies on the steps coming in rising order of step_start.
    if (step->step_start <= *draws + 1) current = step;
  }
  return current;
}

const cGachaDetailData* GachaDataBase::GetDetail(std::string_view enclosureId) const {
  return m_detailTable ? m_detailTable->GetData(enclosureId) : nullptr;
}

const cGachaPrizeDataGroup* GachaDataBase::GetPrizeGroup(std::string_view id) const {
  if (m_prizeTable == nullptr) return nullptr;
  for (const auto& group : m_prizeTable->table) {
    if (group.id == id) return &group;
  }
  return nullptr;
}

const cGachaExtraPrizeDataGroup* GachaDataBase::GetExtraPrizeGroup(std::string_view id) const {
  if (m_extraTable == nullptr) return nullptr;
  for (const auto& group : m_extraTable->table) {
    if (group.id == id) return &group;
  }
  return nullptr;
}

const cGachaStampSheetData* GachaDataBase::GetStampSheet(int stampId, int step) const {
  if (m_stampSheetTable == nullptr) return nullptr;
  for (const auto& sheet : m_stampSheetTable->table) {
    // A sheet is identified by stamp id and step together, as one stamp can have a sheet for each
    // step.
    if (sheet.id == stampId && sheet.step == step) return &sheet;
  }
  return nullptr;
}

std::optional<int> GachaDataBase::GetStampMaxStep(int stampId) const {
  std::optional<int> best;
  if (m_stampSheetTable == nullptr) return best;
  for (const auto& sheet : m_stampSheetTable->table) {
    // The first matching sheet seeds the maximum with its own step, so no made-up start value can
    // win. Steps 1, 3, 2 give 1, 3, 3; with no matching sheet the result stays empty.
    if (sheet.id == stampId) best = std::max(best.value_or(sheet.step), sheet.step);
  }
  return best;
}

bool GachaDataBase::IsStampLoop(int stampId) const {
  const cGachaStampSheetData* highest = nullptr;
  if (m_stampSheetTable == nullptr) return false;
  for (const auto& sheet : m_stampSheetTable->table) {
    // Only the reset flag of the highest step counts. With >=, the later row wins when two sheets
    // share that step.
    if (sheet.id == stampId && (highest == nullptr || sheet.step >= highest->step)) highest = &sheet;
  }
  return highest != nullptr && highest->reset;
}

std::vector<const cGachaStampCellData*> GachaDataBase::GetStampCells(int stampId, int step) const {
  std::vector<const cGachaStampCellData*> out;
  if (m_stampCellTable == nullptr) return out;
  for (const auto& cell : m_stampCellTable->table) {
    // Cells keep their table order.
    if (cell.stamp_id == stampId && cell.step == step) out.push_back(&cell);
  }
  return out;
}

std::vector<int> GachaDataBase::GetPickupUnitIds(std::string_view prizeTableId) const {
  std::vector<int> out;
  const cGachaPrizeDataGroup* group = GetPrizeGroup(prizeTableId);
  if (group == nullptr) return out;
  for (const auto& prize : group->prizes) {
    if (!prize.pickup || prize.prize_type != "unit") continue;
    int unitId = 0;
    // from_chars works on a range and needs no closing zero, so the end is passed and later
    // compared with where parsing stopped.
    const char* end = prize.prize_name.data() + prize.prize_name.size();
    const auto [ptr, ec] = std::from_chars(prize.prize_name.data(), end, unitId);
    // The whole name must be a number that fits an int: "101a" parses as 101 but stops before the
    // end, so it is refused. A bad row is logged and skipped, and the other prizes still count.
    if (prize.prize_name.empty() || ec != std::errc() || ptr != end) {
      engine::Debug::LogError("gacha_prize_data " + group->id + ": unit prize name is not a unit id: " + prize.prize_name);
      continue;
    }
    out.push_back(unitId);
  }
  return out;
}

std::vector<const cGachaEnclosureDataGroup*> GachaDataBase::SortedEnclosures(
    const std::function<bool(const cGachaEnclosureData&)>& canDraw) const {
  // Passes true, so groups that are not active are sorted in as well.
  return SortBanners(GetEnclosures(true), canDraw);
}

std::vector<const cGachaEnclosureDataGroup*> GachaDataBase::SortBanners(
    std::vector<const cGachaEnclosureDataGroup*> groups, const std::function<bool(const cGachaEnclosureData&)>& canDraw) {
  const auto drawable = [&](const cGachaEnclosureDataGroup* g) {
    // One drawable gacha is enough for the group. An empty canDraw makes no group drawable, which
    // leaves priority alone to decide.
    return canDraw && std::any_of(g->enclosure.begin(), g->enclosure.end(), canDraw);
  };
  // Drawable groups come first, then higher priority: a drawable group of priority 1 stands before
  // an undrawable one of priority 5. Equal groups keep their incoming order. canDraw runs again
  // for each comparison, so its answers must not change during the sort.
  std::stable_sort(groups.begin(), groups.end(), [&](const auto* a, const auto* b) {
    const bool da = drawable(a);
    const bool db = drawable(b);
    if (da != db) return da;
    return a->priority > b->priority;
  });
  return groups;
}

std::vector<const cGachaEnclosureDataGroup*> GachaDataBase::SortGachaBannerGachaEnclosureDataGroup(
    std::vector<const cGachaEnclosureDataGroup*> groups) const {
  return SortBanners(std::move(groups), [](const cGachaEnclosureData& gacha) {
    // A limit below 1 means that draws are not limited.
    if (gacha.execlimit_max_times < 1) return true;
    // An unknown count is taken as 0. With a limit of 3, a gacha is drawable after 2 draws but no
    // longer after 3.
    return cMasterDataPlayer::Get().GachaDrawCount(gacha.id).value_or(0) < gacha.execlimit_max_times;
  });
}

void GachaDataBase::SetActiveGacha(const std::vector<std::string>& gachaIds) {
  // Each call replaces the former list, and without an enclosure table no gacha is active.
  m_activeGacha.clear();
  if (m_enclosureTable == nullptr) return;
  for (const auto& group : m_enclosureTable->table) {
    std::vector<std::string> open;
    for (const auto& gacha : group.enclosure) {
      const bool listed = std::find(gachaIds.begin(), gachaIds.end(), gacha.id) != gachaIds.end();
      // The second search drops repeats inside a group. The ids end up in table order, not in the
      // order of gachaIds.
      if (listed && std::find(open.begin(), open.end(), gacha.id) == open.end()) open.push_back(gacha.id);
    }
    // A group without an open gacha gets no entry, because GetEnclosures takes the mere presence
    // of the key as active.
    if (!open.empty()) m_activeGacha[group.enclosure_id] = std::move(open);
  }
}

std::vector<const cGachaEnclosureDataGroup*> GachaDataBase::GetEnclosures(bool isAll) const {
  std::vector<const cGachaEnclosureDataGroup*> out;
  if (m_enclosureTable == nullptr) return out;
  for (const auto& group : m_enclosureTable->table) {
    if (isAll || m_activeGacha.count(group.enclosure_id) != 0) out.push_back(&group);
  }
  return out;
}

std::string GachaDataBase::ConvertGachaName(std::string_view gachaId) {
  // Keeps what follows the last dot: "a.b.c" becomes "c". Without a dot the id is returned whole,
  // and a dot at the end gives an empty string.
  const auto dot = gachaId.rfind('.');
  return std::string(dot == std::string_view::npos ? gachaId : gachaId.substr(dot + 1));
}

std::vector<const cGachaStepupData*> GachaDataBase::FindsGachaStepupData(std::string_view gachaEnclosureId) const {
  if (m_gachaStepupTable == nullptr) return {};
  // The step table is searched by the short name, so an id with a dotted prefix finds the same
  // steps as one without.
  return m_gachaStepupTable->FindsStepData(ConvertGachaName(gachaEnclosureId));
}

std::string GachaDataBase::GetGachaPrefabPath(const cGachaEnclosureDataGroup& group) const {
  if (group.IsStepupGacha()) {
    const cGachaStepupData* step = FindCurrentStepData(group.id);
    // Falls back to step 1 when no current step is found, for example while the draw count is
    // unknown.
    return engine::text::Format("GachaEnclosure/GachaEnclosure_{0}/Enclosure_step{1}.prefab", group.enclosure_id,
                                step != nullptr ? step->step_no : 1);
  }
  return engine::text::Format("GachaEnclosure/GachaEnclosure_{0}/Enclosure.prefab", group.enclosure_id);
}

std::string GachaDataBase::GetGachaPrefabPath(std::string_view gachaEffect) {
  return engine::text::Format("UI/Gacha/Gacha_Stage_{0}.prefab", std::string(gachaEffect));
}

std::optional<std::string> GachaDataBase::GetGachaStampSheetName(int stampId, int step) const {
  const cGachaStampSheetData* sheet = GetStampSheet(stampId, step);
  // No value means no such sheet, which differs from a sheet whose name is empty.
  if (sheet == nullptr) return std::nullopt;
  return sheet->name;
}
