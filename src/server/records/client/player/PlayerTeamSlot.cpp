/*
 * Translates between team slots and their JSON texts. The two Create functions write one text
 * each, and the constructor reads a list of texts back, choosing by the kind in t between a
 * numbered unit slot and the single BOM. The skill index counts from 0 in memory and from 1 in the
 * text, so writer and reader must shift it in opposite directions.
 */
#include "server/records/client/player/PlayerTeamSlot.h"

#include "engine/text/Format.h"
#include "server/records/Int32Clamp.h"
#include "server/records/client/ItemRecords.h"

#include <algorithm>
#include "engine/json/RecordDefine.h"

namespace ServerData {

PlayerTeamSlot::Slot::Slot(std::int32_t id, bool autoSkill, std::int32_t skillIndex,
                           const std::vector<std::int32_t>& attachAbilityIds)
    : id_(id), autoSkill_(autoSkill), skillIndex_(skillIndex) {
  // The limit of 4 keeps the copy inside the array; with two ids the last two entries stay 0.
  std::copy_n(attachAbilityIds.begin(), std::min<std::size_t>(attachAbilityIds.size(), 4), attachAbilityIds_.begin());
}

std::string PlayerTeamSlot::SlotFormat::CreateUnitJson(std::int32_t index, std::int32_t invId, bool autoSkill,
                                                       const std::vector<std::int32_t>& attachAbilityIds,
                                                       std::int32_t skillIndex) {
  SlotFormat format;
  format.t = 1;
  format.sn = index;
  format.iid = invId;
  format.sauto = autoSkill;
  // The text has room for two attach ids: a missing one is written as 0, and ids from the third on
  // are dropped.
  format.sskills.s1 = attachAbilityIds.size() > 0 ? attachAbilityIds[0] : 0;
  format.sskills.s2 = attachAbilityIds.size() > 1 ? attachAbilityIds[1] : 0;
  // The sum is made in 64 bits because adding 1 to the highest int32 would overflow; that index is
  // written as 2147483647.
  format.exskill = pav::api::ClampToInt32(static_cast<std::int64_t>(skillIndex) + 1);
  return engine::json::ToText(format);
}

// Doubled braces in the format stand for single ones, so id 7 gives {"t":2,"sn":0,"iid":7}.
std::string PlayerTeamSlot::SlotFormat::CreateBomJson(std::int32_t invId) { return engine::text::Format(BOM_FORMAT, invId); }

PlayerTeamSlot::PlayerTeamSlot(const std::vector<std::string>& slotTexts) {
  for (const auto& text : slotTexts) {
    auto parsed = engine::json::Parse(text);
    if (!parsed.ok() || !parsed.value->is_object()) throw RecordError("a team slot text is not a JSON object");
    // A new format for each text keeps values of the previous slot from filling keys this one
    // lacks.
    SlotFormat format;
    engine::json::Read(*parsed.value, format);
    if (format.t == 2) {
      // The slot number is not used for the BOM, and a later BOM text replaces an earlier one.
      bom = format.iid;
    } else if (format.t == 1) {
      // This must come before the cast to size_t, which would turn -1 into a huge index.
      if (format.sn < 0 || format.sn >= static_cast<std::int32_t>(kSlotCount)) {
        throw RecordError("team slot number " + std::to_string(format.sn) + " lies outside 0 to 11");
      }
      // An exskill of 1 becomes index 0 and 3 becomes 2; 0 or less also gives 0, never a negative
      // index.
      slot[static_cast<std::size_t>(format.sn)] = Slot(format.iid, format.sauto, format.exskill > 0 ? format.exskill - 1 : 0,
                                                       {format.sskills.s1, format.sskills.s2});
    }
  }
}

}  // namespace ServerData

namespace ServerData {

ENGINE_JSON_DEFINE(PlayerTeamSlot::SubSkillsFormat)
ENGINE_JSON_DEFINE(PlayerTeamSlot::SlotFormat)

}  // namespace ServerData
