#pragma once

#include <string>
#include <vector>

#include "battle/core/record/eUserRecordType.h"

// One recorded command: its kind, the battle tick it was carried out at and its parameters as
// text. While a battle is recorded the list holds the kept length (written parameters first,
// then descriptive texts); a log holds only the written ones.
class UserRecordData {
 public:
  explicit UserRecordData(eUserRecordType type) : m_type(type) {}
  virtual ~UserRecordData() = default;

  eUserRecordType Type() const { return m_type; }

  int m_frame = 0;
  std::vector<std::string> m_param;

 private:
  eUserRecordType m_type;
};
