#pragma once

#include "account/battle/IBuffOwner.h"

// A character's data as the giver of a buff outside battle (status, party and possession
// buffs): its current values are its stored stats, at full life.
class DataBuffOwner : public IBuffOwner {
 public:
  explicit DataBuffOwner(const CharacterDataBase* data) : m_data(data) {}
  const CharacterDataBase* Data() const override { return m_data; }
  int CurrentLife() const override;
  int CurrentPower() const override;
  int CurrentDefense() const override;
  int LifePercent() const override { return 100; }

 private:
  const CharacterDataBase* m_data;
};
