// The typed endpoint methods of unit and BOM growth, equipment, sub-skills, item sales and stamina.

#include "account/mirror/UserData.h"
#include "account/possessions/EquipmentManager.h"
#include "account/possessions/cWalletData.h"
#include "masterdata/quest/QuestData.h"
#include "server/access/services/endpoints/EndpointSupport.h"
#include "server/records/client/ReinforceUnitRequest.h"

using namespace pav::api;
using namespace endpoints_detail;

using M = ServerAccessManager;

// ---- units, equipment and growth

M::Handle M::ReinforceUnit(int unitId, const std::vector<ServerData::ReinforceUnitMaterial>& materials,
                           OnSuccessOf<ServerData::ReinforceUnitResponseData> onSuccess, ErrorCallback onError) {
  // Create turns the materials into the record. An entry without a resource id does not reach the
  // server: {"wallet.exp.s", 3} and {nullopt, 2} are sent as one material, the first.
  std::shared_ptr<PavEnhanceUnitRequest> record = ServerData::ReinforceUnitRequest::Create(unitId, materials);
  return Request(With(Factory().CreateReinforceUnitRequestService(), std::move(record)), std::move(onSuccess),
                 std::move(onError));
}

// slotNo goes into the record unchanged, whereas EquipExSkill shifts its index with FromOne.
// Callers must not treat the two parameters as the same kind of number.
M::Handle M::ReinforceExSkill(int unitId, int slotNo, OnSuccessOf<ServerData::ReinforceUnitResponseData> onSuccess,
                              ErrorCallback onError) {
  return Request(With(Factory().CreateReinforceUnitExSkillRequestService(),
                      std::make_shared<PavEnhanceUnitExSkillRequest>(unitId, slotNo)),
                 std::move(onSuccess), std::move(onError));
}

// A missing itemList and an empty one are different requests: nullopt is sent as items null, an
// empty list as a list with no entries. {{9, 2}} becomes one item with id 9 and quantity 2.
M::Handle M::ReinforceUniqueWeapon(int unitInvId, const std::optional<std::vector<std::pair<int, int>>>& itemList,
                                   OnSuccessOf<ServerData::ReinforceUniqueWeaponResponseData> onSuccess,
                                   ErrorCallback onError) {
  std::optional<std::vector<EnhanceItemOrderForUqw>> items;
  if (itemList) {
    // Engages the optional before the loop, so an empty itemList still yields a list. Without it,
    // items would be disengaged and push_back would have no vector to act on.
    items.emplace();
    for (const auto& [id, quantity] : *itemList) items->push_back(EnhanceItemOrderForUqw{id, quantity});
  }
  return Request(With(Factory().CreateReinforceUniqueWeaponRequestService(),
                      std::make_shared<PavEnhanceUniqueWeaponRequest>(unitInvId, std::move(items))),
                 std::move(onSuccess), std::move(onError));
}

// skillIndex counts from zero in the client, while the server counts slots from one. FromOne makes
// the shift, so index 0 is sent as slot_no 1; passing an index that is already shifted would hit
// the next slot.
M::Handle M::EquipExSkill(int instanceId, int skillIndex, OnSuccessOf<ServerData::EquipExSkillResponseData> onSuccess,
                          ErrorCallback onError) {
  return Request(With(Factory().CreateEquipExSkillRequestService(),
                      std::make_shared<PavEquipExSkillRequest>(instanceId, FromOne(skillIndex), "primary")),
                 std::move(onSuccess), std::move(onError));
}

// Shares the service, record type and index shift of EquipExSkill. The mode "rental" in place of
// "primary" is what tells the server which of the two is meant, so index 2 is sent as slot_no 3
// with that mode.
M::Handle M::EquipRentalUnitExSkill(int instanceId, int skillIndex,
                                    OnSuccessOf<ServerData::EquipExSkillResponseData> onSuccess, ErrorCallback onError) {
  return Request(With(Factory().CreateEquipExSkillRequestService(),
                      std::make_shared<PavEquipExSkillRequest>(instanceId, FromOne(skillIndex), "rental")),
                 std::move(onSuccess), std::move(onError));
}

// The unit is named and nothing else; no check is made here that it may change class.
M::Handle M::ClassChange(int unitId, OnSuccessOf<ServerData::ClassChangeResponseData> onSuccess, ErrorCallback onError) {
  return Request(With(Factory().CreateClassChangeRequestService(), std::make_shared<PavUpgradeUnitRequest>(unitId)),
                 std::move(onSuccess), std::move(onError));
}

