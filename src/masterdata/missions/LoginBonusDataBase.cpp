/*
 * Reads the login-bonus tables from the manager's cache and narrows them down in steps: all rows,
 * those in term, those of the event category, and finally their ids. The list methods return
 * copies, which the caller may keep or change without touching the cache. With no manager or no
 * cached table, they give empty results instead of failing.
 */
#include "masterdata/missions/LoginBonusDataBase.h"

#include "engine/text/Format.h"
#include "masterdata/DataBaseManager.h"

using pav::database::DataBaseManager;

std::shared_ptr<const cLoginBonusTable> LoginBonusDataBase::Sheets() const {
  const engine::Ref<DataBaseManager> db = DataBaseManager::Instance();
  return db != nullptr ? db->LoadFromCache<cLoginBonusTable>(DataBaseManager::FILE_NAME_LOGIN_BONUS) : nullptr;
}

std::vector<cLoginBonus> LoginBonusDataBase::GetTableData() const {
  const auto sheets = Sheets();
  return sheets != nullptr ? sheets->table : std::vector<cLoginBonus>{};
}

const cLoginBonus* LoginBonusDataBase::GetTableData(int id) const {
  const auto sheets = Sheets();
  // The table stays in the manager's cache, so the row outlives this call.
  return sheets != nullptr ? sheets->GetData(id) : nullptr;
}

cLoginBonusCellList LoginBonusDataBase::GetCellData(int id) const {
  const engine::Ref<DataBaseManager> db = DataBaseManager::Instance();
  const auto cells =
      db != nullptr ? db->LoadFromCache<cLoginBonusCellTable>(DataBaseManager::FILE_NAME_LOGIN_BONUS_CELL) : nullptr;
  const cLoginBonusCellList* list = cells != nullptr ? cells->GetCellList(id) : nullptr;
  // Copies the list, so the result does not depend on `cells`, which is released on return.
  return list != nullptr ? *list : cLoginBonusCellList{};
}

std::string LoginBonusDataBase::GetTitleLogoImagePath(const std::string& name) {
  // The name "spring" gives "LoginBonus/TitleLogo/spring.png".
  return engine::text::Format("{0}TitleLogo/{1}.png", kPathRoot, name);
}

std::string LoginBonusDataBase::GetBgPath(const std::string& name) {
  return engine::text::Format("{0}Bg/{1}.png", kPathRoot, name);
}

std::string LoginBonusDataBase::GetBaseTitleLogoImagePath(int month) {
  // The month is written without padding, so 3 gives "Login_Base_Logo3.png". Its range is not
  // checked.
  return engine::text::Format("LoginBonus/TitleLogo/Login_Base_Logo{0}.png", month);
}

std::vector<cLoginBonus> LoginBonusDataBase::GetIsInTermDataTable() const {
  std::vector<cLoginBonus> out;
  for (const cLoginBonus& row : GetTableData()) {
    // The term is tested at the moment of the call, so a kept result can go out of date.
    if (row.IsInTerm()) out.push_back(row);
  }
  return out;
}

std::vector<cLoginBonus> LoginBonusDataBase::GetIsInTermEventLoginBonusDataTable() const {
  std::vector<cLoginBonus> out;
  for (const cLoginBonus& row : GetIsInTermDataTable()) {
    // An exact, case-sensitive match on the category text.
    if (row.category == "event") out.push_back(row);
  }
  return out;
}

std::vector<int> LoginBonusDataBase::GetIsInTermEventLoginBonusIds() const {
  std::vector<int> ids;
  for (const cLoginBonus& row : GetIsInTermEventLoginBonusDataTable()) ids.push_back(row.id);
  return ids;
}
