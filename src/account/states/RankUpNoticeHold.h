#pragma once

// What a rise of the player's level asks of the notices shown over the menus: the rank-up window
// comes first, so they wait. The composition root binds the implementation of the notices' owner.
class IRankUpNoticeHold {
 public:
  static constexpr const char* kServiceName = "notice hold at a rank-up";

  virtual ~IRankUpNoticeHold() = default;
  // Called as the level rises, before the rise is tracked and told to the mirror's listeners.
  virtual void HoldForRankUp() = 0;
};