// The slots are copied into a vector of the record's integer type in the order given. They are not
// shifted by FromOne, unlike the slot of AttachSubSkill.
M::Handle M::UpdateAwakingAbility(int unitId, const std::vector<int>& slots,
                                  OnSuccessOf<ServerData::UpdateAwakingAbilityResponseData> onSuccess,
                                  ErrorCallback onError) {
  return Request(
      With(Factory().CreateUpdateAwakingAbilityRequestService(),
           std::make_shared<PavAwakeningUnitRequest>(unitId, std::vector<std::int32_t>(slots.begin(), slots.end()))),
      std::move(onSuccess), std::move(onError));
}

// Both directions travel in one request. The lists are not compared with each other, so an id
// present in both is sent in both.
M::Handle M::UpdateUnitLock(const std::vector<int>& lockedUnitIds, const std::vector<int>& unlockedUnitIds,
                            OnSuccessOf<ServerData::UpdateUnitLockResponseData> onSuccess, ErrorCallback onError) {
  return Request(With(Factory().CreateUpdateUnitLockRequestService(),
                      std::make_shared<PavProtectUnitRequest>(lockedUnitIds, unlockedUnitIds)),
                 std::move(onSuccess), std::move(onError));
}

// Both arguments are plain ints, and the record takes the shop id first. A swap would compile
// without complaint.
M::Handle M::ExchangeAwakePoint(int shopId, int unitId, OnBase onSuccess, ErrorCallback onError) {
  return Request(With(Factory().CreateExchangeAwakePointRequestService(),
                      std::make_shared<PavExchangeUnitAwakingPtRequest>(shopId, unitId)),
                 std::move(onSuccess), std::move(onError));
}

// The slot is shifted to count from one, and the numeric skill id is turned into a resource name.
// Unit 31, slot 1 and skill 42 give slot_no 2 and skill_id "skill.attachable.42".
M::Handle M::AttachSubSkill(int unitId, int slot, int subSkillId,
                            OnSuccessOf<ServerData::UpdateSubSkillResponseData> onSuccess, ErrorCallback onError) {
  return Request(
      With(Factory().CreateAttachSubSkillRequestService(),
           std::make_shared<PavAttachSkillRequest>(unitId, FromOne(slot), "skill.attachable." + std::to_string(subSkillId))),
      std::move(onSuccess), std::move(onError));
}

// The skill to remove is identified by its slot alone, with the same shift as in AttachSubSkill:
// slot 0 is sent as slot_no 1.
M::Handle M::DetachSubSkill(int unitId, int slot, OnSuccessOf<ServerData::UpdateSubSkillResponseData> onSuccess,
                            ErrorCallback onError) {
  return Request(
      With(Factory().CreateDetachSubSkillRequestService(), std::make_shared<PavDetachSkillRequest>(unitId, FromOne(slot))),
      std::move(onSuccess), std::move(onError));
}

// Gear slots are named by letter on the wire instead of being counted, so FromOne is not used;
// GetSlotName turns slot 2 into "C". The record takes a list, and this method fills it with
// exactly one entry, so one call changes one slot.
M::Handle M::SetEquipment(int unitId, int slot, int equipmentId, OnBase onSuccess, ErrorCallback onError) {
  std::vector<GearSlot> equip{GearSlot{EquipmentManager::GetSlotName(slot), equipmentId}};
  return Request(
      With(Factory().CreateSetEquipmentRequestService(), std::make_shared<PavEquipGearRequest>(unitId, std::move(equip))),
      std::move(onSuccess), std::move(onError));
}

M::Handle M::EqipSkin(int unit_id, int skin_id, OnBase onSuccess, ErrorCallback onError) {
  // The record wants the instance id, so the unit id is looked up in the user's mirrored data
  // first. ReinforceUnit and its neighbours put the id they are given straight into the record, so
  // the two kinds of id must not be mixed up by callers.
  const int instanceId = UserData::Instance()->GetUnitIdToInvId(unit_id);
  return Request(With(Factory().CreateEquipSkinRequestService(), std::make_shared<PavEquipSkinRequest>(instanceId, skin_id)),
                 std::move(onSuccess), std::move(onError));
}

