#pragma once

#include <string>

#include "engine/ui/Text.h"
#include "ui/icons/cells/cIconBase.h"

// The enemy list's cell: the cell with a help button for enemies that have a help window.
class EnemyListIcon : public engine::Cloneable<EnemyListIcon, cIconBase> {
 public:
  engine::Ref<engine::GameObject> m_helpButton;

  void DoSetup() override;
  void SetHelpButton(int id);
  bool IsEnableHelpWindow() const { return m_helpWindowId > 0; }
  void OpenHelpWindow();
  void OnHelpButton();

 private:
  int m_helpWindowId = 0;
};

// A shop list cell with a count label.
class ShopItemIcon : public engine::Cloneable<ShopItemIcon, cIconBase> {
 public:
  engine::Ref<engine::Text> m_itemNumText;

  void SetupItemNumText(std::int64_t itemNum);
  void ActiveItemNumText(bool isActive);
};

// The bom list's cell: the bom's name and its first ability with level.
class BomListIconBase : public engine::Cloneable<BomListIconBase, cIconBase> {
 public:
  engine::Ref<engine::Text> m_bomNameText;
  engine::Ref<engine::Text> m_abilityNameText;
  engine::Ref<engine::Text> m_abilityText;
  engine::Ref<engine::Text> m_abilityLevelText;

  void DoSetup() override;
  void Init();
};

// A cost with the held amount beside it; the shortage label shows when the held amount is short.
class CostIcon : public engine::Cloneable<CostIcon> {
 public:
  engine::Ref<cIconBase> m_iconBase;
  engine::Ref<engine::Text> m_costText;
  engine::Ref<engine::Text> m_possText;
  engine::Ref<engine::Text> m_shortagePossText;

  void Setup(std::shared_ptr<cIconKeysData> data, std::int64_t costValue, std::int64_t possValue,
             cTimelineIconPartsFadeController* partsFadeController);
  void SetupValueText(std::int64_t costValue, std::int64_t possValue);
  void OnClick();
};
