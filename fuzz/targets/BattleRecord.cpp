#include "FuzzTargets.h"

#include <string_view>

#include "battle/scene/record/GameRecorderData.h"

// An imported battle record; a record that reads is written back and read again, as an export of
// it would be.
int FuzzBattleRecord(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto read = GameRecorderData::Read(text);
  if (!read.ok()) return 0;
  (void)GameRecorderData::Read(GameRecorderData::Write(read.format));
  return 0;
}