// Each of the three lists fills four fixed places by position. Places beyond a list's end get an
// empty value, and entries after the fourth are not read. Units {21, 22} give s1 21, s2 22, s3 0
// and s4 0, while an empty wcAltList gives four nulls.
M::Handle M::SynthesizeSubSkill(int recipeId, const std::vector<int>& unitInvIdList, const std::vector<int>& wcSkillIdList,
                                const std::vector<std::optional<SynthesizeWildcardSpecFromUnit>>& wcAltList,
                                OnSuccessOf<ServerData::SynthesizeSubSkillResponseData> onSuccess, ErrorCallback onError) {
  // Reads one element, or a value-initialised one past the end: 0 for the int lists and nullopt
  // for the optional list. It returns by value, so nothing in the body refers to the caller's
  // lists.
  auto at = [](const auto& list, std::size_t i) {
    return i < list.size() ? list[i] : typename std::decay_t<decltype(list)>::value_type{};
  };
  SynthesizeSubskillRequestBody body;
  body.recipe_id = recipeId;
  body.alt = {at(unitInvIdList, 0), at(unitInvIdList, 1), at(unitInvIdList, 2), at(unitInvIdList, 3)};
  body.wc_skill = {at(wcSkillIdList, 0), at(wcSkillIdList, 1), at(wcSkillIdList, 2), at(wcSkillIdList, 3)};
  body.wc_alt = {at(wcAltList, 0), at(wcAltList, 1), at(wcAltList, 2), at(wcAltList, 3)};
  return Request(With(Factory().CreateSynthesizeSubSkillRequestService(),
                      std::make_shared<PavSynthesizeSubskillRequest>(std::move(body))),
                 std::move(onSuccess), std::move(onError));
}

// A quest is identified to the server by category, chapter and id together. The category is an
// enum on the client and is cast to its number for the record.
M::Handle M::GetSubSkillProbabilities(const QuestData& questData,
                                      OnSuccessOf<ServerData::GetSubSkillProbabilitiesResponseData> onSuccess,
                                      ErrorCallback onError) {
  auto record = std::make_shared<PavGetSubSkillProbabilitiesRequest>(static_cast<std::int32_t>(questData.Category()),
                                                                     questData.Chapter(), questData.Id());
  return Request(With(Factory().CreateGetSubSkillProbabilitiesRequestService(), std::move(record)), std::move(onSuccess),
                 std::move(onError));
}

// Differs from ReinforceBomPassiveSkill in service and record type. Both take just the BOM id and
// answer with the same response type.
M::Handle M::ReinforceBomExSkill(int bomId, OnSuccessOf<ServerData::ReinforceBomResponseData> onSuccess,
                                 ErrorCallback onError) {
  return Request(With(Factory().CreateReinforceBomExSkillRequestService(), std::make_shared<PavEnhanceBomRequest>(bomId)),
                 std::move(onSuccess), std::move(onError));
}

M::Handle M::ReinforceBomPassiveSkill(int bomId, OnSuccessOf<ServerData::ReinforceBomResponseData> onSuccess,
                                      ErrorCallback onError) {
  return Request(With(Factory().CreateReinforceBomPassiveSkillRequestService(),
                      std::make_shared<PavEnhanceBomPassiveSkillRequest>(bomId)),
                 std::move(onSuccess), std::move(onError));
}

// Pairs become orders one for one and in the same order. The same resource listed twice stays two
// orders, and amounts are not checked against what the player holds.
M::Handle M::SellItem(const std::vector<std::pair<std::string, int>>& saleItems, OnBase onSuccess, ErrorCallback onError) {
  std::vector<SellItemOrder> orders;
  orders.reserve(saleItems.size());
  for (const auto& [resourceId, amount] : saleItems) orders.push_back(SellItemOrder{resourceId, amount});
  return Request(With(Factory().CreateSellItemRequestService(), std::make_shared<PavSellItemRequest>(std::move(orders))),
                 std::move(onSuccess), std::move(onError));
}

// The wallet decides which of two endpoints is called. "stone", "free_coin" and "paid_coin" lead
// to the coin request, which carries the count and no name; "stamina_s" leads to the item request,
// which sends its name as well. The count is not compared with the wallet's balance here.
M::Handle M::RestoreStamina(const cWalletData& wallet, int count, OnBase onSuccess, ErrorCallback onError) {
  // This branch must return: it moves both callbacks away, and the item request below would
  // otherwise be queued with emptied ones.
  if (wallet.IsStone()) {
    return Request(
        With(Factory().CreateRestoreStaminaByStoneRequestService(), std::make_shared<PavRestoreStaminaByCoinRequest>(count)),
        std::move(onSuccess), std::move(onError));
  }
  return Request(With(Factory().CreateRestoreStaminaByItemRequestService(),
                      std::make_shared<PavRestoreStaminaByItemRequest>(wallet.Name(), count)),
                 std::move(onSuccess), std::move(onError));
}
