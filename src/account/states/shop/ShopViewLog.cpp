/*
 * Stores the seen ids as one comma-joined string through cSaveUtl and parses them back. Loading is
 * all or nothing: a single bad entry also discards the ids read before it.
 */
#include "account/states/shop/ShopViewLog.h"

#include <string>
#include <string_view>

#include "account/states/shop/LimitReset.h"
#include "engine/core/Debug.h"
#include "foundation/save/cSaveUtl.h"

std::vector<int> ShopViewLog::LoadViewLog() {
  const std::string text = cSaveUtl::Load<std::string>(cSaveUtl::SaveKind::ShopViewLog, std::string());
  std::vector<int> ids;
  if (text.empty()) return ids;
  size_t begin = 0;
  while (true) {
    const size_t comma = text.find(',', begin);
    // For "101,102" the first pass takes 3 characters from position 0; the last finds no comma and
    // takes the rest from position 4.
    const std::string_view part =
        std::string_view(text).substr(begin, comma == std::string::npos ? std::string::npos : comma - begin);
    const auto id = LimitReset::ParseDecimal(part);
    if (!id) {
      engine::Debug::LogError("shop view log is damaged; starting with nothing seen");
      return {};
    }
    ids.push_back(*id);
    if (comma == std::string::npos) return ids;
    begin = comma + 1;
  }
}

void ShopViewLog::SaveViewLog(const std::vector<int>& shopIds) {
  std::string text;
  for (size_t i = 0; i < shopIds.size(); ++i) text += (i == 0 ? "" : ",") + std::to_string(shopIds[i]);
  if (!cSaveUtl::Save(text, cSaveUtl::SaveKind::ShopViewLog)) engine::Debug::LogError("shop view log could not be saved");
}
