#pragma once

#include <string>

#include "foundation/core/Singleton.h"

// Turns a present's reason tag ("<kind>:<first>:<second>:<third>") into the text shown under it.
class TagConvertManager : public Singleton<TagConvertManager> {
 public:
  // Empty when the kind is unknown or its master row is missing.
  std::string ConvertTagMessage(const std::string& tag) const;
};
