#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Singleton.h"
#include "masterdata/missions/cLoginBonusTable.h"

// Lookups into the login-bonus sheet and cell tables, read from the table manager on every call.
class LoginBonusDataBase : public Singleton<LoginBonusDataBase> {
 public:
  static constexpr const char* kPathRoot = "LoginBonus/";

  std::vector<cLoginBonus> GetTableData() const;
  // Null when no sheet has the id.
  const cLoginBonus* GetTableData(int id) const;
  // The cell list whose first day row has the id; an empty list when there is none.
  cLoginBonusCellList GetCellData(int id) const;
  static std::string GetTitleLogoImagePath(const std::string& name);
  static std::string GetBgPath(const std::string& name);
  static std::string GetBaseTitleLogoImagePath(int month);
  std::vector<cLoginBonus> GetIsInTermDataTable() const;
  std::vector<cLoginBonus> GetIsInTermEventLoginBonusDataTable() const;
  std::vector<int> GetIsInTermEventLoginBonusIds() const;

 private:
  std::shared_ptr<const cLoginBonusTable> Sheets() const;
};
