#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/json/RecordFields.h"

// The keep list: prefixes of bundle names that are never unloaded. Its entries are data.
struct DontClearABList {
  static constexpr std::string_view kPath = "Font/FontDefine/DontClearFonts.asset";

  std::vector<std::string> m_dontRemoveAb;
  const std::vector<std::string>& DontRemoveAb() const { return m_dontRemoveAb; }
};
ENGINE_JSON_FIELDS(DontClearABList, m_dontRemoveAb)
