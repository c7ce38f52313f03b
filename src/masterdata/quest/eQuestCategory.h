/*
 * Fixes the integer value of each quest category, with None as 0.
 */
#pragma once

enum class eQuestCategory : int {
  None = 0,
  StoryNormal = 1,
  StoryHard = 2,
  Daily = 3,
  Event = 4,
  BossChallenge = 5,
  NormalDungeon = 6,
  PremiumDungeon = 7,
  SpecialChallenge = 8,
  DungeonAttack = 9,
  Sugoroku = 10,
};
