#pragma once

// The player's units: the full load, one unit, level-up, class change, awakening, awakening
// points, EX skills, the unique weapon, protection and discarding.
//
// The requests; the rows they send and read are in UnitRows.h, which the holders of the rows
// include alone.

#include "server/records/ApiRecordFamily.h"
#include "server/records/game/UnitRows.h"

namespace pav::api {

class GetUnitAllRequest : public RequestBasic {
 public:
  explicit GetUnitAllRequest(std::int32_t _z0 = 0);
  std::int32_t _z0 = 0;
  std::string SerializeBody() const override { return WriteBody(*this); }
};
ENGINE_JSON_RECORD(GetUnitAllRequest, _z0)
using PavGetUnitAllRequest = PavRequest<GetUnitAllRequest>;

class GetUnitRequest : public RequestBasic {
 public:
  explicit GetUnitRequest(std::int32_t instance_id);
  std::int32_t instance_id = 0;
  std::string SerializeBody() const override { return WriteBody(*this); }
};
ENGINE_JSON_RECORD(GetUnitRequest, instance_id)
using PavGetUnitRequest = PavRequest<GetUnitRequest>;

class EnhanceUnitRequest : public RequestBasic {
 public:
  EnhanceUnitRequest(std::int32_t instance_id, std::vector<ResourceOrder> materials);
  std::int32_t instance_id = 0;
  std::vector<ResourceOrder> materials;
  std::string SerializeBody() const override { return WriteBody(*this); }
};
ENGINE_JSON_RECORD(EnhanceUnitRequest, instance_id, materials)
using PavEnhanceUnitRequest = PavRequest<EnhanceUnitRequest>;

class UpgradeUnitRequest : public RequestBasic {
 public:
  explicit UpgradeUnitRequest(std::int32_t instance_id);
  std::int32_t instance_id = 0;
  std::string SerializeBody() const override { return WriteBody(*this); }
};
ENGINE_JSON_RECORD(UpgradeUnitRequest, instance_id)
using PavUpgradeUnitRequest = PavRequest<UpgradeUnitRequest>;

class AwakeningUnitRequest : public RequestBasic {
 public:
  // An empty skills array resets the unit's awakening.
  AwakeningUnitRequest(std::int32_t instance_id, std::vector<std::int32_t> skills);
  std::int32_t instance_id = 0;
  std::vector<std::int32_t> skills;
  std::string SerializeBody() const override { return WriteBody(*this); }
};
ENGINE_JSON_RECORD(AwakeningUnitRequest, instance_id, skills)
using PavAwakeningUnitRequest = PavRequest<AwakeningUnitRequest>;

class ExchangeUnitAwakingPtRequest : public RequestBasic {
 public:
  ExchangeUnitAwakingPtRequest(std::int32_t shop_id, std::int32_t instance_id);
  std::int32_t shop_id = 0;
  std::int32_t instance_id = 0;
  std::string SerializeBody() const override { return WriteBody(*this); }
};
ENGINE_JSON_RECORD(ExchangeUnitAwakingPtRequest, shop_id, instance_id)
using PavExchangeUnitAwakingPtRequest = PavRequest<ExchangeUnitAwakingPtRequest>;

class EnhanceUnitExSkillRequest : public RequestBasic {
 public:
  // slot_no counts from 1.
  EnhanceUnitExSkillRequest(std::int32_t instance_id, std::int32_t slot_no);
  std::int32_t instance_id = 0;
  std::int32_t slot_no = 0;
  std::string SerializeBody() const override { return WriteBody(*this); }
};
ENGINE_JSON_RECORD(EnhanceUnitExSkillRequest, instance_id, slot_no)
using PavEnhanceUnitExSkillRequest = PavRequest<EnhanceUnitExSkillRequest>;

class EquipExSkillRequest : public RequestBasic {
 public:
  // "primary" for the unit's own play, "rental" for when it is lent.
  enum class EnumMode : std::int32_t { unknown = 0, primary = 1, rental = 2 };
  static constexpr EnumStringTable<3> EnumModeData{{{0, "unknown"}, {1, "primary"}, {2, "rental"}}};

  EquipExSkillRequest(std::int32_t instance_id, std::int32_t slot_no, std::string mode);
  std::int32_t instance_id = 0;
  std::int32_t slot_no = 0;
  std::string mode;

  std::int32_t ModeIs() const { return EnumStringIs(EnumModeData, mode); }
  std::string SerializeBody() const override { return WriteBody(*this); }
};
ENGINE_JSON_RECORD(EquipExSkillRequest, instance_id, slot_no, mode)
using PavEquipExSkillRequest = PavRequest<EquipExSkillRequest>;

class EnhanceUniqueWeaponRequest : public RequestBasic {
 public:
  // items none (sent as null) makes the weapon.
  EnhanceUniqueWeaponRequest(std::int32_t instance_id, std::optional<std::vector<EnhanceItemOrderForUqw>> items);
  std::int32_t instance_id = 0;
  std::optional<std::vector<EnhanceItemOrderForUqw>> items;
  std::string SerializeBody() const override { return WriteBody(*this); }
};
ENGINE_JSON_RECORD(EnhanceUniqueWeaponRequest, instance_id, items)
using PavEnhanceUniqueWeaponRequest = PavRequest<EnhanceUniqueWeaponRequest>;

class ProtectUnitRequest : public RequestBasic {
 public:
  ProtectUnitRequest(std::vector<std::int32_t> protect_instance_ids, std::vector<std::int32_t> unprotect_instance_ids);
  std::vector<std::int32_t> protect_instance_ids;
  std::vector<std::int32_t> unprotect_instance_ids;
  std::string SerializeBody() const override { return WriteBody(*this); }
};
ENGINE_JSON_RECORD(ProtectUnitRequest, protect_instance_ids, unprotect_instance_ids)
using PavProtectUnitRequest = PavRequest<ProtectUnitRequest>;

class DiscardUnitRequest : public RequestBasic {
 public:
  explicit DiscardUnitRequest(std::vector<std::int32_t> instance_ids);
  std::vector<std::int32_t> instance_ids;
  std::string SerializeBody() const override { return WriteBody(*this); }
};
ENGINE_JSON_RECORD(DiscardUnitRequest, instance_ids)
using PavDiscardUnitRequest = PavRequest<DiscardUnitRequest>;

}  // namespace pav::api
