#include "FuzzTargets.h"

#include <string>
#include <string_view>

#include "HeadlessBattle.h"
#include "battle/core/record/GameRecorderData.h"

// An imported battle record, then played: a record that reads is written back and read again, as an
// export of it would be, and replayed in a fresh headless battle of the sample quest for a bounded
// number of ticks (a replay runs whatever commands the record holds).
int FuzzBattleRecord(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  auto read = GameRecorderData::Read(text);
  if (!read.ok()) return 0;
  (void)GameRecorderData::Read(GameRecorderData::Write(read.format));
  HeadlessBattle::Setup setup;
  setup.maxTicks = 150;
  HeadlessBattle battle(std::move(setup));
  (void)battle.Replay(text);
  return 0;
}
