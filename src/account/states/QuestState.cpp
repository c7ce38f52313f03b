/*
 * Combines two sources to tell whether a chapter was seen: the quest records and a locally saved
 * set. Init loads the set, TrySetChapterViewed adds to it and raises the dirty flag, and Save
 * writes only while that flag is up.
 */
#include "account/states/QuestState.h"

#include <cstdint>
#include <vector>

#include "foundation/save/cSaveUtl.h"
#include "masterdata/quest/QuestDataBase.h"

// Starts from a clean state, so calling it again drops marks that were not saved.
void QuestState::Init() {
  m_viewedChapterIds.clear();
  m_viewedChapterDirty = false;
  const auto saved = cSaveUtl::Load<std::vector<int32_t>>(cSaveUtl::SaveKind::ViewQuestChapters, {});
  m_viewedChapterIds.insert(saved.begin(), saved.end());
}

bool QuestState::IsViewedChapter(int chapter) const {
  return QuestDataBase::Instance()->IsChapterPlayed(chapter) || m_viewedChapterIds.count(chapter) > 0;
}

bool QuestState::TrySetChapterViewed(int chapter, bool saveImmediate) {
  // A chapter already played or marked leaves the flag down, which avoids a needless write.
  if (IsViewedChapter(chapter)) return false;
  m_viewedChapterIds.insert(chapter);
  m_viewedChapterDirty = true;
  if (saveImmediate) Save();
  return true;
}

void QuestState::Save() {
  if (!m_viewedChapterDirty) return;
  m_viewedChapterDirty = false;
  // A played chapter counts as seen from the records; storing it again would only grow the file.
  for (int played : QuestDataBase::Instance()->GetPlayedChapters()) m_viewedChapterIds.erase(played);
  const std::vector<int32_t> list(m_viewedChapterIds.begin(), m_viewedChapterIds.end());
  cSaveUtl::Save(list, cSaveUtl::SaveKind::ViewQuestChapters);
}
