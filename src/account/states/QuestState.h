#pragma once

#include <set>

// The quest chapters whose new-chapter notice the player has seen, kept in a local save. A chapter
// with a played quest counts as seen without being stored.
class QuestState {
 public:
  // Fills the set from the local save; a missing or unreadable save leaves it empty.
  void Init();
  bool IsViewedChapter(int chapter) const;
  // False when the chapter counts as seen already.
  bool TrySetChapterViewed(int chapter, bool saveImmediate);
  // Writes the set, without the chapters played meanwhile, when it changed.
  void Save();

  const std::set<int>& ViewedChapterIds() const { return m_viewedChapterIds; }
  bool IsDirty() const { return m_viewedChapterDirty; }

 private:
  std::set<int> m_viewedChapterIds;
  bool m_viewedChapterDirty = false;
};
