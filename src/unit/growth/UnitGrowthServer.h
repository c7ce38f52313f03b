#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/tasks/Routine.h"
#include "server/records/client/OtherResponseData.h"
#include "server/records/client/ReinforceUnitMaterial.h"

class DeckData;

// How one growth request ended: ok with the answer, or not (failed, refused or never sent); the
// access manager has shown its dialogs by then and the account mirror holds the answer's sync.
template <class T>
struct UnitGrowthAnswer {
  bool ok = false;
  std::shared_ptr<T> data;
};

// The game-server requests of the growth dialogs; each routine ends when its request has ended
// either way. The composition root binds the access-manager form; tests bind their own.
class IUnitGrowthServer {
 public:
  static constexpr const char* kServiceName = "unit growth requests";
  template <class T>
  using Answer = std::shared_ptr<UnitGrowthAnswer<T>>;
  using Material = ServerData::ReinforceUnitMaterial;

  virtual ~IUnitGrowthServer() = default;
  // "unit/enhancement".
  virtual engine::Routine ReinforceUnit(int unitInvId, std::vector<Material> materials,
                                        Answer<ServerData::ReinforceUnitResponseData> answer) = 0;
  // "unit/enhancement/exskill"; slotNo counts from 1.
  virtual engine::Routine ReinforceExSkill(int unitInvId, int slotNo,
                                           Answer<ServerData::ReinforceUnitResponseData> answer) = 0;
  // "unit/awakening"; the empty list resets every awakening.
  virtual engine::Routine UpdateAwakingAbility(int unitInvId, std::vector<int> slots,
                                               Answer<ServerData::UpdateAwakingAbilityResponseData> answer) = 0;
  // "sales/exchange/unit_awaking_pt".
  virtual engine::Routine ExchangeAwakePoint(int shopId, int unitInvId, Answer<ServerData::ResponseDataBase> answer) = 0;
  // "unit/exskill/equip" for a lent unit; skillIndex counts from 0.
  virtual engine::Routine EquipRentalUnitExSkill(int unitInvId, int skillIndex,
                                                 Answer<ServerData::EquipExSkillResponseData> answer) = 0;
  // "unit/skill/attach"; slot counts from 0.
  virtual engine::Routine AttachSubSkill(int unitInvId, int slot, int subSkillId,
                                         Answer<ServerData::UpdateSubSkillResponseData> answer) = 0;
  // "unit/skill/detach"; slot counts from 0.
  virtual engine::Routine DetachSubSkill(int unitInvId, int slot, Answer<ServerData::UpdateSubSkillResponseData> answer) = 0;
  // "composition/update" with the deck as it stands when the routine starts.
  virtual engine::Routine UpdateTeam(std::shared_ptr<const DeckData> deck, Answer<ServerData::ResponseDataBase> answer) = 0;
};

// The access manager's form.
class UnitGrowthServerRequests : public IUnitGrowthServer {
 public:
  engine::Routine ReinforceUnit(int unitInvId, std::vector<Material> materials,
                                Answer<ServerData::ReinforceUnitResponseData> answer) override;
  engine::Routine ReinforceExSkill(int unitInvId, int slotNo, Answer<ServerData::ReinforceUnitResponseData> answer) override;
  engine::Routine UpdateAwakingAbility(int unitInvId, std::vector<int> slots,
                                       Answer<ServerData::UpdateAwakingAbilityResponseData> answer) override;
  engine::Routine ExchangeAwakePoint(int shopId, int unitInvId, Answer<ServerData::ResponseDataBase> answer) override;
  engine::Routine EquipRentalUnitExSkill(int unitInvId, int skillIndex,
                                         Answer<ServerData::EquipExSkillResponseData> answer) override;
  engine::Routine AttachSubSkill(int unitInvId, int slot, int subSkillId,
                                 Answer<ServerData::UpdateSubSkillResponseData> answer) override;
  engine::Routine DetachSubSkill(int unitInvId, int slot, Answer<ServerData::UpdateSubSkillResponseData> answer) override;
  engine::Routine UpdateTeam(std::shared_ptr<const DeckData> deck, Answer<ServerData::ResponseDataBase> answer) override;
};

class UnitGrowthServices {
 public:
  // The bound requests; without a binding every request ends at once, not ok (logged).
  static IUnitGrowthServer& Server();
};
