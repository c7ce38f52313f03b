/*
 * Keeps the battle's damage fields in one world singleton and passes adding, ticking, pausing and
 * clearing on to a single actor list.
 */
#pragma once

// Drives every damage field once per battle tick; ended fields wait here for their fade.

#include <vector>

#include "battle/core/system/SortLayer.h"
#include "battle/units/fields/DamageField.h"
#include "battle/units/missiles/BattleActorList.h"
#include "foundation/core/WorldSingleton.h"

class DamageFieldManager : public WorldSingleton<DamageFieldManager> {
 public:
  static constexpr const char* CanvasName = "DamageField";
  static constexpr int EffectSortLayer = SortLayer::GetDepth(SortLayer::Type::Effect);

  // Run the field's AfterSetup as well, since without an area it finds no targets.
  void AddDamageField(engine::Ref<DamageField> field) { mDamageFields.Add(std::move(field), CanvasName, EffectSortLayer); }
  void Action() { mDamageFields.Action(); }
  // A stopped field neither ages nor strikes, so its lifetime and strike counts resume where they
  // stood.
  void SetStopDamageField(bool stop) { mDamageFields.SetStop(stop); }

  const std::vector<engine::Ref<DamageField>>& DamageFields() const { return mDamageFields.Active(); }
  const std::vector<engine::Ref<DamageField>>& LostDamageFields() const { return mDamageFields.Lost(); }

 protected:
  void ActClear() override { mDamageFields.Clear(); }

 private:
  BattleActorList<DamageField> mDamageFields;
};
