#pragma once

// How far one stamp card is: the card reached (0 first) and the stamps on it.
struct GachaStampCardState {
  int StampId = 0;
  int CardIndex = 0;
  int StampCount = 0;
  bool IsCompleted = false;
};
