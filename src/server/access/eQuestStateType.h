#pragma once

// The quest menu's screens, as far as partial maintenance maps them to closed areas. The quest
// menu owns the full list; these are the values it passes.
enum class eQuestStateType : int {
  None = 0,
  Entrance = 1,
  Story = 2,
  Daily = 3,
  Event = 4,
  BossChallenge = 8,
  Dungeon = 9,
  SpecialChallenge = 10,
  SubStory = 11,
  DungeonAttack = 12,
  EventPortal = 13,
};
