#pragma once

// Named music kinds.
enum class eBgm : int {
  None = 0,
  BattleResult = 1,
  Battle = 2,
  Title = 3,
  Download = 4,
  GachaPlay = 5,
  GachaPlayYoukai = 6,
  GachaResult = 7,
};

class BgmExpand {
 public:
  // The music id of a kind; 0 for None and unknown values.
  static int GetBGMId(eBgm bgm) {
    switch (bgm) {
      case eBgm::BattleResult: return 1009;
      case eBgm::Battle: return 1013;
      case eBgm::Title: return 1013;
      case eBgm::Download: return 1004;
      case eBgm::GachaPlay: return 1002;
      case eBgm::GachaPlayYoukai: return 1023;
      case eBgm::GachaResult: return 1003;
      default: return 0;
    }
  }
};
