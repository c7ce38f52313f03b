/*
 * Turns the inventory ids in a deck's slots into battle data, for the level average and for
 * voicing one of the units. Both operations share one lookup, which gives null for an empty slot
 * or an id that UserData does not hold. The average skips such slots, while the voice pick drops
 * only the empty ones, so an id that is not held can still be drawn and then ends the call without
 * a second draw.
 */
#include "account/states/units/DeckDataUtil.h"

#include <string>
#include <vector>

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/mirror/UserData.h"
#include "account/units/decks/DeckData.h"
#include "engine/core/Debug.h"
#include "engine/random/Random.h"

namespace {

std::shared_ptr<PlayerData> PossessedUnitData(int invId) {
  if (invId <= 0) return nullptr;
  const auto unit = UserData::Instance()->GetPossUnitFromInvId(invId);
  return unit != nullptr ? GameDataBuilders::CreatePlayerData(unit.get(), false) : nullptr;
}

}  // namespace

int DeckDataUtil::GetAvgLevel(const DeckData& deckData) {
  int64_t sum = 0;
  int64_t count = 0;
  for (int invId : deckData.GetSlots()) {
    const auto data = PossessedUnitData(invId);
    if (data == nullptr) continue;
    sum += data->Level();
    ++count;
  }
  return count == 0 ? 0 : static_cast<int>(sum / count);
}

std::shared_ptr<cSoundPlayer> DeckDataUtil::PlayVoiceAtRandom(const DeckData& deckData, eVoiceType type,
                                                              SoundManager::EndCallBack endCallBack) {
  std::vector<int> ids;
  for (int invId : deckData.GetSlots()) {
    if (invId > 0) ids.push_back(invId);
  }
  if (ids.empty()) return nullptr;
  // The upper bound is exclusive: ids {1, 4} give index 0 or 1. The list must not be empty here.
  const int invId = ids[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(ids.size())))];
  const auto data = PossessedUnitData(invId);
  if (data == nullptr) {
    engine::Debug::LogError("deck voice of a unit the player does not hold: " + std::to_string(invId));
    return nullptr;
  }
  const auto sound = SoundManager::Instance();
  if (sound == nullptr) return nullptr;
  return sound->PlayVoice(data->ResourceId(), static_cast<int>(data->SdCharaDrawIllust()), type, std::move(endCallBack));
}
