/*
 * Gathers what has to be loaded, through helpers that append a value if it is not there yet, so
 * the order of discovery survives. The static helpers work on whatever id list they are given,
 * including lists outside this struct.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "battle/units/missiles/MissileResourceLoader.h"

class CharacterDataBase;

// What the start-up gathers to load before the first tick: each id once, in the order first seen.
struct BattleResourceCollection {
  std::vector<std::shared_ptr<const CharacterDataBase>> characters;
  std::vector<MissileResourceLoader::ResourceData> missiles;
  std::vector<int> damageFieldIds;
  std::vector<int> effectIds;
  std::vector<int> extraResourceTypes;
  std::vector<int> tokenIds;
  std::vector<int> bomIds;

  // False means the id was already present and the list is unchanged.
  static bool AddId(std::vector<int>& set, int id) {
    if (std::find(set.begin(), set.end(), id) != set.end()) return false;
    set.push_back(id);
    return true;
  }
  static void AddIds(std::vector<int>& set, const std::vector<int>& ids) {
    for (int id : ids) AddId(set, id);
  }
  void AddCharacter(std::shared_ptr<const CharacterDataBase> character) {
    if (character == nullptr) return;
    // Compares pointers, not contents: two separate data objects for one character are both kept.
    if (std::find(characters.begin(), characters.end(), character) == characters.end())
      characters.push_back(std::move(character));
  }
};
