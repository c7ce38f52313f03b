#pragma once

class CharacterDataBase;

// What the deploy-cost pool asks of a cost change's condition: whether it holds for a unit's data.
// The talents' invoking conditions answer it.
class CostCondition {
 public:
  virtual ~CostCondition() = default;
  virtual bool Check(const CharacterDataBase* characterData) = 0;
};
