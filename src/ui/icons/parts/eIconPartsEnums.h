#pragma once

// The status values of the icon boards other than the unit face (whose values are
// eUnitIconFaceType).
enum class eNpcIconFaceType : int { None = 0, ThumbnailOnly = 1, Hide = 2, StoryRewardCounter = 3 };
enum class eEnemyIconFaceType : int { None = 0, ThumbnailOnly = 1, Hide = 2 };
enum class eItemIconFaceType : int {
  None = 0,
  Plus = 1,
  Possible = 2,
  ImPossible = 3,
  Count = 4,
  Cost = 5,
  Skip = 6,
  Complete = 7,
  FirstClear = 8,
  FirstPromised = 9,
};
enum class eIconCenterText : int { None = 0, NotBattle = 1, SkillExp = 2, CostExp = 3, LimitCount = 4 };
enum class eRightTopText : int {
  None = 0,
  Activity = 1,
  Formation = 2,
  Setting = 3,
  Created = 4,
  NotPossUnit = 5,
  NotCreated = 6,
  AlreadySortie = 7,
  Selected = 8,
};
