#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/routines/CoroutineRunner.h"
#include "masterdata/tables/GalleryDataBase.h"
#include "ui/dialogs/ViewIdLog.h"
#include "ui/lists/IRecycleScrollNode.h"
#include "ui/lists/ScrollContentBase.h"
#include "ui/lists/cPoolingScroll.h"
#include "ui/pages/WindowCreatePage.h"

// One image of a section's strip.
class GalleryImageScrollNode : public IRecycleScrollNode {
 public:
  void Reset(const cGalleryData* data, float width, float height) {
    Data = data;
    NodeSize = {width, height};
  }
  engine::Vector2 GetNodeSize() const override { return NodeSize; }
  int GetLineSize() const override { return 1; }
  bool IsExclude() const override { return false; }

  const cGalleryData* Data = nullptr;
  engine::Vector2 NodeSize{0.f, 0.f};
};

// One dated section of the gallery; remembers where its strip was scrolled to.
class GalleryScrollNode : public IRecycleScrollNode {
 public:
  explicit GalleryScrollNode(const GalleryDateGropedData& data) : Data(&data) {}
  engine::Vector2 GetNodeSize() const override { return NodeSize; }
  int GetLineSize() const override { return 1; }
  bool IsExclude() const override { return false; }
  void SetNormalizedScrollPos(float x, float y) { NormalizedScrollPos = {x, y}; }

  const GalleryDateGropedData* Data;
  engine::Vector2 NodeSize{0.f, 0.f};
  engine::Vector2 NormalizedScrollPos{0.f, 0.f};
};

// A thumbnail with its title; it reads the thumbnail cache only, never starting a load.
class GalleryImageScrollContent
    : public engine::Cloneable<GalleryImageScrollContent, ScrollContentBase<GalleryImageScrollNode>> {
 public:
  void Setup(const std::string& title, int id, std::function<void(int)> onImageClick);
  void OnImageClick();
  int Id() const { return m_id; }

  void OnCloned(const engine::CloneMap& map) override;

  engine::Ref<engine::Text> m_titleText;
  engine::Ref<engine::Image> m_image;

 protected:
  void LateUpdate() override;

 private:
  bool ShowFromCache();

  int m_id = 0;
  std::function<void(int)> m_onImageClick;
};

// A section: its headline and a horizontal strip of thumbnails that reuses its nodes.
class GalleryScrollContent : public engine::Cloneable<GalleryScrollContent, ScrollContentBase<GalleryScrollNode>> {
 public:
  static constexpr std::size_t DEFAULT_CAPACITY = 6;

  GalleryScrollContent();
  GalleryScrollContent(const GalleryScrollContent& other);
  void Setup(const std::shared_ptr<GalleryScrollNode>& node, std::function<void(int)> onImageClick);
  const std::vector<std::shared_ptr<GalleryImageScrollNode>>& NodeList() const { return m_nodeList; }

  void OnCloned(const engine::CloneMap& map) override;

  engine::Ref<engine::Text> m_headlineText;
  engine::Ref<cPoolingScroll> m_scroll;
  engine::Ref<engine::Transform> m_contentRoot;
  engine::Ref<GalleryImageScrollContent> m_contentOrigin;

 protected:
  void LateUpdate() override;

 private:
  std::shared_ptr<GalleryScrollNode> m_node;
  std::vector<std::shared_ptr<GalleryImageScrollNode>> m_nodeList;
  std::vector<std::shared_ptr<GalleryImageScrollNode>> m_nodeCache;
  std::function<void(int)> m_onImageClick;
};

// The gallery page: dated sections, latest first; a touch on a thumbnail opens the image popup
// over every listed image.
class OtherGalleryPage : public WindowCreatePage {
 public:
  static constexpr const char* PrefabPath = "UI/Menu/Menu_Gallery.prefab";

  OtherGalleryPage();

  // The Other sub-menu's entry: loads, sets up and opens the page.
  static std::shared_ptr<CoroutineRunner> Open(std::shared_ptr<GalleryImageViewLog> viewLog, std::function<void()> onClosed);
  void Setup(const std::shared_ptr<GalleryImageViewLog>& viewLog);
  void OnImageClick(int id);
  const std::vector<std::shared_ptr<GalleryScrollNode>>& ScrollNodes() const { return m_scrollNodes; }

  // Set on the screen template.
  engine::Ref<engine::Text> m_emptyText;
  engine::Ref<cPoolingScroll> m_scroll;
  engine::Ref<engine::Transform> m_contentRoot;
  engine::Ref<GalleryScrollContent> m_contentOrigin;

 protected:
  void ActFinishCloseFunction() override;

 private:
  void BindImageClickAction();

  std::vector<std::shared_ptr<GalleryScrollNode>> m_scrollNodes;
  std::function<void(int)> m_onImageClickAction;
};
