#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/tasks/Routine.h"
#include "foundation/core/Singleton.h"
#include "masterdata/gacha/cGachaEnclosureDataTable.h"
#include "masterdata/gacha/cGachaPrizeDataTable.h"

// The gacha tables and the lookups over them that the rows rely on: a gacha by id, the current
// step of a step-up gacha, prize groups, stamp cards and the banner order.
class GachaDataBase : public Singleton<GachaDataBase> {
 public:
  // Loads the seven tables through the table manager's asynchronous load (cached ones at once).
  engine::Routine LoadGachaData();
  bool IsLoaded() const { return m_loaded; }

  // The gacha with this id: the first banner holding one, then that gacha.
  const cGachaEnclosureData* GetEnclosure(std::string_view gachaId) const;
  // The last step row (table order) of the gacha's series whose start is at most the player's
  // draw count plus 1; none for a normal gacha or when the player has no state for it.
  const cGachaStepupData* FindCurrentStepData(std::string_view gachaId) const;
  const cGachaDetailData* GetDetail(std::string_view enclosureId) const;
  const cGachaPrizeDataGroup* GetPrizeGroup(std::string_view id) const;
  const cGachaExtraPrizeDataGroup* GetExtraPrizeGroup(std::string_view id) const;
  const cGachaStampSheetData* GetStampSheet(int stampId, int step) const;
  // The highest sheet number among the card's sheets; none when it has no sheet.
  std::optional<int> GetStampMaxStep(int stampId) const;
  // The `reset` of the highest sheet (the last in table order among equal ones).
  bool IsStampLoop(int stampId) const;
  std::vector<const cGachaStampCellData*> GetStampCells(int stampId, int step) const;
  // Unit ids of the featured unit prizes; a name that is not a number is skipped with a log line.
  std::vector<int> GetPickupUnitIds(std::string_view prizeTableId) const;
  // Banners with a gacha the player can still draw first, then priority descending; stable.
  std::vector<const cGachaEnclosureDataGroup*> SortedEnclosures(
      const std::function<bool(const cGachaEnclosureData&)>& canDraw) const;

  // The lottery as the screens ask for it. The server-open map is filled from the gacha list
  // answer (ServerGetGachaData lives with the gacha screens, which own the request).
  engine::Routine ServerGetGachaData();
  // Rebuilds the open map from the ids of a gacha list answer.
  void SetActiveGacha(const std::vector<std::string>& gachaIds);
  const std::unordered_map<std::string, std::vector<std::string>>& ActiveGacha() const { return m_activeGacha; }
  // All groups, or only those the server lists as open; table order.
  std::vector<const cGachaEnclosureDataGroup*> GetEnclosures(bool isAll) const;
  static std::string ConvertGachaName(std::string_view gachaId);
  std::vector<const cGachaStepupData*> FindsGachaStepupData(std::string_view gachaEnclosureId) const;
  bool IsDrawable(std::string_view) const { return true; }
  const cGachaPrizeDataGroup* GetPrizeData(std::string_view id) const { return GetPrizeGroup(id); }
  const cGachaExtraPrizeDataGroup* GetExtraPrizeData(std::string_view id) const { return GetExtraPrizeGroup(id); }
  const cGachaDetailData* GetDetailData(std::string_view enclosureId) const { return GetDetail(enclosureId); }
  // The page template of a group; the step-up page follows the current step of the group's id.
  std::string GetGachaPrefabPath(const cGachaEnclosureDataGroup& group) const;
  // The draw stage template of an effect name.
  static std::string GetGachaPrefabPath(std::string_view gachaEffect);
  // Drawable groups first (no limit, or the draw count below it), then priority; stable.
  std::vector<const cGachaEnclosureDataGroup*> SortGachaBannerGachaEnclosureDataGroup(
      std::vector<const cGachaEnclosureDataGroup*> groups) const;
  std::optional<std::string> GetGachaStampSheetName(int stampId, int step) const;
  // 0 for a stamp id without sheets.
  int GetGachaStampSheetLastStep(int stampId) const { return GetStampMaxStep(stampId).value_or(0); }
  bool IsLoopGachaStampSheet(int stampId) const { return IsStampLoop(stampId); }
  std::vector<const cGachaStampCellData*> GetGachaStampCells(int stampId, int step) const {
    return GetStampCells(stampId, step);
  }

  // Replaces the tables (the load, and tests).
  void SetTables(std::shared_ptr<const cGachaEnclosureDataTable> enclosures,
                 std::shared_ptr<const cGachaStepupDataTable> steps, std::shared_ptr<const cGachaDetailDataTable> details,
                 std::shared_ptr<const cGachaPrizeDataTable> prizes,
                 std::shared_ptr<const cGachaExtraPrizeDataTable> extraPrizes,
                 std::shared_ptr<const cGachaStampSheetDataTable> stampSheets,
                 std::shared_ptr<const cGachaStampCellDataTable> stampCells);

 private:
  std::shared_ptr<const cGachaEnclosureDataTable> m_enclosureTable;
  std::shared_ptr<const cGachaStepupDataTable> m_gachaStepupTable;
  std::shared_ptr<const cGachaPrizeDataTable> m_prizeTable;
  std::shared_ptr<const cGachaExtraPrizeDataTable> m_extraTable;
  std::shared_ptr<const cGachaDetailDataTable> m_detailTable;
  std::shared_ptr<const cGachaStampSheetDataTable> m_stampSheetTable;
  std::shared_ptr<const cGachaStampCellDataTable> m_stampCellTable;
  bool m_loaded = false;
  std::unordered_map<std::string, std::vector<std::string>> m_activeGacha;

  static std::vector<const cGachaEnclosureDataGroup*> SortBanners(
      std::vector<const cGachaEnclosureDataGroup*> groups, const std::function<bool(const cGachaEnclosureData&)>& canDraw);
};
