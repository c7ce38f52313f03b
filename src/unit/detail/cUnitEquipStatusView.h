#pragma once

#include <memory>

#include "account/possessions/EquipmentData.h"
#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "foundation/messages/eMessage.h"
#include "foundation/widgets/views/CostView.h"
#include "ui/icons/cells/cIconBase.h"
#include "ui/icons/data/cIconKeysDataEquip.h"

// The non-zero bonuses of one equipment piece.
class cUnitEquipParamsView : public engine::Cloneable<cUnitEquipParamsView> {
 public:
  engine::Ref<CostView> m_hpText;
  engine::Ref<CostView> m_attackText;
  engine::Ref<CostView> m_defenseText;
  engine::Ref<CostView> m_resistText;
  engine::Ref<CostView> m_rangeText;
  engine::Ref<CostView> m_attackSpeedText;
  engine::Ref<CostView> m_attackIntervalText;

  void Setup(const EquipmentData& equipData);

  void OnCloned(const engine::CloneMap& map) override;
};

// One equipment piece with its held count and its bonuses.
class cUnitEquipStatusView : public engine::Cloneable<cUnitEquipStatusView> {
 public:
  engine::Ref<cIconBase> m_iconBase;
  engine::Ref<engine::Text> m_nameText;
  engine::Ref<engine::Text> m_possNumText;
  engine::Ref<cUnitEquipParamsView> m_unitEquipParamsView;

  // possNumFormatText: CROSS_COUNT in the equipment dialog, POSSESS_COUNT_FORMAT in the quest popup.
  void Setup(std::shared_ptr<cIconKeysDataEquip> equipIconKeysData, eMessage possNumFormatText);

  void OnCloned(const engine::CloneMap& map) override;
};
