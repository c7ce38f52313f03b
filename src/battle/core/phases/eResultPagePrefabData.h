#pragma once

// The result page kinds a battle's end asks for.
enum class eResultPagePrefabData : int {
  None = 0,
  Victory = 2,
  Defeat = 3,
  Delegate = 4,
  EndlessVictory = 6,
  TrainingEventVictory = 7,
  KillEventVictory = 8,
  DungeonAttackVictory = 9,
};
