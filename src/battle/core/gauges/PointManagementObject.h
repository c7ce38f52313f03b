#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "battle/core/gauges/FlickeringObject.h"
#include "battle/core/gauges/cBarTypeExpand.h"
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
  static constexpr std::array<const char*, 3> SKILL_BAR_KEYS = {"MainSortingGroup/Bar_Main", "MainSortingGroup/Bar_Main2",
                                                                "Main2SortingGroup/Bar_Main3"};
  static constexpr std::array<const char*, 2> CLASSACTION_BAR_KEYS = {"Bar_Main", "Bar_Main2"};
  static constexpr std::array<const char*, 1> NORMAL_MASK_KEYS = {"Bar_Mask"};
  static constexpr std::array<const char*, 2> SKILL_MASK_KEYS = {"MainSortingGroup/Bar_Mask", "Main2SortingGroup/Bar_Mask2"};
  static constexpr const char* TypeIconName = "TypeIcon";

  // Builds a gauge from the battle's template cache (an empty object without one), hidden and
  // size-immutable, and hands it to the callback before returning it.
  static engine::Ref<PointManagementObject> Create(eBarType type,
                                                   const std::function<void(engine::Ref<PointManagementObject>)>& callback);

  // The gauge's per-tick step: the usual case, nothing shown, stays inline.
  void Action() {
    if (!(m_viewCount <= 0.f)) StepViewTime();
  }

  // Kept on a gauge's owner: the key of the gauge bound to it while that gauge's view count is 0
  // (its step then does nothing), no key otherwise. The bound gauge writes it whenever its count
  // changes, so the owner's step reads no gauge while none shows. A copy starts unbound.
  class QuietMirror {
   public:
    QuietMirror() = default;
    QuietMirror(const QuietMirror&) {}
    QuietMirror& operator=(const QuietMirror&) {
      m_key = kNone;
      return *this;
    }

   private:
    friend class PointManagementObject;
    // No handle has this key: a registered object's serial is never 0.
    static constexpr uint64_t kNone = 0;
    uint64_t m_key = kNone;
  };
  // Action for the gauge behind the handle, passed over while the mirror holds the handle's key.
  // A gauge stepped binds itself to the mirror (a registered owner's), so that its later counts
  // reach it; a handle assigned anew is stepped by reading its gauge until then.
  static void StepMirrored(const engine::Ref<PointManagementObject>& gauge, QuietMirror& mirror,
                           const engine::Object& owner) {
    if (gauge.key() == mirror.m_key) return;
    if (PointManagementObject* stepped = gauge.get()) stepped->StepForMirror(mirror, owner);
  }
  ~PointManagementObject() override;

  eBarType BarType() const { return m_barType; }
  int MaxPoint() const { return GetMaxPoint(NORMAL_MASK_INDEX); }
  int Point() const { return GetPoint(NORMAL_MASK_INDEX); }
  bool IsZero() const { return GetIsZero(NORMAL_MASK_INDEX); }
  bool IsMax() const { return GetIsMax(NORMAL_MASK_INDEX); }
  int GetMaxPoint(int index) const { return HasSlot(index) ? m_maxPoint[static_cast<std::size_t>(index)] : 0; }
  int GetPoint(int index) const { return HasSlot(index) ? m_point[static_cast<std::size_t>(index)] : 0; }
  bool GetIsZero(int index) const { return GetPoint(index) == 0; }
  bool GetIsMax(int index) const { return GetPoint(index) >= GetMaxPoint(index); }
  int GetPercent(int index) const;
  int GetRealPercent(int index) const;
  int SlotCount() const { return static_cast<int>(m_slotCount); }

  void SetPoint(int point, bool isForce = false, int barIndex = 0);
  // Set each tick from the owner's stats, which mostly leave it as it was.
  void SetMaxPoint(int set, int barIndex = 0) {
    const int slot = GetMaskTypeIndex(barIndex);
    if (!HasSlot(slot) || m_maxPoint[static_cast<std::size_t>(slot)] == set) return;
    ChangeMaxPoint(set, barIndex);
  }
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
  // Asks for the points and the view count; the gauge is not line aligned, so their own addresses
  // are asked for. Changes nothing.
  void PrefetchPoints() const {
    __builtin_prefetch(&m_maxPoint);
    __builtin_prefetch(&m_viewCount);
  }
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

  std::span<const engine::Ref<engine::GameObject>> BarObjects() const { return {m_barObjects.data(), m_barCount}; }
  std::span<const engine::Ref<FlickeringObject>> BarFlickeringObjects() const {
    return {m_barFlickeringObjects.data(), m_barCount};
  }
  std::span<const engine::Ref<engine::GameObject>> MaskObjects() const { return {m_maskObjects.data(), m_maskCount}; }
  const engine::Ref<engine::SpriteRenderer>& TypeSpriteRenderer() const { return m_typeSpriteRenderer; }

 private:
  // A slot reported once is answered here: a gauge without its template is asked for it each tick.
  bool HasSlot(int index) const {
    return (index >= 0 && static_cast<std::size_t>(index) < m_slotCount) ||
           ((m_missingSlotsLogged & MissingSlotBit(index)) == 0 && ReportMissingSlot(index));
  }
  // The bit of a slot in the reported set; every slot out of 0..30 shares the last one.
  static uint32_t MissingSlotBit(int index) { return index >= 0 && index < 31 ? 1u << index : 1u << 31; }
  // Logs a slot this gauge lacks and marks it reported; answers false.
  bool ReportMissingSlot(int index) const;
  void ChangeMaxPoint(int set, int barIndex);
  void StepViewTime();
  void Show(bool on);
  // Every change of the view count goes through here: the bound mirror is written when the
  // count comes to 0 or leaves it (only this gauge ever writes its own key there).
  void SetViewCount(float count) {
    const bool wasQuiet = m_viewCount <= 0.f;
    m_viewCount = count;
    // The count is asked first: mostly it stays quiet or shown, and the mirror's line is not read.
    if (wasQuiet != (count <= 0.f) && m_mirror.mirror != nullptr) WriteMirror();
  }
  // Action for a gauge its owner's mirror did not pass over.
  void StepForMirror(QuietMirror& mirror, const engine::Object& owner);
  void BindMirror(QuietMirror& mirror, const engine::Object& owner);
  void WriteMirror();
  // Clears the bound mirror when it still holds this gauge's key.
  void UnbindMirror();

  // Held inline, not each on the heap: a gauge has at most three bars and two masks, and every
  // battle object reads its points each tick.
  static constexpr std::size_t MaxBars = std::max(SKILL_BAR_KEYS.size(), CLASSACTION_BAR_KEYS.size());
  static constexpr std::size_t MaxSlots = std::max(NORMAL_MASK_KEYS.size(), SKILL_MASK_KEYS.size());
  std::array<int, MaxSlots> m_maxPoint{};
  std::array<int, MaxSlots> m_point{};
  // A gauge without its template still has the one slot.
  std::size_t m_slotCount = 1;
  // Beside the points: every change of a point reads it.
  std::size_t m_maskCount = 0;
  // Slots already reported missing: a gauge built without its template is asked for them every
  // tick, and one report each is enough.
  mutable uint32_t m_missingSlotsLogged = 0;
  float m_viewCount = 0.f;
  const AttributeData* m_attribute = nullptr;
  bool m_passiveDrawMode = false;
  engine::Ref<engine::SpriteRenderer> m_typeSpriteRenderer;
  std::array<engine::Ref<engine::GameObject>, MaxBars> m_barObjects;
  std::array<engine::Ref<FlickeringObject>, MaxBars> m_barFlickeringObjects;
  std::size_t m_barCount = 0;
  std::array<engine::Ref<engine::GameObject>, MaxSlots> m_maskObjects;
  eBarType m_barType = eBarType::None;
  // The mirror this gauge writes, on its owner: written only while the owner's handle resolves,
  // since the owner may be gone before the gauge. A copy of the gauge is bound to none.
  struct MirrorLink {
    MirrorLink() = default;
    MirrorLink(const MirrorLink&) {}
    MirrorLink& operator=(const MirrorLink&) { return *this; }
    engine::Ref<const engine::Object> owner;
    QuietMirror* mirror = nullptr;
  };
  MirrorLink m_mirror;
};
