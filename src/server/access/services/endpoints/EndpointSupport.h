#pragma once

// What the typed endpoint methods share: the stateless service factory, attaching a record to a
// service, and the small conversions of the callers' values.

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "account/units/decks/DeckData.h"
#include "engine/core/Application.h"
#include "server/access/ServerAccessManager.h"
#include "server/access/services/ServerRequestServiceFactory.h"
#include "server/records/client/player/PlayerTeamSlot.h"

namespace endpoints_detail {

inline const ServerRequestServiceFactory& Factory() {
  static const ServerRequestServiceFactory factory;  // stateless
  return factory;
}

// The service with its record attached.
template <class Face, class Record>
std::shared_ptr<Face> With(std::shared_ptr<Face> service, std::shared_ptr<Record> record) {
  service->SetRequest(std::move(record));
  return service;
}

// The record attached to the service, and the service queued on the manager.
template <class R, class D, class Record>
ServerAccessManager::Handle Queue(ServerAccessManager& manager, std::shared_ptr<IServerRequestServiceT<R, D>> service,
                                  std::shared_ptr<Record> record, std::function<void(std::shared_ptr<D>)> onSuccess,
                                  ServerAccessManager::ErrorCallback onError) {
  service->SetRequest(std::move(record));
  return manager.Request(service, std::move(onSuccess), std::move(onError));
}

// Entries per page of the paged lists, and of the friend lists.
inline constexpr std::int32_t kPageSize = 100;
inline constexpr std::int32_t kFriendPageSize = 25;

inline constexpr const char* kDeckSection = ServerAccessManager::UnitDeckSection;

// A slot or skill index counted from 0 as the server's number counted from 1.
inline std::int32_t FromOne(int index) { return index == std::numeric_limits<int>::max() ? index : index + 1; }

inline const std::string& AppVersion() { return engine::Application::version(); }

// The slot texts and extra data of a deck: the filled unit slots numbered by their position
// among the filled ones, then the BOM slot when the deck has a BOM.
struct DeckSlots {
  std::vector<std::string> slots;
  std::string exdata;
};

inline DeckSlots DeckSlotsOf(const DeckData& deck) {
  using SlotFormat = ServerData::PlayerTeamSlot::SlotFormat;
  DeckSlots result;
  std::int32_t position = 0;
  for (const auto& slot : deck.GetDeckSlots()) {
    if (slot == nullptr || slot->IsEmpty()) continue;
    std::vector<std::int32_t> abilities(slot->AttachAbilityIds.begin(), slot->AttachAbilityIds.end());
    result.slots.push_back(SlotFormat::CreateUnitJson(position++, slot->Id, slot->AutoSkill, abilities, slot->SkillIndex));
  }
  if (deck.GetBom() > 0) result.slots.push_back(SlotFormat::CreateBomJson(deck.GetBom()));
  result.exdata = std::string(R"({"bom_buf":)") + (deck.EnableBomStaticBuff() ? "true" : "false") + "}";
  return result;
}

}  // namespace endpoints_detail
