/*
 * Answers questions about record kinds from one table of parameter counts, so whether a kind is a
 * command, how much a log holds and how much a live record keeps come from the same row, and
 * checks stored ids before they become kinds.
 */
#include "battle/core/record/cUserRecordTypeExpand.h"

namespace {

struct Counts {
  int written;
  int kept;
};

// A kind without a row here gets 0 and 0, which also makes IsCommand false for it.
Counts CountsOf(eUserRecordType type) {
  switch (type) {
    case eUserRecordType::Summon: return {5, 5};
    case eUserRecordType::MoveStart: return {2, 4};
    case eUserRecordType::Evacuate: return {1, 2};
    case eUserRecordType::SkillStart: return {1, 4};
    case eUserRecordType::SpecialSkillStart: return {1, 4};
    case eUserRecordType::RecoverBom: return {2, 2};
    case eUserRecordType::TouchAwakeTalent: return {2, 2};
    case eUserRecordType::ClassActionStart: return {1, 4};
    default: return {0, 0};
  }
}

}  // namespace

std::optional<eUserRecordType> cUserRecordTypeExpand::FromId(int id) {
  // The upper bound is the last enumerator, 25; a kind added after it is refused until this
  // changes.
  if (id < 0 || id > static_cast<int>(eUserRecordType::ClassActionFinish)) return std::nullopt;
  return static_cast<eUserRecordType>(id);
}

bool cUserRecordTypeExpand::IsCommand(eUserRecordType type) { return CountsOf(type).written > 0; }

int cUserRecordTypeExpand::WrittenParamCount(eUserRecordType type) { return CountsOf(type).written; }

int cUserRecordTypeExpand::KeptParamCount(eUserRecordType type) { return CountsOf(type).kept; }

std::unique_ptr<UserRecordData> cUserRecordTypeExpand::CreateRecordData(int type) {
  const auto kind = FromId(type);
  if (!kind || *kind == eUserRecordType::None || *kind == eUserRecordType::RandomParam) return nullptr;
  return std::make_unique<UserRecordData>(*kind);
}
