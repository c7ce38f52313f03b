#pragma once

#include <cstdint>
#include <functional>

#include "account/units/UnitCommonDataManager.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/icons/cells/cIconBase.h"
#include "ui/icons/data/UnitFeedingTotals.h"

class PlayerData;

// One experience item of the level-up popup: what is held, how many are chosen, and the add and
// maximum buttons. The chosen count lives in the material record the popup collects; the popup's
// callbacks say whether more may be added and how much experience is still missing.
class cLevelUpItemView : public engine::Cloneable<cLevelUpItemView> {
 public:
  engine::Ref<engine::GameObject> m_useNumRoot;
  engine::Ref<engine::Text> m_useNumText;
  engine::Ref<engine::Text> m_possNumText;
  engine::Ref<cIconBase> cIcon;
  engine::Ref<engine::Button> m_addButton;
  engine::Ref<engine::Button> m_maxButton;

  std::function<void()> UseNumChangeEvent;
  std::function<bool()> CanItemUseFunc;
  std::function<int64_t()> OnMaxExpFunc;

  void Setup(std::shared_ptr<UnitFeedingTotals::MaterialData> materialData, int64_t possNum, const PlayerData* playerData);
  void SetupAddButton(bool isActive);
  void SetupMaxButton(bool isActive);
  int64_t ResetUseNum();
  void OnAddUseNum(int value);
  void OnMaxUse();

  bool IsLastUse(int64_t value) const { return value >= m_possNum; }
  bool IsUseMax(int64_t value) const { return m_possNum < value; }
  static bool IsUseMin(int64_t value) { return value < 0; }

  const std::shared_ptr<UnitFeedingTotals::MaterialData>& MaterialData() const { return m_materialData; }
  int64_t PossNum() const { return m_possNum; }
  bool HasPossItem() const { return m_possNum > 0; }
  int64_t UseNum() const { return m_materialData != nullptr ? m_materialData->Num : 0; }
  void SetUseNum(int64_t value);

  void OnCloned(const engine::CloneMap& map) override {
    m_useNumRoot = map(m_useNumRoot);
    m_useNumText = map(m_useNumText);
    m_possNumText = map(m_possNumText);
    cIcon = map(cIcon);
    m_addButton = map(m_addButton);
    m_maxButton = map(m_maxButton);
  }

 private:
  std::shared_ptr<UnitFeedingTotals::MaterialData> m_materialData;
  int64_t m_possNum = 0;
};
