/*
 * Keeps seen ids in memory and moves them to and from a local save under the kind given at
 * construction. Adding an id changes memory only, so a caller must call Save afterwards to keep
 * it.
 */
#include "ui/dialogs/ViewIdLog.h"

#include <algorithm>

void ViewIdLog::LoadFromSave() { m_viewIds = cSaveUtl::Load<std::vector<int>>(m_kind, {}); }

void ViewIdLog::Save() {
  std::sort(m_viewIds.begin(), m_viewIds.end());
  cSaveUtl::Save(m_viewIds, m_kind);
}

bool ViewIdLog::AddViewId(int id) {
  // A linear search, because ids added since the last Save sit unsorted at the end.
  if (std::find(m_viewIds.begin(), m_viewIds.end(), id) != m_viewIds.end()) return false;
  m_viewIds.push_back(id);
  return true;
}

bool ViewIdLog::AddViewId(const std::vector<int>& ids) {
  bool added = false;
  // AddViewId stands first so that it runs for every id; the other way round, || would skip the
  // rest after the first new one.
  for (int id : ids) added = AddViewId(id) || added;
  return added;
}

int ViewIdLog::GetNewCount(const std::vector<int>& ids) const {
  int count = 0;
  for (int id : ids) {
    if (std::find(m_viewIds.begin(), m_viewIds.end(), id) == m_viewIds.end()) ++count;
  }
  return count;
}

std::shared_ptr<GalleryImageViewLog> GalleryImageViewLog::Load() {
  auto log = std::make_shared<GalleryImageViewLog>();
  log->LoadFromSave();
  return log;
}

std::shared_ptr<MovieLinkViewLog> MovieLinkViewLog::Load() {
  auto log = std::make_shared<MovieLinkViewLog>();
  log->LoadFromSave();
  return log;
}
