#pragma once

#include <memory>
#include <utility>

#include "account/battle/TokenData.h"
#include "battle/units/players/CreateElementPlayerData.h"
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"

class Character;

// What a token is made from: its data, the side that made it, the carrier of an enchant token
// and where a field token stands.
class CreateElementTokenData : public CreateElementPlayerData {
 public:
  // A token deployed from the standby bar: the carrier is the unit standing on the point.
  CreateElementTokenData(std::shared_ptr<TokenData> tokenData, eBattleObjectType parent, std::shared_ptr<SummonPoint> point,
                         engine::Vector3 pos);
  // A token a talent lays on a character.
  CreateElementTokenData(std::shared_ptr<TokenData> tokenData, engine::Ref<Character> target, bool isSummon);

  std::shared_ptr<TokenData> CharacterData() const { return std::dynamic_pointer_cast<TokenData>(Data); }

  engine::Ref<Character> Target;
  eBattleObjectType Parent = eBattleObjectType::None;
  engine::Vector3 Pos;
  bool IsSummon = false;
};
