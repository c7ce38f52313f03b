#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "account/units/UnitCommonDataManager.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class PlayerData;

// One experience-item row of the level-up popup: the count chosen of one item, 0 to the count held.
class cLevelUpItemView : public engine::Cloneable<cLevelUpItemView> {
 public:
  using MaterialData = UnitCommonDataManager::MaterialData;

  // Add and max buttons are enabled only with something held and the unit below its level cap.
  void Setup(const MaterialData& material, int64_t possNum, const PlayerData* playerData);
  void ResetUseNum();
  // Applies only when the new count stays within 0 and the count held and, for a raise,
  // CanItemUseFunc allows it; then raises UseNumChangeEvent.
  void OnAddUseNum(int64_t value);
  // Adds enough pieces for the missing experience (at least one), never beyond the count held.
  void OnMaxUse();
  void SetupMaxButton(bool isActive);

  int64_t UseNum() const { return m_material.Num; }
  int64_t PossNum() const { return m_possNum; }
  const MaterialData& Material() const { return m_material; }
  // The experience of one piece of the row's item.
  int64_t ExpOfOne() const;

  engine::Ref<engine::Text> m_useNumText;
  engine::Ref<engine::Text> m_possNumText;
  engine::Ref<engine::Button> m_addButton;
  engine::Ref<engine::Button> m_subButton;
  engine::Ref<engine::Button> m_maxButton;

  std::function<void()> UseNumChangeEvent;
  std::function<bool()> CanItemUseFunc;
  std::function<int64_t()> OnMaxExpFunc;

  void OnCloned(const engine::CloneMap& map) override;

 private:
  void Redraw();

  MaterialData m_material;
  int64_t m_possNum = 0;
};
