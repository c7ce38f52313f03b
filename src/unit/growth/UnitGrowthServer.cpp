/*
 * Sends the growth dialogs' requests through the server access manager and hands out the object
 * that does so. A caller takes an IUnitGrowthServer from UnitGrowthServices::Server(), starts one
 * of its routines with a fresh answer holder, waits for the routine to end and then reads ok and
 * data from that holder. In UnitGrowthServerRequests the request is wrapped in a small send
 * function, which goes to queued_request::Queue together with the holder. When nothing is bound, a
 * server that does nothing takes its place, so callers need no null test.
 */
#include "unit/growth/UnitGrowthServer.h"

#include <utility>

#include "account/units/decks/DeckData.h"
#include "engine/core/Debug.h"
#include "foundation/core/ServiceLocator.h"
#include "server/access/QueuedRequest.h"
#include "server/access/ServerAccessManager.h"

namespace {

// Used while no server is bound. Its routines finish without touching the answer, which keeps its
// initial ok = false and null data, so the caller handles the case like a failed request.
class NoUnitGrowthServer : public IUnitGrowthServer {
 public:
  engine::Routine ReinforceUnit(int, std::vector<Material>, Answer<ServerData::ReinforceUnitResponseData>) override {
    co_return;
  }
  engine::Routine ReinforceExSkill(int, int, Answer<ServerData::ReinforceUnitResponseData>) override { co_return; }
  engine::Routine UpdateAwakingAbility(int, std::vector<int>,
                                       Answer<ServerData::UpdateAwakingAbilityResponseData>) override {
    co_return;
  }
  engine::Routine ExchangeAwakePoint(int, int, Answer<ServerData::ResponseDataBase>) override { co_return; }
  engine::Routine EquipRentalUnitExSkill(int, int, Answer<ServerData::EquipExSkillResponseData>) override { co_return; }
  engine::Routine AttachSubSkill(int, int, int, Answer<ServerData::UpdateSubSkillResponseData>) override { co_return; }
  engine::Routine DetachSubSkill(int, int, Answer<ServerData::UpdateSubSkillResponseData>) override { co_return; }
  engine::Routine UpdateTeam(std::shared_ptr<const DeckData>, Answer<ServerData::ResponseDataBase>) override { co_return; }
};

// The function that starts one request: it is given the access manager and the success and failure
// callbacks, and T is the response type the request is answered with.
template <class T>
using Send = queued_request::Send<T>;

}  // namespace

// The lookup is made on each call, so a server bound later is found by the next call, while a
// reference kept from an earlier call does not follow the change.
IUnitGrowthServer& UnitGrowthServices::Server() {
  if (auto bound = ServiceLocator::Find<IUnitGrowthServer>()) return *bound;
  // Built on first use and kept until the program ends, so the returned reference stays valid. It
  // holds no state, so callers can share it.
  static NoUnitGrowthServer none;
  return none;
}

// The other requests follow the same pattern: wrap the manager call, queue it, then yield the
// queued routine so that this one ends only after it.
engine::Routine UnitGrowthServerRequests::ReinforceUnit(int unitInvId, std::vector<Material> materials,
                                                        Answer<ServerData::ReinforceUnitResponseData> answer) {
  // The id and the list are captured by value, so the send function stays valid whenever the queue
  // calls it.
  Send<ServerData::ReinforceUnitResponseData> send = [unitInvId, materials](ServerAccessManager& m, auto ok, auto err) {
    return m.ReinforceUnit(unitInvId, materials, std::move(ok), std::move(err));
  };
  // The holder is shared with the caller, which is how the result gets back, since the routine
  // itself returns no value.
  engine::Routine queued =
      queued_request::Queue<ServerData::ReinforceUnitResponseData>(std::move(send), answer, "growth: the level-up");
  co_yield std::move(queued);
}

engine::Routine UnitGrowthServerRequests::ReinforceExSkill(int unitInvId, int slotNo,
                                                           Answer<ServerData::ReinforceUnitResponseData> answer) {
  // slotNo goes on unchanged and counts from 1, whereas the skill index and the sub-skill slots of
  // the requests below count from 0; nothing is converted here.
  Send<ServerData::ReinforceUnitResponseData> send = [unitInvId, slotNo](ServerAccessManager& m, auto ok, auto err) {
    return m.ReinforceExSkill(unitInvId, slotNo, std::move(ok), std::move(err));
  };
  engine::Routine queued =
      queued_request::Queue<ServerData::ReinforceUnitResponseData>(std::move(send), answer, "growth: the EX-skill level-up");
  co_yield std::move(queued);
}

