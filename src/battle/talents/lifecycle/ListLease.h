#pragma once

#include <vector>

// A scratch list lent out and given back, so that a pass over a copy allocates only while the
// copies in use at once outnumber those made before. A pass may start another pass, so each
// takes its own; a list given back is emptied and keeps its room. Per thread, per element type.
template <class T>
class ListLease {
 public:
  using List = std::vector<T>;

  ListLease() {
    auto& spare = Spare();
    if (!spare.empty()) {
      m_list = std::move(spare.back());
      spare.pop_back();
    }
  }
  ~ListLease() {
    m_list.clear();
    Spare().push_back(std::move(m_list));
  }
  ListLease(const ListLease&) = delete;
  ListLease& operator=(const ListLease&) = delete;

  List& Get() { return m_list; }
  const List& Get() const { return m_list; }

 private:
  static std::vector<List>& Spare() {
    thread_local std::vector<List> spare;
    return spare;
  }
  List m_list;
};
