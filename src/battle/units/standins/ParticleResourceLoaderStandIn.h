#pragma once

// STAND-IN for the particle resource loader of the skills subsystem as hit resolution calls it:
// effect rows come from the game-data factory's effect table; effects played on a battle object
// are only kept as a log. The effect-loader issue replaces this file.

#include <optional>
#include <string>
#include <vector>

#include "battle/units/standins/DrawObjectStandIn.h"
#include "engine/core/Vector3.h"
#include "masterdata/unit/presentation/cPresentationTables.h"

class BattleObject;

class ParticleResourceLoader {
 public:
  struct Played {
    int effectIndex = 0;
    BattleObject* target = nullptr;
    std::optional<int> drawSize;
    std::string effectName;
    engine::Vector3 position;
  };

  static const cEffectData* GetLoadDataFromEffectId(int effectId);
  static const cEffectData* GetLoadData(const std::string& effectName);
  static void Generate(int effectIndex, BattleObject* attachTarget, std::optional<int> drawSize);

  // An effect object for a battle object: here an empty object named after the effect, logged.
  static engine::Ref<GeneralDrawObject> Generate(const std::string& effectName, BattleObject* attachTarget);
  static engine::Ref<GeneralDrawObject> GenerateObject(int effectIndex, BattleObject* attachTarget);
  // A named effect shown at a position.
  static engine::Ref<GeneralDrawObject> Generate(const std::string& effectName, engine::Vector3 position);

  static const std::vector<Played>& PlayedStandIn();
};
