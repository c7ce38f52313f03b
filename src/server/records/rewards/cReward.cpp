/*
 * Derives facts from a reward's category and name: whether it is a unit skin, which card and skin
 * ids the name encodes, and the resource id used to match delivered items. Nothing is cached, so
 * each call parses the strings again.
 */
#include "server/records/rewards/cReward.h"

#include <charconv>
#include <vector>

bool cReward::IsUnitSkin() const {
  return m_walletCategory == "item" && m_walletName.find("unit_skin") != std::string::npos;
}

// For the item "unit_skin.1001_2" the last part is "1001_2", its pieces are "1001" and "2", and
// indexes 0 and 1 give 1001 and 2.
int cReward::SkinPart(size_t index) const {
  if (!IsUnitSkin()) return 0;
  const size_t dot = m_walletName.rfind('.');
  const std::string_view last =
      dot == std::string::npos ? std::string_view(m_walletName) : std::string_view(m_walletName).substr(dot + 1);
  std::vector<std::string_view> pieces;
  size_t start = 0;
  while (true) {
    const size_t cut = last.find('_', start);
    pieces.push_back(last.substr(start, cut == std::string_view::npos ? std::string_view::npos : cut - start));
    if (cut == std::string_view::npos) break;
    start = cut + 1;
  }
  // A malformed name reads as 0 rather than past the pieces it has.
  if (index >= pieces.size()) return 0;
  const std::string_view piece = pieces[index];
  int value = 0;
  const auto [ptr, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
  // The whole piece must be a number that fits an int, so "12a", an empty piece or an overflow
  // gives 0.
  if (ec != std::errc() || ptr != piece.data() + piece.size()) return 0;
  return value;
}

int cReward::UnitSkinUnitCardId() const { return SkinPart(0); }
int cReward::UnitSkinSkinId() const { return SkinPart(1); }

std::string cReward::GetRid() const {
  // The wallet manager's short form: currencies under "wallet.", items by their own name,
  // equipment under "item.equip."; empty parts are dropped.
  std::vector<std::string_view> parts;
  if (m_walletCategory == "wallet") {
    parts = {"wallet", m_walletCategory, m_walletName};
  } else if (m_walletCategory == "item") {
    parts = {m_walletName};
  } else if (m_walletCategory == "equip") {
    parts = {"item", m_walletCategory, m_walletName};
  } else {
    parts = {m_walletCategory, m_walletName};
  }
  std::string rid;
  for (const auto part : parts) {
    if (part.empty()) continue;
    // The dot goes in only once something precedes it, so a skipped empty part leaves no stray
    // dot.
    if (!rid.empty()) rid += '.';
    rid += part;
  }
  return rid;
}
