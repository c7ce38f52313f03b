#pragma once

#include <optional>
#include <vector>

// The skins one character owns and the one it wears.
class CharacterSkin {
 public:
  CharacterSkin(int charaId, int current, std::optional<std::vector<int>> haveSkinIds = std::nullopt)
      : CharaId(charaId), HaveSkinIds(haveSkinIds.value_or(std::vector<int>{})), CurrentSkinId(current) {}

  void AddHave(int id) { HaveSkinIds.push_back(id); }
  void ChangeSkin(int id) { CurrentSkinId = id; }

  int CharaId = 0;
  std::vector<int> HaveSkinIds;
  int CurrentSkinId = 0;
};
