#pragma once

#include <memory>
#include <string>
#include <vector>

class Talent;

// The talents of the player's running prayers, taken up once when the battle is organised.
class BattlePrayTalents {
 public:
  // The prayer talents of these prayer keys (shop item ids as text); malformed keys and prayer
  // numbers are logged and skipped.
  static std::vector<std::shared_ptr<Talent>> Collect(const std::vector<std::string>& keys);
  // Collects the running prayers' talents and runs those that hold at the organise timing.
  static void Register();
};
