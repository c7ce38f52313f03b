#pragma once

#include <array>
#include <memory>

#include "account/battle/BuffParamData.h"
#include "account/units/CharacterDataBase.h"
#include "account/units/CharacterStatusResistance.h"

// The attack settings a battle object takes from its data under its buffs.
struct AttackBuffFigures {
  int TargetNum = 0;
  int MissileId = 0;
  int SortConfig = 0;
  int TargetType = 0;
  int HitType = 0;
  int HealingLimit = 0;
};

// What a character's buff update derives from its ledger and its data, kept with what it was
// derived from: an update whose inputs all came out the same reuses it instead of asking the
// ledger some fifty times. The data's figures never change in place, so its address stands for
// them; the data is held so that no other data can take that address while it is kept.
struct CharacterBuffFigures {
  std::shared_ptr<const CharacterDataBase> Data;
  bool UseStatus = false;
  // Whether the character still holds what its last update copied of these (into itself, its
  // gauge, range and attack data), with no status shaping the copy: every other writer of a copied
  // field clears it, so an update that derived nothing new can skip the copy. In the padding here,
  // on the line the update reads first.
  bool Applied = false;
  // Whether that copy wrote the attack settings too: during an attack it does not.
  bool AttackApplied = false;
  int RouteSpeedScale = 0;

  // Every type set: the update copies it whole.
  CharacterStatusResistance Resistance;
  int MaxLife = 0;
#define PAV_UNIT_STAT(name, member) int name = 0;
#include "account/units/UnitStats.inc"
#undef PAV_UNIT_STAT
  int AttackSpeed = 0;
  int MoveSpeed = 0;
  int HitRate = 0;
  int Hate = 0;
  int FarHate = 0;
  int AdditiveReflectRate = 0;
  int AttackInterval = 0;
  int AttackCount = 0;
  int AttackRange = 0;
  int RangeShape = 0;
  int PoisonDamage = 0;
  int BurnDamage = 0;
  int ScratchDamage = 0;
  AttackBuffFigures Attack;
  // Last: its cells are read only as far as they are written.
  BuffParamData::Contents Ledger;

  bool IsFor(const BuffParamData& ledger, const CharacterDataBase* data, bool useStatus, int routeSpeedScale) const {
    return Data.get() == data && UseStatus == useStatus && RouteSpeedScale == routeSpeedScale && ledger.HasContents(Ledger);
  }
};
