#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <vector>

#include "foundation/core/Singleton.h"
#include "server/access/ServerAccessTypes.h"
#include "server/records/client/LoginBonusStatus.h"

// The player's current login-bonus sheets for the preview, fetched once and reused until the
// day-change run clears them; each use drops the sheets that have expired since.
class LoginBonusCache : public Singleton<LoginBonusCache> {
 public:
  using Sheets = std::vector<ServerData::LoginBonusStatus>;

  // With a list cached, onSuccess runs at once and no request is made (an empty handle).
  ServerAccess::Handle GetList(std::function<void(const Sheets&)> onSuccess,
                               std::function<void(std::exception_ptr)> onError);
  void Clear() { m_sheets.reset(); }
  bool IsCached() const { return m_sheets.has_value(); }

  // Drops the statuses whose sheet has no row, has ended, or (open-ended) was last stamped more
  // than seven game days ago.
  static void RemoveExpiredSheets(Sheets& sheets);

 private:
  std::optional<Sheets> m_sheets;
};
