#pragma once

// Phase and star motions of the battle presentations, by the values the motion table uses.
enum class eBattleMotionData : int {
  None = 0,
  Start = 1,
  StartFooterSlideIn = 2,
  StartHeaderSlideIn = 3,
  Win = 4,
  WinFooterFadeOut = 5,
  WinHeaderFadeOut = 6,
  EvaluationStar1 = 7,
  EvaluationStar2 = 8,
  EvaluationStar3 = 9,
  Lose = 10,
  LoseFooterFadeOut = 11,
  LoseHeaderFadeOut = 12,
};
