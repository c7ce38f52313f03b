#pragma once

#include <map>
#include <string>

// One line of the account as the client holds it: stamina, player level, stones, units with
// their levels, items and the other wallets.
class RoadAccount {
 public:
  // What the player holds by name: each wallet, each item, the stamina.
  using Holdings = std::map<std::string, long long>;

  static std::string Summary();
  static Holdings Hold();
  // What changed from before to after, as "name +n" / "name -n"; "nothing" when none did.
  static std::string Changes(const Holdings& before, const Holdings& after);
  // One owned unit by instance id: its card, level and status numbers; empty when not held.
  static std::string Unit(int invId);
};
