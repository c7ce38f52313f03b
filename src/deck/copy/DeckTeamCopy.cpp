/*
 * Works out what a paste will hold without writing to any deck. A source deck is copied as it
 * stands, while another player's team is matched card by card to units the player owns.
 * NotPossessed walks the same team with the ownership test turned round, so it gathers the known
 * cards that FromTeam passes over as not owned, and ListIds supplies ids to show them under.
 * Ownership comes from UserData and card knowledge from GameDataFactory, so both have to be loaded
 * before a team is read.
 */
#include "deck/copy/DeckTeamCopy.h"

#include <algorithm>

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/battle/TokenData.h"
#include "account/mirror/UserData.h"
#include "account/units/GameDataFactory.h"
#include "account/units/decks/DeckData.h"
#include "engine/core/Debug.h"

namespace {

bool KnownCard(int cardId, eBattleObjectType type) {
  return cardId > 0 && GameDataFactory::Instance()->GetUnitCard(cardId, type) != nullptr;
}

}  // namespace

DeckTeamCopy::Paste DeckTeamCopy::FromDeck(const DeckData& source) {
  Paste paste;
  paste.deckName = source.DeckName();
  paste.bomInvId = source.GetBom();
  for (const auto& slot : source.GetDeckSlots()) {
    // The slots are copied so that later changes to the paste do not reach the source deck. A null
    // slot becomes an empty one, which keeps the following slots at their positions.
    paste.slots.push_back(slot != nullptr ? std::make_shared<DeckSlotData>(*slot) : DeckSlotData::CreateEmpty());
  }
  paste.enableBomStaticBuff = source.EnableBomStaticBuff();
  return paste;
}

DeckTeamCopy::Paste DeckTeamCopy::FromTeam(const IBattleTeamInfo& team) {
  Paste paste;
  const UserData& user = *UserData::Instance();
  std::vector<int> placed;
  for (const auto& unit : team.Units()) {
    if (unit == nullptr) continue;
    const int cardId = unit->Id();
    if (!KnownCard(cardId, eBattleObjectType::Player)) {
      engine::Debug::LogWarning("deck copy: unit card " + std::to_string(cardId) + " is unknown; skipped");
      continue;
    }
    std::shared_ptr<UnitBasisData> own = user.GetPossUnitFromCardId(cardId);
    // Two team units can lead to the same own unit. The second is dropped, and later units move up
    // without leaving a gap.
    if (own == nullptr || std::find(placed.begin(), placed.end(), own->InvId) != placed.end()) continue;
    placed.push_back(own->InvId);
    auto slot = std::make_shared<DeckSlotData>(*own);
    slot->SetAutoSkill(true);
    paste.slots.push_back(std::move(slot));
  }
  if (std::shared_ptr<PlayerData> bom = team.Bom(); bom != nullptr && KnownCard(bom->Id(), eBattleObjectType::Bom)) {
    // Without an owned match bomInvId stays unset, which differs from the 0 that FromDeck gives
    // for a deck without a support unit.
    if (std::shared_ptr<UnitBasisData> own = user.GetPossBomFromCardId(bom->Id())) paste.bomInvId = own->InvId;
  }
  paste.enableBomStaticBuff = true;
  return paste;
}

std::vector<std::shared_ptr<PlayerData>> DeckTeamCopy::NotPossessed(const IBattleTeamInfo& team) {
  std::vector<std::shared_ptr<PlayerData>> out;
  const UserData& user = *UserData::Instance();
  for (const auto& unit : team.Units()) {
    if (unit == nullptr || user.GetPossUnitFromCardId(unit->Id()) != nullptr) continue;
    if (!KnownCard(unit->Id(), eBattleObjectType::Player)) continue;
    // Repeats are kept here: a missing card that appears twice in the team is built and listed
    // twice.
    if (auto built = GameDataBuilders::CreatePlayerData(unit->Id())) out.push_back(std::move(built));
  }
  if (std::shared_ptr<PlayerData> bom = team.Bom();
      bom != nullptr && user.GetPossBomFromCardId(bom->Id()) == nullptr && KnownCard(bom->Id(), eBattleObjectType::Bom)) {
    if (auto built = GameDataBuilders::CreateBomData(bom->Id())) out.push_back(std::move(built));
  }
  return out;
}

std::vector<int> DeckTeamCopy::ListIds(std::size_t n) {
  const std::vector<int> owned = UserData::Instance()->GetAllUnitInvIds();
  // With owned ids 11, 12 and 15 and n = 2 this gives 16 and 17; with nothing owned the ids start
  // at 1.
  int next = (owned.empty() ? 0 : *std::max_element(owned.begin(), owned.end())) + 1;
  std::vector<int> ids;
  for (std::size_t i = 0; i < n; ++i) ids.push_back(next++);
  return ids;
}
