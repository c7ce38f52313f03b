#include "boardgame/core/cSugorokuDataUtl.h"

#include "boardgame/core/cSugorokuContext.h"
#include "masterdata/boardgame/SugorokuDataBase.h"

const cSugorokuCellInfoData* cSugorokuDataUtl::GetInfo(const cSugorokuCellData& cell) {
  return SugorokuDataBase::Instance()->GetCellInfoData(cell.cell_category);
}

eSugorokuAbilityType cSugorokuDataUtl::GetAbility(const cSugorokuCellData* cell) {
  const cSugorokuCellInfoData* info = cell != nullptr ? GetInfo(*cell) : nullptr;
  return info != nullptr ? info->AbilityType() : eSugorokuAbilityType::None;
}

bool cSugorokuDataUtl::IsForceStop(const cSugorokuCellData& cell) {
  return cSugorokuAbilityUtl::IsForceStop(GetAbility(&cell));
}

bool cSugorokuDataUtl::IsForceStop(const cSugorokuCellData& cell, const cSugorokuContext* context) {
  const eSugorokuAbilityType ability = GetAbility(&cell);
  if (cSugorokuAbilityUtl::IsForceStop(ability)) return true;
  if (ability != eSugorokuAbilityType::Random || context == nullptr || context->RandomCellIndex() < 0) return false;
  // A choice outside the map's cells points nowhere.
  return cSugorokuAbilityUtl::IsForceStop(GetAbility(context->CellAt(context->RandomCellIndex())));
}

const std::vector<pav::api::ResourceOrder>& cSugorokuDataUtl::NoOrders() {
  static const std::vector<pav::api::ResourceOrder> none;
  return none;
}
