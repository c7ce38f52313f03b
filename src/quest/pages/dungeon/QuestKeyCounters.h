#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "foundation/widgets/views/CostView.h"
#include "ui/icons/data/cIconKeysDataWallet.h"

// The counters of the quest keys a page shows in the home header: one per wallet item, in the
// order the items first occur, each showing the player's count of it.
class QuestKeyCounters {
 public:
  using Entry = std::pair<std::shared_ptr<cIconKeysDataWallet>, engine::Ref<CostView>>;

  // A counter for the wallet item unless one exists; items that are not wallet items add none.
  void Add(const engine::Ref<CostView>& origin, const std::string& category, const std::string& name);
  // Sets every counter to the player's current count.
  void Refresh() const;
  std::vector<engine::Ref<engine::GameObject>> Objects() const;
  // Forgets the counters (the header destroys the objects it was given).
  void Clear() { m_entries.clear(); }
  // Destroys the counters' objects and forgets them: for counters no header has taken.
  void DestroyViews();
  const std::vector<Entry>& Entries() const { return m_entries; }

  // The player's count of a wallet, expiry respected; 0 without a wallet manager.
  static std::int64_t Count(const std::string& category, const std::string& name);

 private:
  std::vector<Entry> m_entries;
};
