/*
 * Holds the data shared by character cards and the list that tells the JSON layer which of it is
 * stored. The members give the defaults, and PAV_CHARACTER_BASE_FIELDS names the stored ones for
 * this record and for the card types that reuse it.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/json/RecordFields.h"
#include "masterdata/battle/eEngageType.h"
#include "masterdata/unit/CharacterType.h"

// The fields every character card carries, unit or enemy. Motion fields hold motion ids.
struct cCharacterBase {
  // Sets only the starting length of ability; nothing here holds the vector to five entries
  // afterwards.
  static constexpr int AbillityCount = 5;

  int id = 0;
  std::string nickname;
  std::string charaName;
  std::string kana;
  std::string text;
  int element = 0;
  int life = 0;
  int power = 0;
  int defense = 0;
  int magicDefense = 0;
  int receiveRange = 0;
  // Parentheses matter: they make five zeros, while braces would make a two-element list of 5 and
  // 0.
  std::vector<int> ability = std::vector<int>(AbillityCount, 0);
  CharacterType::Gender gender = CharacterType::Gender::None;
  int mainTribe = 0;
  int subTribe = 0;
  std::vector<int> trait_id_array;
  eEngageType receiveType = eEngageType::None;
  int drawSize = 1;
  bool lookReversed = false;
  int colorSetting = 0;
  std::string effect;
  int resource = 0;
  int picture = 0;
  int deadIndex = 0;
  int attackMotion = 0;
  int attackMotionBlock = 0;
  int attackSkillMotion = 0;
  int attackSkillMotionBlock = 0;
  int attackExtraMotion = 0;
  int attackClassActionMotion = 0;
  int attackClassActionMotionBlock = 0;
  int attackSkillClassActionMotion = 0;
  int attackSkillClassActionMotionBlock = 0;
  int attackOverChargeMotion = 0;
  int attackOverChargeMotionBlock = 0;
  int attackClassActionOverChargeMotion = 0;
  int attackClassActionOverChargeMotionBlock = 0;
  int drawOrder = 0;

  // Not stored.
  std::string trait_id;
};

// The stored fields of the base, in order; the card types list them before their own.
#define PAV_CHARACTER_BASE_FIELDS                                                                                        \
  id, nickname, charaName, kana, text, element, life, power, defense, magicDefense, receiveRange, ability, gender,       \
      mainTribe, subTribe, trait_id_array, receiveType, drawSize, lookReversed, colorSetting, effect, resource, picture, \
      deadIndex, attackMotion, attackMotionBlock, attackSkillMotion, attackSkillMotionBlock, attackExtraMotion,          \
      attackClassActionMotion, attackClassActionMotionBlock, attackSkillClassActionMotion,                               \
      attackSkillClassActionMotionBlock, attackOverChargeMotion, attackOverChargeMotionBlock,                            \
      attackClassActionOverChargeMotion, attackClassActionOverChargeMotionBlock, drawOrder

// A new stored member must also be added to the macro, otherwise it is neither read nor written.
// trait_id is left out on purpose, while trait_id_array is stored.
ENGINE_JSON_FIELDS(cCharacterBase, PAV_CHARACTER_BASE_FIELDS)
