#pragma once

// A criterion of an attack-target ordering ("sort_config.asset"); the battle's ordering service
// names it SortConfigManager::SortType.
enum class eSortConfigType : int {
  None = 0,
  IsUnit = 1,
  IsToken = 2,
  IsBoss = 3,
  IsFly = 4,
  IsPhysicalAttack = 5,
  IsMagicAttack = 6,
  IsIgnoreAttack = 7,
  IsHealAttack = 8,
  RemainingHpRate = 1000,
  RemainingHpActual = 1001,
  Hp = 1002,
  Power = 1003,
  Defense = 1004,
  MagicDefense = 1005,
  IsBlock = 2000,
  ObjectDistance = 3000,
  RouteDistance = 3001,
  Hate = 4000,
  FarHate = 4001,
  SkillHate = 4002,
  Appearance = 4003,
};
