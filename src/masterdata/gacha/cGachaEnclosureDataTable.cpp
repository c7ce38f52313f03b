/*
 * Resolves what a gacha costs, gives and shows right now by laying the player's current step row
 * over the gacha's own fields. The getters ask CurrentStep on each call, so a new draw count takes
 * effect without any refresh. The button path and the batch size build on those resolved values.
 */
#include "masterdata/gacha/cGachaEnclosureDataTable.h"

#include <algorithm>
#include <cstdint>

#include "engine/text/Format.h"
#include "foundation/clock/ClientTime.h"
#include "masterdata/gacha/GachaDataBase.h"
#include "masterdata/tables/IMasterDataPlayer.h"
#include "masterdata/tables/cMasterDate.h"

// "gacha.s1" gives "s1"; an id without a dot is its own key.
std::string cGachaEnclosureData::StepKey() const {
  const auto dot = id.rfind('.');
  return dot == std::string::npos ? id : id.substr(dot + 1);
}

const cGachaStepupData* cGachaEnclosureData::CurrentStep() const {
  if (!IsStepupGacha()) return nullptr;
  return GachaDataBase::Instance()->FindCurrentStepData(id);
}

namespace {

// An empty step text means "not given" and yields the gacha's own.
std::string StepOr(const cGachaStepupData* step, std::string cGachaStepupData::*field, const std::string& own) {
  return step != nullptr && !(step->*field).empty() ? step->*field : own;
}

}  // namespace

std::string cGachaEnclosureData::CostType() const { return StepOr(CurrentStep(), &cGachaStepupData::cost_type, cost_type); }
std::string cGachaEnclosureData::CostName() const { return StepOr(CurrentStep(), &cGachaStepupData::cost_name, cost_name); }
std::string cGachaEnclosureData::PrizeTableId() const {
  return StepOr(CurrentStep(), &cGachaStepupData::prize_table_id, prize_table_id);
}
std::string cGachaEnclosureData::AltPrizeTableId() const {
  return StepOr(CurrentStep(), &cGachaStepupData::alt_prize_table_id, alt_prize_table_id);
}
std::string cGachaEnclosureData::ExPrizeGroupId() const {
  return StepOr(CurrentStep(), &cGachaStepupData::ex_prize_group_id, ex_prize_group_id);
}

int cGachaEnclosureData::CostNum() const {
  const cGachaStepupData* step = CurrentStep();
  // Only -1 means "not given"; a step cost of 0 does override.
  return step != nullptr && step->cost_num != -1 ? step->cost_num : cost_num;
}

std::string cGachaEnclosureData::ButtonResources() const {
  const cGachaStepupData* step = CurrentStep();
  // Unlike the other fields, an empty step button is returned as it is, which GetButtonPath turns
  // into the normal button.
  return step != nullptr ? step->button_resources : button_resources;
}

std::string cGachaEnclosureData::GetButtonPath() const {
  const std::string resources = ButtonResources();
  if (resources.empty()) return "GachaEnclosure/Common/NormalButton.prefab";
  return engine::text::Format("GachaEnclosure/Common/{0}Button.prefab", resources);
}

bool cGachaEnclosureData::IsInTerm() const {
  // The texts never change, so keeping the parse keeps the answer and logs a bad text once.
  return cMasterDate::InTerm(m_startAt, start_at, m_endAt, end_at, {"gacha_data", "term", 0, id});
}

int64_t cGachaEnclosureData::CalcMaxDrawable() const {
  if (max_batch < 2) return draw;
  const int cost = CostNum();
  if (cost <= 0) return 0;
  const int64_t held = cMasterDataPlayer::Get().PossessionCount(CostType(), CostName(), false);
  // A negative holding counts as 0, so presses cannot be negative.
  const int64_t presses = std::min<int64_t>(std::max<int64_t>(0, held) / cost, max_batch);
  int64_t draws = 0;
  // With presses not negative, the sign of draw alone decides which limit an overflow saturates
  // to.
  if (__builtin_mul_overflow(presses, draw, &draws)) return draw < 0 ? INT64_MIN : INT64_MAX;
  return draws;
}
