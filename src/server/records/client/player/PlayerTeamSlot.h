#pragma once

#include "engine/json/RecordFields.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace ServerData {

// The 12 unit slots and the BOM of one team, read from a composition's slot texts.
class PlayerTeamSlot {
 public:
  static constexpr std::size_t kSlotCount = 12;

  class Slot {
   public:
    Slot() = default;
    // Keeps the first four attach ids, 0 for the rest.
    Slot(std::int32_t id, bool autoSkill, std::int32_t skillIndex, const std::vector<std::int32_t>& attachAbilityIds);
    std::int32_t Id() const { return id_; }
    bool AutoSkill() const { return autoSkill_; }
    std::int32_t SkillIndex() const { return skillIndex_; }
    const std::array<std::int32_t, 4>& AttachAbilityIds() const { return attachAbilityIds_; }

   private:
    std::int32_t id_ = 0;
    bool autoSkill_ = true;
    std::int32_t skillIndex_ = 0;
    std::array<std::int32_t, 4> attachAbilityIds_{};
  };

  struct SubSkillsFormat {
    std::int32_t s1 = 0;
    std::int32_t s2 = 0;
  };

  // The JSON text of one slot; key order t, sn, iid, sauto, sskills, exskill.
  struct SlotFormat {
    // Composite format of the BOM slot text; {0} is the instance id.
    static constexpr const char* BOM_FORMAT = R"({{"t":2,"sn":0,"iid":{0}}})";

    std::int32_t t = 0;  // 1 a unit slot, 2 the BOM slot
    std::int32_t sn = 0;
    std::int32_t iid = 0;
    bool sauto = false;
    SubSkillsFormat sskills;
    std::int32_t exskill = 0;  // 1-based

    static std::string CreateUnitJson(std::int32_t index, std::int32_t invId, bool autoSkill,
                                      const std::vector<std::int32_t>& attachAbilityIds, std::int32_t skillIndex);
    static std::string CreateBomJson(std::int32_t invId);
  };

  // 12 empty slots with auto skill on, no BOM.
  PlayerTeamSlot() = default;
  // Throws RecordError for a text that is not JSON or a unit slot number outside 0 to 11. A later
  // text for the same slot replaces an earlier one; kinds other than 1 and 2 are ignored.
  explicit PlayerTeamSlot(const std::vector<std::string>& slotTexts);

  std::array<Slot, kSlotCount> slot;
  std::int32_t bom = 0;
};

ENGINE_JSON_RECORD(PlayerTeamSlot::SubSkillsFormat, s1, s2)
ENGINE_JSON_RECORD(PlayerTeamSlot::SlotFormat, t, sn, iid, sauto, sskills, exskill)

}  // namespace ServerData
