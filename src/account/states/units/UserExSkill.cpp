/*
 * Answers questions about a unit's skills by joining the owned units in UserData, the unit card's
 * skill ids and the rows of SkillDataBase. One zero-based index ties these together: it picks the
 * card's skill id, the unit's Skills entry and the choice held by a deck slot, while key item
 * names count slots from 1. Each lookup checks the index against the list it is about to read,
 * because the card's list and the unit's list are separate. Nothing is cached, so an answer
 * reflects UserData at the time of the call.
 */
#include "account/states/units/UserExSkill.h"

#include <charconv>
#include <cmath>
#include <string>

#include "account/battle/PlayerData.h"
#include "account/mirror/UserData.h"
#include "account/states/units/SkillRecipeLookup.h"
#include "account/units/GameDataFactory.h"
#include "account/units/decks/DeckSlotData.h"
#include "engine/core/Debug.h"
#include "foundation/core/Global.h"
#include "masterdata/talents/SkillDataBase.h"

namespace {

// The whole text has to be consumed: "12a" stops at the "a", an empty text matches nothing and a
// number too large for int reports an error, so all three answer none.
std::optional<int> ParseDecimal(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

std::vector<int> CardSkillIds(int cardId) {
  const auto card = GameDataFactory::Instance()->GetUnitCard(cardId, eBattleObjectType::Player);
  return card != nullptr ? card->SkillIds() : std::vector<int>{};
}

int CurrentIndex(const UnitBasisData& unit, const DeckSlotData* slot) {
  return slot != nullptr ? slot->SkillIndex : unit.ActiveSkillIndex;
}

// Cool-time frames at a level: between the row's minimum and maximum by the level's share of
// the recipe's levels, truncated.
int CoolTimeFrames(const cSkillData& row, int level) {
  const int maxLevel = SkillRecipeLookup::GetMaxLevel(row.recipeId);
  // A skill with a single level keeps rate 1 and so uses maxCoolTime; this also avoids dividing by
  // zero below.
  float rate = 1.f;
  if (maxLevel > 1) {
    // With 5 levels, level 3 gives 2/4 = 0.5, so a row from 900 to 600 frames yields 750.
    rate = level < 1 ? 0.f : static_cast<float>(level - 1) / static_cast<float>(maxLevel - 1);
  }
  const float v = (1.f - rate) * static_cast<float>(row.minCoolTime) + rate * static_cast<float>(row.maxCoolTime);
  // NaN has to be caught before the clamp, since fmin returns its other operand for NaN. The clamp
  // then keeps the cast defined: 2147483520 is the largest float below 2^31.
  if (std::isnan(v)) return 0;
  return static_cast<int>(std::fmax(std::fmin(v, 2147483520.f), -2147483648.f));
}

}  // namespace

bool UserExSkill::CanChangeExSkill(int unitInvId) const {
  const auto unit = m_userData->GetPossUnitFromInvId(unitInvId);
  if (unit == nullptr) return false;
  int unlocked = 0;
  for (const auto& skill : unit->Skills) unlocked += skill.Unlocked ? 1 : 0;
  return unlocked > 1;
}

bool UserExSkill::IsAutoSkillEnabled(int unitInvId, const DeckSlotData* slotData) const {
  const auto unit = m_userData->GetPossUnitFromInvId(unitInvId);
  if (unit == nullptr) return false;
  const auto ids = CardSkillIds(unit->CharaId);
  const int index = CurrentIndex(*unit, slotData);
  if (index < 0 || index >= static_cast<int>(ids.size())) {
    engine::Debug::LogError("skill index " + std::to_string(index) + " outside the skills of card " +
                            std::to_string(unit->CharaId));
    return false;
  }
  const cSkillData* row = SkillDataBase::Instance()->GetSkillData(ids[static_cast<std::size_t>(index)]);
  // A skill without a row counts as allowed; only an existing row can forbid automatic use.
  return row == nullptr || !row->isInvalidAutoSkill;
}

int UserExSkill::GetNextExSkillIndex(int unitInvId, const DeckSlotData* slotData) const {
  const auto unit = m_userData->GetPossUnitFromInvId(unitInvId);
  if (unit == nullptr) {
    engine::Debug::LogError("next EX skill asked of a unit the player does not own: " + std::to_string(unitInvId));
    return slotData != nullptr ? slotData->SkillIndex : 0;
  }
  const int current = CurrentIndex(*unit, slotData);
  const int n = static_cast<int>(unit->Skills.size());
  // The last step, i = n, comes back to the current index itself. A unit with no skills skips the
  // loop, so there is no modulo by zero.
  for (int i = 1; i <= n; ++i) {
    // The second "+ n" lifts a negative remainder into range: with n = 3, current -3 and i = 1, -2
    // becomes 1.
    const int index = ((current + i) % n + n) % n;
    if (unit->Skills[static_cast<std::size_t>(index)].Unlocked) return index;
  }
  return current;
}

std::optional<std::pair<int, int>> UserExSkill::GetUnitIdAndSlotNumberFromExSkillKeyItemName(std::string_view itemName) {
  if (itemName.substr(0, KeyItemHead.size()) != KeyItemHead) return std::nullopt;
  // Splitting at the last dash leaves any earlier dash in the card part, where ParseDecimal
  // refuses it.
  const auto dash = itemName.rfind('-');
  if (dash == std::string_view::npos || dash < KeyItemHead.size()) return std::nullopt;
  const auto card = ParseDecimal(itemName.substr(KeyItemHead.size(), dash - KeyItemHead.size()));
  const auto slot = ParseDecimal(itemName.substr(dash + 1));
  if (!card || !slot) return std::nullopt;
  return std::make_pair(*card, *slot);
}

bool UserExSkill::IsAvailableExSkillKeyItem(std::string_view itemName) const {
  const auto key = GetUnitIdAndSlotNumberFromExSkillKeyItemName(itemName);
  if (!key) return false;
  const auto unit = m_userData->GetPossUnitFromCardId(key->first);
  if (unit == nullptr) return true;
  const int index = key->second - 1;
  if (index < 0 || index >= static_cast<int>(unit->Skills.size())) return false;
  return !unit->Skills[static_cast<std::size_t>(index)].Unlocked;
}

bool UserExSkill::HasUnitOfExSkillKeyItem(std::string_view itemName) const {
  const auto key = GetUnitIdAndSlotNumberFromExSkillKeyItemName(itemName);
  return key && m_userData->AnyPossessUnitCardId(key->first);
}

std::optional<UserExSkillData> UserExSkill::GetUserExSkillData(int skillIndex, const PlayerData& playerData) const {
  const auto ids = CardSkillIds(playerData.Id());
  if (skillIndex < 0 || skillIndex >= static_cast<int>(ids.size())) return std::nullopt;
  const int skillId = ids[static_cast<std::size_t>(skillIndex)];
  if (skillId == 0) return std::nullopt;

  // These defaults stand for a card the player does not own, or an index beyond the owned unit's
  // skills.
  int level = 1;
  bool unlocked = false;
  // Level and lock state come from the unit UserData finds for the card id, not from playerData
  // itself.
  if (const auto owned = m_userData->GetPossUnitFromCardId(playerData.Id())) {
    if (skillIndex < static_cast<int>(owned->Skills.size())) {
      level = owned->Skills[static_cast<std::size_t>(skillIndex)].Level;
      unlocked = owned->Skills[static_cast<std::size_t>(skillIndex)].Unlocked;
    }
  }
  const cSkillData* row = SkillDataBase::Instance()->GetSkillData(skillId);
  if (row == nullptr) return std::nullopt;

  // Integer division drops the part second, and the first wait below is scaled from this shortened
  // value, not from the frames.
  const int coolTime = CoolTimeFrames(*row, level) / Global::FrameRate();
  const uint32_t firstRate = playerData.RarityData().skillFirstRate;
  // Ties round to the even number.
  const int firstCoolTime =
      firstRate > 100
          ? coolTime
          : static_cast<int>(std::nearbyint(static_cast<float>(coolTime) * static_cast<float>(firstRate) / 100.f));
  return UserExSkillData(skillId, level, SkillRecipeLookup::GetMaxLevel(row->recipeId), firstCoolTime, coolTime, unlocked,
                         row->name, row->text);
}
