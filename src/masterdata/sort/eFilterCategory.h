/*
 * Numbers the filter categories explicitly, with zero standing for no category.
 */
#pragma once

enum class eFilterCategory : int {
  None = 0,
  Rarity = 1,
  Attribute = 2,
  Placement = 3,
  Attack = 4,
  Lock = 5,
  Formation = 6,
  Present = 7,
  Class = 8,
  MoveType = 9,
  SubSkillCategory = 10,
  PossSubSkill = 11,
};
