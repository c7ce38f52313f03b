#pragma once

// STAND-IN for the particle resource loader of the skills subsystem as hit resolution calls it:
// effect rows come from the game-data factory's effect table; effects played on a battle object
// are only kept as a log. The effect-loader issue replaces this file.

#include <optional>
#include <string>
#include <vector>

#include "masterdata/unit/presentation/cPresentationTables.h"

class BattleObject;

class ParticleResourceLoader {
 public:
  struct Played {
    int effectIndex = 0;
    BattleObject* target = nullptr;
    std::optional<int> drawSize;
  };

  static const cEffectData* GetLoadDataFromEffectId(int effectId);
  static const cEffectData* GetLoadData(const std::string& effectName);
  static void Generate(int effectIndex, BattleObject* attachTarget, std::optional<int> drawSize);

  static const std::vector<Played>& PlayedStandIn();
};
