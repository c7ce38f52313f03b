/*
 * Holds the draw state of each gacha and the progress of each stamp card. Draw states are found by
 * id in a list and created by the calls that write, while reads of an unknown gacha give 0. Limits
 * and resets come from the master data, so GetDrawCount and CanDraw may change a stored count
 * while answering. Stamp records from the server are converted one by one and replace the card
 * with the same stamp id.
 */
#include "account/states/gacha/GachaState.h"

#include <algorithm>

#include "account/states/shop/LimitReset.h"
#include "engine/core/Debug.h"
#include "foundation/clock/ClientTime.h"
#include "masterdata/gacha/GachaDataBase.h"

GachaEnclosureState* GachaState::GetEnclosureState(std::string_view id) {
  for (auto& state : enclosureStates)
    if (state.Id == id) return &state;
  return nullptr;
}

GachaEnclosureState& GachaState::GetOrCreate(const std::string& id) {
  // Appended only when created, so a merge never holds two states of one gacha.
  if (GachaEnclosureState* state = GetEnclosureState(id)) return *state;
  enclosureStates.emplace_back(id, 0, 0);
  return enclosureStates.back();
}

int GachaState::GetDrawCount(std::string_view id) {
  GachaEnclosureState* state = GetEnclosureState(id);
  return state == nullptr ? 0 : state->GetDrawCount();
}

void GachaState::AddDrawCount(const std::string& id, int count, std::optional<engine::DateTime> lastDrewAt) {
  GachaEnclosureState& state = GetOrCreate(id);
  state.LastDrewAt = lastDrewAt;
  state.ResetDrawCount();
  state.AddDrawCountRaw(count);
  // Run again because the sum may now reach the limit: for a step-up gacha with step_loops 0 and
  // execlimit_max_times 5, a count of 4 plus 1 becomes 5 and then 0.
  state.ResetDrawCount();
}

void GachaState::AddStepupLoopCount(const std::string& id, int count) {
  GachaEnclosureState& state = GetOrCreate(id);
  state.StepupLoopCount = GachaEnclosureState::Saturated(static_cast<std::int64_t>(state.StepupLoopCount) + count);
}

// Reads without creating a state; the step-up reset calls this on the account's own GachaState.
int GachaState::GetStepupLoopCount(std::string_view id) const {
  for (const auto& state : enclosureStates)
    if (state.Id == id) return state.StepupLoopCount;
  return 0;
}

bool GachaState::CanDraw(std::string_view gachaId) {
  const cGachaEnclosureData* data = GachaDataBase::Instance()->GetEnclosure(gachaId);
  if (data == nullptr) return false;
  // A limit below 1 means unlimited draws; an unknown gacha cannot be drawn at all.
  if (data->execlimit_max_times < 1) return true;
  return GetDrawCount(gachaId) < data->execlimit_max_times;
}

void GachaState::UpdateGachaStates(const GachaState& source) {
  // Taken by value because GetDrawCount may reset the count and source must stay as it is. Gachas
  // that source does not list keep their state.
  for (GachaEnclosureState incoming : source.enclosureStates) {
    GachaEnclosureState& state = GetOrCreate(incoming.Id);
    state.StepupLoopCount = incoming.StepupLoopCount;
    state.LastDrewAt = incoming.LastDrewAt;
    // Comes last because SetDrawCount runs the resets at once, and these read the draw time just
    // copied and, when this is the account's state, the loop count too.
    state.SetDrawCount(incoming.GetDrawCount());
  }
}

// An unknown stamp gets an entry on its first card without stamps, so even a lookup can add to the
// map.
GachaStampCardState& GachaState::GetStampCardState(int stampId) {
  auto it = stampCardStates.find(stampId);
  if (it == stampCardStates.end()) it = stampCardStates.emplace(stampId, GachaStampCardState{stampId, 0, 0, false}).first;
  return it->second;
}

std::optional<GachaStampCardState> GachaState::MakeGachaStampCardState(const pav::api::GachaStampRecord& record) {
  const auto stampId = LimitReset::LastPartAsInt(record.id);
  if (!stampId) return std::nullopt;
  // Steps count from 1 and cards from 0, so step 1 is card 0; the subtraction is done wide and
  // clamped so that the smallest int cannot overflow.
  GachaStampCardState card{*stampId, GachaEnclosureState::Saturated(static_cast<std::int64_t>(record.step) - 1),
                           record.cell_index, false};
  // A finished record needs no master data and keeps its last card and stamp count.
  if (!record.in_progress) {
    card.IsCompleted = true;
    return card;
  }
  const auto cells = GachaDataBase::Instance()->GetStampCells(*stampId, record.step);
  if (cells.empty()) {
    engine::Debug::LogError("gacha stamp " + record.id + ": no cells for step " + std::to_string(record.step));
    return std::nullopt;
  }
  // The card is full once the record reaches its highest cell index. The maximum is searched for,
  // so the order of the cells does not matter.
  int maxCell = cells.front()->cell_index;
  for (const auto* cell : cells) maxCell = std::max(maxCell, cell->cell_index);
  if (record.cell_index < maxCell) return card;
  const std::optional<int> lastStep = GachaDataBase::Instance()->GetStampMaxStep(*stampId);
  if (!lastStep) {
    engine::Debug::LogError("gacha stamp " + record.id + ": no sheets");
    return std::nullopt;
  }
  // Wide, so a step of the int minimum over a last step of -1 cannot overflow.
  const std::int64_t modulus = *lastStep == 0 ? record.step : *lastStep;
  // A full card moves on to the next one with no stamps, since the step number is also the index
  // of the following card. With 3 steps, a full step 2 gives 2 % 3 = 2, the third card, and a full
  // step 3 gives 0, the first again. A last step of 0 also gives card 0.
  card.CardIndex = modulus == 0 ? 0 : static_cast<int>(static_cast<std::int64_t>(record.step) % modulus);
  card.StampCount = 0;
  return card;
}

void GachaState::UpdateGachaStampRecords(const std::vector<pav::api::GachaStampRecord>& gachaStampRecords) {
  for (const auto& record : gachaStampRecords) {
    auto card = MakeGachaStampCardState(record);
    // A record that could not be converted leaves the earlier card in place; of two records for
    // one stamp the later wins.
    if (card) stampCardStates[card->StampId] = *card;
  }
}