engine::Routine UnitGrowthServerRequests::UpdateAwakingAbility(int unitInvId, std::vector<int> slots,
                                                               Answer<ServerData::UpdateAwakingAbilityResponseData> answer) {
  // An empty list is sent like any other, because it is the request to reset every awakening and
  // not a sign of nothing to do.
  Send<ServerData::UpdateAwakingAbilityResponseData> send = [unitInvId, slots](ServerAccessManager& m, auto ok, auto err) {
    return m.UpdateAwakingAbility(unitInvId, slots, std::move(ok), std::move(err));
  };
  engine::Routine queued =
      queued_request::Queue<ServerData::UpdateAwakingAbilityResponseData>(std::move(send), answer, "growth: the awakening");
  co_yield std::move(queued);
}

engine::Routine UnitGrowthServerRequests::ExchangeAwakePoint(int shopId, int unitInvId,
                                                             Answer<ServerData::ResponseDataBase> answer) {
  Send<ServerData::ResponseDataBase> send = [shopId, unitInvId](ServerAccessManager& m, auto ok, auto err) {
    return m.ExchangeAwakePoint(shopId, unitInvId, std::move(ok), std::move(err));
  };
  engine::Routine queued =
      queued_request::Queue<ServerData::ResponseDataBase>(std::move(send), answer, "growth: the awakening point");
  co_yield std::move(queued);
}

engine::Routine UnitGrowthServerRequests::EquipRentalUnitExSkill(int unitInvId, int skillIndex,
                                                                 Answer<ServerData::EquipExSkillResponseData> answer) {
  Send<ServerData::EquipExSkillResponseData> send = [unitInvId, skillIndex](ServerAccessManager& m, auto ok, auto err) {
    return m.EquipRentalUnitExSkill(unitInvId, skillIndex, std::move(ok), std::move(err));
  };
  engine::Routine queued = queued_request::Queue<ServerData::EquipExSkillResponseData>(std::move(send), answer,
                                                                                       "growth: the lent unit's EX skill");
  co_yield std::move(queued);
}

engine::Routine UnitGrowthServerRequests::AttachSubSkill(int unitInvId, int slot, int subSkillId,
                                                         Answer<ServerData::UpdateSubSkillResponseData> answer) {
  Send<ServerData::UpdateSubSkillResponseData> send = [unitInvId, slot, subSkillId](ServerAccessManager& m, auto ok,
                                                                                    auto err) {
    return m.AttachSubSkill(unitInvId, slot, subSkillId, std::move(ok), std::move(err));
  };
  engine::Routine queued =
      queued_request::Queue<ServerData::UpdateSubSkillResponseData>(std::move(send), answer, "growth: the sub-skill attach");
  co_yield std::move(queued);
}

engine::Routine UnitGrowthServerRequests::DetachSubSkill(int unitInvId, int slot,
                                                         Answer<ServerData::UpdateSubSkillResponseData> answer) {
  Send<ServerData::UpdateSubSkillResponseData> send = [unitInvId, slot](ServerAccessManager& m, auto ok, auto err) {
    return m.DetachSubSkill(unitInvId, slot, std::move(ok), std::move(err));
  };
  engine::Routine queued =
      queued_request::Queue<ServerData::UpdateSubSkillResponseData>(std::move(send), answer, "growth: the sub-skill detach");
  co_yield std::move(queued);
}

engine::Routine UnitGrowthServerRequests::UpdateTeam(std::shared_ptr<const DeckData> deck,
                                                     Answer<ServerData::ResponseDataBase> answer) {
  // A null deck ends the routine with nothing queued and ok still false. The test has to come
  // first, because the send function dereferences the pointer.
  if (deck == nullptr) co_return;
  // Capturing the shared pointer keeps the deck alive until the request is sent; the deck itself
  // is not copied here.
  Send<ServerData::ResponseDataBase> send = [deck](ServerAccessManager& m, auto ok, auto err) {
    return m.UpdateTeam(*deck, std::move(ok), std::move(err));
  };
  engine::Routine queued =
      queued_request::Queue<ServerData::ResponseDataBase>(std::move(send), answer, "growth: the deck update");
  co_yield std::move(queued);
}
