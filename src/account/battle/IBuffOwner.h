#pragma once

class CharacterDataBase;

// What a buff ledger reads of the character that gives a buff: its data and its current values
// in battle. The battle's characters implement it.
class IBuffOwner {
 public:
  virtual ~IBuffOwner() = default;
  // None when the giver has no data.
  virtual const CharacterDataBase* Data() const = 0;
  virtual int CurrentLife() const = 0;
  virtual int CurrentPower() const = 0;
  virtual int CurrentDefense() const = 0;
  // Current life in percent of the maximum.
  virtual int LifePercent() const = 0;
};
