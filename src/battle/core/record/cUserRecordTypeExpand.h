#pragma once

#include <memory>
#include <optional>

#include "battle/core/record/UserRecordData.h"
#include "battle/core/record/eUserRecordType.h"

// What each record kind is: whether it is a command written to a log, how many parameters a log
// holds and how many a live record keeps, and the factory that makes a record of a stored id.
class cUserRecordTypeExpand {
 public:
  // The kind of a stored id, or none for an id outside 0-25.
  static std::optional<eUserRecordType> FromId(int id);
  // Summon, MoveStart, Evacuate, SkillStart, SpecialSkillStart, RecoverBom, TouchAwakeTalent,
  // ClassActionStart.
  static bool IsCommand(eUserRecordType type);
  // Parameters written to a log (0 for kinds never written).
  static int WrittenParamCount(eUserRecordType type);
  // Parameters a live record keeps (0 for kinds never written).
  static int KeptParamCount(eUserRecordType type);
  // A record stamped with its kind; none for 0 (None), 21 (RandomParam) and ids outside 0-25.
  static std::unique_ptr<UserRecordData> CreateRecordData(int type);
};
