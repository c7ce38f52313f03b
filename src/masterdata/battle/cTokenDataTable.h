#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/json/RecordFields.h"
#include "foundation/utils/cTableLookup.h"
#include "masterdata/battle/eSummonPointType.h"

// A token's kind; the token battle data names it TokenData::Category.
enum class eTokenCategory : int { None = 0, Summon = 1, Enchant = 2, Field = 3, Max = 4 };

// How an enchant token shares its carrier's hits; the token names it Token::DamageType.
enum class eTokenDamageType : int {
  None = 0,
  Disable = 1,
  Invincible = 2,
  PhysicalProtect = 3,
  MagicProtect = 4,
  AllProtect = 5,
  HalfProtect = 6,
  Entrainment = 7,
  Normal = 8,
  Max = 9,
};

// A token that a unit places or summons. summonIndex: for a support unit its unit card id;
// -1 marks a token that copies its owner. enchantBone is a bone kind by number.
struct cTokenData {
  int id = 0;
  std::string name;
  eTokenCategory category = eTokenCategory::None;
  int cost = -1;
  int summonIndex = 0;
  int enchantBone = 0;
  int time = 0;
  int stock = 1;
  int simultaneous = -1;
  int exclude = 0;
  int standby = 0;
  int interval = 0;
  bool directionLock = false;
  eTokenDamageType damageType = eTokenDamageType::None;
  bool isAttack = false;
  eSummonPointType summonType = eSummonPointType::None;
  float offsetX = 0.f;
  float offsetY = 0.f;
  bool isAppearAnim = false;
  bool isPlayVoice = false;
};

#define PAV_TOKEN_DATA_FIELDS                                                                                               \
  id, name, category, cost, summonIndex, enchantBone, time, stock, simultaneous, exclude, standby, interval, directionLock, \
      damageType, isAttack, summonType, offsetX, offsetY, isAppearAnim, isPlayVoice

ENGINE_JSON_FIELDS(cTokenData, PAV_TOKEN_DATA_FIELDS)

// "token_data.asset"
struct cTokenDataTable {
  static constexpr std::string_view kSerializedType = "cTokenDataTable";
  std::vector<cTokenData> table;

  const cTokenData* GetData(int id) const {
    return cTableLookup::First(table, [id](const cTokenData& r) { return r.id == id; });
  }
};
ENGINE_JSON_FIELDS(cTokenDataTable, table)
