#pragma once

#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "foundation/resources/PrefabInstanceInfo.h"
#include "foundation/utils/cObjUtl.h"

// A last-in-first-out pool of deactivated instances of one template, optionally bounded: an
// instance returned to a full pool is destroyed instead of kept.
template <class TInfo>
requires std::is_base_of_v<PrefabInstanceInfo, TInfo>
class PrefabInstancePool {
 public:
  // Below 1 there is no limit.
  void SetMaxCount(int count) {
    if (count < 1) {
      m_maxCount.reset();
    } else {
      m_maxCount = count;
    }
  }

  // The most recently returned entry, taken out of the pool; false (info empty) when the pool
  // is empty.
  bool TryRent(std::optional<TInfo>& info) {
    if (m_instanceList.empty()) {
      info.reset();
      return false;
    }
    info.emplace(std::move(m_instanceList.back()));
    m_instanceList.pop_back();
    return true;
  }

  // The entry TryRent would hand out next, left in the pool.
  const TInfo* Peek() const { return m_instanceList.empty() ? nullptr : &m_instanceList.back(); }

  void Return(TInfo info) {
    if (info.Instance == nullptr) return;  // its instance is gone: nothing to keep
    if (m_maxCount && static_cast<int>(m_instanceList.size()) >= *m_maxCount) {
      engine::Destroy(info.Instance);
      return;
    }
    cObjUtl::SetActiveExpand(info.Instance.get(), false);
    m_instanceList.push_back(std::move(info));
  }

  int Count() const { return static_cast<int>(m_instanceList.size()); }

 private:
  std::optional<int> m_maxCount;
  std::vector<TInfo> m_instanceList;
};
