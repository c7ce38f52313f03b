#pragma once

#include <memory>
#include <vector>

#include "foundation/save/cSaveUtl.h"

// The ids the player has already seen of one list (gallery images, movie links), kept in a local
// save file as the ids sorted ascending. The unseen count lights the "new" badges.
class ViewIdLog {
 public:
  explicit ViewIdLog(cSaveUtl::SaveKind kind) : m_kind(kind) {}
  virtual ~ViewIdLog() = default;

  void Save();
  // True when the id was not in the log yet.
  bool AddViewId(int id);
  // True when any id was new.
  bool AddViewId(const std::vector<int>& ids);
  // The given ids not in the log, each duplicate counted.
  int GetNewCount(const std::vector<int>& ids) const;
  const std::vector<int>& ViewIds() const { return m_viewIds; }

 protected:
  // An absent or unreadable value gives an empty log.
  void LoadFromSave();

 private:
  cSaveUtl::SaveKind m_kind;
  std::vector<int> m_viewIds;
};

class GalleryImageViewLog : public ViewIdLog {
 public:
  GalleryImageViewLog() : ViewIdLog(cSaveUtl::SaveKind::ViewImageGalleryIds) {}
  static std::shared_ptr<GalleryImageViewLog> Load();
};

class MovieLinkViewLog : public ViewIdLog {
 public:
  MovieLinkViewLog() : ViewIdLog(cSaveUtl::SaveKind::ViewMovieIds) {}
  static std::shared_ptr<MovieLinkViewLog> Load();
};
