#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "battle/scene/gauges/cBarTypeExpand.h"
#include "battle/scene/utils/FlickeringObject.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Vector2.h"
#include "masterdata/unit/AttributeDataTable.h"

// The gauge a battle object carries (life, down, skill, class action): per slot a bounded value
// and its maximum, the fill drawn as the horizontal scale of a mask part, shown for a while after
// a change, with flickering bar parts and the owner's attribute on a type icon. Ticked by its owner.
class PointManagementObject : public engine::Cloneable<PointManagementObject> {
 public:
  static constexpr int NORMAL_MASK_INDEX = 0;
  static constexpr int ViewTime = 120;
  static constexpr std::array<const char*, 3> SKILL_BAR_KEYS = {
      "MainSortingGroup/Bar_Main", "MainSortingGroup/Bar_Main2", "Main2SortingGroup/Bar_Main3"};
  static constexpr std::array<const char*, 2> CLASSACTION_BAR_KEYS = {"Bar_Main", "Bar_Main2"};
  static constexpr std::array<const char*, 1> NORMAL_MASK_KEYS = {"Bar_Mask"};
  static constexpr std::array<const char*, 2> SKILL_MASK_KEYS = {"MainSortingGroup/Bar_Mask",
                                                                 "Main2SortingGroup/Bar_Mask2"};
  static constexpr const char* TypeIconName = "TypeIcon";

  // Builds a gauge from the battle's template cache (an empty object without one), hidden and
  // size-immutable, and hands it to the callback before returning it.
  static engine::Ref<PointManagementObject> Create(eBarType type,
                                                   const std::function<void(engine::Ref<PointManagementObject>)>& callback);

  void Action();

  eBarType BarType() const { return m_barType; }
  int MaxPoint() const { return GetMaxPoint(NORMAL_MASK_INDEX); }
  int Point() const { return GetPoint(NORMAL_MASK_INDEX); }
  bool IsZero() const { return GetIsZero(NORMAL_MASK_INDEX); }
  bool IsMax() const { return GetIsMax(NORMAL_MASK_INDEX); }
  int GetMaxPoint(int index) const;
  int GetPoint(int index) const;
  bool GetIsZero(int index) const { return GetPoint(index) == 0; }
  bool GetIsMax(int index) const { return GetPoint(index) >= GetMaxPoint(index); }
  int GetPercent(int index) const;
  int GetRealPercent(int index) const;
  int SlotCount() const { return static_cast<int>(m_point.size()); }

  void SetPoint(int point, bool isForce = false, int barIndex = 0);
  void SetMaxPoint(int set, int barIndex = 0);
  void MaxReset(int index = 0);
  void SetPercent(int percent, int index = 0);
  void Plus(int point, int limit = 0, int index = 0);
  void Minus(int point, int index = 0);

  void ChangeDrawState(bool state, int index = 0);
  void SetActiveBar(bool set);
  void SetPassiveDrawMode(bool set);
  void SetForceInactiveBar();
  bool IsPassiveDrawMode() const { return m_passiveDrawMode; }
  float ViewCount() const { return m_viewCount; }
  bool IsShown() const { return gameObject() != nullptr && gameObject()->activeSelf(); }

  void SetAttribute(const AttributeData* attribute);
  const AttributeData* Attribute() const { return m_attribute; }
  void SetBarPosition(engine::Vector2 pos);

  void ChangeMainBar(int index) { ChangeMainBarByIndexFlags(1 << index); }
  void ChangeMainBarByIndexFlags(int indexFlags);
  int GetUseMaskIndexFlags(int barBitFlags) const;
  void EnableMainBarFlickering(int index, bool enable);
  void EnableBarFlickeringByIndexFlags(int indexFlags, bool enable);
  static int GetMaskTypeIndex(int barType) { return barType == 2 ? 1 : 0; }
  void DrawUpdate(int maskIndex);

  const std::vector<engine::Ref<engine::GameObject>>& BarObjects() const { return m_barObjects; }
  const std::vector<engine::Ref<FlickeringObject>>& BarFlickeringObjects() const { return m_barFlickeringObjects; }
  const std::vector<engine::Ref<engine::GameObject>>& MaskObjects() const { return m_maskObjects; }
  const engine::Ref<engine::SpriteRenderer>& TypeSpriteRenderer() const { return m_typeSpriteRenderer; }

 private:
  bool HasSlot(int index) const;
  void Show(bool on);

  std::vector<int> m_maxPoint = {0};
  std::vector<int> m_point = {0};
  // Slots already reported missing: a gauge built without its template is asked for them every
  // tick, and one report each is enough.
  mutable uint32_t m_missingSlotsLogged = 0;
  const AttributeData* m_attribute = nullptr;
  float m_viewCount = 0.f;
  bool m_passiveDrawMode = false;
  engine::Ref<engine::SpriteRenderer> m_typeSpriteRenderer;
  std::vector<engine::Ref<engine::GameObject>> m_barObjects;
  std::vector<engine::Ref<FlickeringObject>> m_barFlickeringObjects;
  std::vector<engine::Ref<engine::GameObject>> m_maskObjects;
  eBarType m_barType = eBarType::None;
};
