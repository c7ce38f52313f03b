#pragma once

#include <optional>

#include "foundation/save/cSaveCodec.h"

// The equipment dialog's quest jump, kept in a local save file so it survives the battle scene
// and a restart. The empty record (slot -1) stands for no jump.
class UnitEquipTransionQuestData {
 public:
  UnitEquipTransionQuestData() = default;
  UnitEquipTransionQuestData(int questId, int unitInvId, int equipSlotId)
      : m_questId(questId), m_unitInvId(unitInvId), m_equipSlotId(equipSlotId) {}

  bool AnyTransitionUnit() const { return m_unitInvId != 0 && m_questId != 0 && m_equipSlotId != -1; }
  // The unit menu's equipment state at the unit's slot, with its detail open.
  bool CallTransition() const;

  int m_questId = 0;
  int m_unitInvId = 0;
  int m_equipSlotId = -1;
};

template <>
struct cSaveCodec<UnitEquipTransionQuestData> {
  static constexpr const char* Name = "UnitEquipTransionQuestData";
  static cSaveValue Encode(const UnitEquipTransionQuestData& r) {
    return cSaveValue::Record(Name, {cSaveCodec<int32_t>::Encode(r.m_questId), cSaveCodec<int32_t>::Encode(r.m_unitInvId),
                                     cSaveCodec<int32_t>::Encode(r.m_equipSlotId)});
  }
  static std::optional<UnitEquipTransionQuestData> Decode(const cSaveValue& v) {
    const auto* fields = v.AsRecord(Name, 3);
    if (fields == nullptr) return std::nullopt;
    const auto quest = cSaveCodec<int32_t>::Decode((*fields)[0]);
    const auto unit = cSaveCodec<int32_t>::Decode((*fields)[1]);
    const auto slot = cSaveCodec<int32_t>::Decode((*fields)[2]);
    if (!quest || !unit || !slot) return std::nullopt;
    return UnitEquipTransionQuestData(*quest, *unit, *slot);
  }
};
