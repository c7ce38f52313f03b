#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/tasks/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "masterdata/tables/cTextTables.h"
#include "ui/pages/WindowCreatePage.h"

class Carousel;
class CoroutineRunner;

// Which announcement images the player has been shown.
class AnnounceImageViewLog {
 public:
  AnnounceImageViewLog() = default;
  explicit AnnounceImageViewLog(std::vector<int> viewIds) : m_viewIds(std::move(viewIds)) {}

  static AnnounceImageViewLog Load();
  void Save();
  // True when at least one id was new.
  bool AddViewId(const std::vector<int>& ids);
  bool IsViewed(int id) const;
  const std::vector<int>& ViewIds() const { return m_viewIds; }

 private:
  std::vector<int> m_viewIds;
};

// One carousel page.
class AnnounceImageScrollContent : public engine::Cloneable<AnnounceImageScrollContent> {
 public:
  engine::Ref<engine::Image> m_image;

  void Setup() { SetSprite(nullptr); }
  // The image is set and enabled exactly when there is a picture.
  void SetSprite(std::shared_ptr<engine::Sprite> sprite);
  const std::shared_ptr<engine::Sprite>& Sprite() const { return m_sprite; }

  void OnCloned(const engine::CloneMap& map) override { m_image = map(m_image); }

 private:
  std::shared_ptr<engine::Sprite> m_sprite;
};

// The popup of new announcement pictures, a carousel that keeps a bounded number loaded.
class WindowAnnounceImagePopup : public engine::Cloneable<WindowAnnounceImagePopup, WindowCreatePage> {
 public:
  static constexpr const char* PrefabPath = "UI/Menu/AnnounceImagePopup.prefab";

  struct LoadState {
    std::uint64_t LoadId = 0;
    bool IsLoading = false;
  };
  using Rows = std::vector<const cAnnounceImageData*>;
  // Loads the picture of an announcement id; a test replaces it.
  using PictureLoad = std::function<void(int id, std::function<void(std::shared_ptr<engine::Sprite>)> loaded)>;

  engine::Ref<Carousel> m_carousel;
  engine::Ref<AnnounceImageScrollContent> m_contentOrigin;
  engine::Ref<engine::GameObject> m_leftButtonRoot;
  engine::Ref<engine::GameObject> m_rightButtonRoot;
  engine::Ref<engine::Text> m_pageNumText;
  std::string m_pageNumTextFormat = "{0}/{1}";
  int m_maxCount = 0;
  int m_maxLoadCount = 3;
  bool m_hideNotInteractableButton = false;

  std::vector<cAnnounceImageData> m_dataList;
  std::vector<engine::Ref<AnnounceImageScrollContent>> m_contents;
  std::map<int, LoadState> m_loadStates;
  std::uint64_t m_nextLoadId = 0;

  // The home menu's step: shows the new pictures in their period, then marks them seen.
  static engine::Routine OpenNew(std::shared_ptr<AnnounceImageViewLog> viewLog);
  static std::shared_ptr<CoroutineRunner> Open(const Rows& dataList);
  static std::shared_ptr<CoroutineRunner> CreateAsync(std::function<void(engine::Ref<WindowAnnounceImagePopup>)> callback);
  // The rows in their period not in the log, in display order.
  static Rows NewRows(const AnnounceImageViewLog& viewLog);

  void Setup(const Rows& dataList);
  void OpenPage();
  void InstantiateContent();
  void OnCurrentIndexChanged(int index);
  void ReserveImageByIndex(int index);
  void LoadImageByIndex(int index);
  void UnloadOldestImage();
  void SetPageNumText(int currentPage);

  static PictureLoad& LoadPicture();

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Update() override;
  void ActFinishCloseFunction() override;

 private:
  int m_watchedIndex = -2;
  bool m_closed = false;
};

void RegisterAnnounceTemplateTypes();
