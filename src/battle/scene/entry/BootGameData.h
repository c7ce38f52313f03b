#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/RecordFields.h"

// The battle boot record: what quest select, the replay list or a retry hand the battle scene,
// as JSON text. Every member is always written; absent members read as the defaults.
struct BootGameData {
  int questId = 0;
  int questMode = 0;
  bool playScenario = false;
  std::string txid;
  std::vector<int> prizeSubSkillIds;
  bool isReplay = false;
  bool useReplayUnit = false;
  int replayDefeatMax = -1;
  bool isDebugReplay = false;

  std::string ToJson() const;
  // None (logged) when the text is no boot record.
  static std::optional<BootGameData> FromJson(std::string_view text);
};
ENGINE_JSON_FIELDS(BootGameData, questId, questMode, playScenario, txid, prizeSubSkillIds, isReplay, useReplayUnit,
                   replayDefeatMax, isDebugReplay)
