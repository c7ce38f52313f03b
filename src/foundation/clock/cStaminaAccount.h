#pragma once

// What the stamina countdown reads of the player's account: the current stamina, its maximum and
// the seconds per regained point. The account mirror implements it; until then tests and callers
// give their own.
class cStaminaAccount {
 public:
  virtual ~cStaminaAccount() = default;
  virtual int Stamina() const = 0;
  virtual int MaxStamina() const = 0;
  virtual int StaminaRecoverInterval() const = 0;
};
