#pragma once

#include <string>
#include <vector>

#include "engine/json/RecordFields.h"

// One buff of an endless-challenge list: a battle buff kind and its parameter.
struct cBuffData {
  int buffType = 0;
  int buffParam = 0;
};
ENGINE_JSON_FIELDS(cBuffData, buffType, buffParam)

// Buffs of a wave, with the text shown to the player.
struct cWaveBuffList {
  std::vector<cBuffData> buffList;
  std::string text;
};
ENGINE_JSON_FIELDS(cWaveBuffList, buffList, text)

// Buffs applied at the listed waves or kill counts; with isMul the list holds divisors and the
// buffs apply at every multiple of one of them.
struct cAssignBuffList {
  bool isMul = false;
  std::vector<cBuffData> buffList;
  std::vector<int> assignList;
  std::string text;
};
ENGINE_JSON_FIELDS(cAssignBuffList, isMul, buffList, assignList, text)
