#pragma once

// Where an ability of a character comes from.
enum class eAbilitySlotType : int {
  Undefined = 0,
  BasePassive = 1,
  Job = 2,
  Tribe = 3,
  SubSkill = 4,
  Awaking = 5,
  UniqueWeapon = 6,
  SpecialAction = 7,
  Skill = 1000,
  ClassAction = 1001,
};
