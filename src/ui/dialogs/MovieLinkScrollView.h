/*
 * Splits a scrolling movie list into nodes that last and rows that are reused. The view owns one
 * node per movie, holding the movie's data, size and thumbnail, while a row shares ownership of
 * the node it shows at the moment. Updates travel from node to row through a callback stored on
 * the node, along with the row it belongs to. Call Init once the widget references are set; it may
 * come before the list is visible.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/tasks/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "masterdata/tables/cTextTables.h"
#include "ui/dialogs/ViewIdLog.h"
#include "ui/lists/IRecycleScrollNode.h"
#include "ui/lists/ScrollContentBase.h"
#include "ui/lists/cPoolingScroll.h"

// One movie of the list: its row and, once loaded, its thumbnail.
class MovieLinkScrollNode : public IRecycleScrollNode {
 public:
  // Keeps the address of the data and no copy, so the table row has to outlive the node.
  explicit MovieLinkScrollNode(const cMovieLinkData& data) : Data(&data) {}
  ~MovieLinkScrollNode() override { Dispose(); }

  engine::Vector2 GetNodeSize() const override { return NodeSize; }
  int GetLineSize() const override { return 1; }
  bool IsExclude() const override { return false; }
  const std::string& Title() const { return Data->title; }

  void SetThumbnailSprite(std::shared_ptr<engine::Sprite> sprite, bool shouldDestroySprite, bool shouldDestroyTexture);
  void DisposeThumbnail();
  void Dispose() { DisposeThumbnail(); }

  const cMovieLinkData* Data;
  // Filled in by the view's Init, before the scroll asks for sizes through GetNodeSize.
  engine::Vector2 NodeSize{0.f, 0.f};
  // Null until the load succeeds. The load routine skips nodes that already have one.
  std::shared_ptr<engine::Sprite> ThumbnailSprite;
  std::function<void(MovieLinkScrollNode&)> OnThumbnailUpdate;
  // The row whose callback OnThumbnailUpdate is; none when no row's.
  const void* ThumbnailUpdateOwner = nullptr;
  bool shouldDestroyThumbnailSprite = false;
  bool shouldDestroyThumbnailTexture = false;
};

// One pooled row: the title, the thumbnail (a mask while there is none) and the play button.
class MovieLinkScrollContent : public engine::Cloneable<MovieLinkScrollContent, ScrollContentBase<MovieLinkScrollNode>> {
 public:
  using PlayAction = std::function<void(const cMovieLinkData&)>;

  MovieLinkScrollContent();
  MovieLinkScrollContent(const MovieLinkScrollContent& other);

  // A null node empties the row: no title, no thumbnail and the mask on.
  void Setup(const std::shared_ptr<MovieLinkScrollNode>& node, PlayAction onPlayAction);
  void RegisterNodeCallbacks();
  // Leaves the node alone when another row has registered on it since.
  void UnregisterNodeCallbacks();
  // Does nothing while the row has no node or was given no action.
  void OnPlayButton();
  void SetThumbnailSprite(const std::shared_ptr<engine::Sprite>& sprite);
  const std::shared_ptr<MovieLinkScrollNode>& Node() const { return m_node; }

  void OnCloned(const engine::CloneMap& map) override;

  engine::Ref<engine::Text> m_titleText;
  engine::Ref<engine::Image> m_thumbnailImage;
  engine::Ref<engine::Image> m_loadingMaskImage;

 protected:
  void OnDestroy() override;

 private:
  void OnThumbnailUpdate(MovieLinkScrollNode& node);
  void BindUpdateAction();

  // Shared with the view, so the node stays alive while this row shows it, even after the view has
  // dropped its list.
  std::shared_ptr<MovieLinkScrollNode> m_node;
  PlayAction m_onPlayAction;
  // Made once for this row and copied to each node it shows. It holds a bare pointer to the row,
  // so it must be off the node before the row is destroyed.
  std::function<void(MovieLinkScrollNode&)> m_onThumbnailUpdateAction;
};

// The movie list: listed rows newest first, thumbnails loaded one at a time while it lives.
class MovieLinkScrollView : public engine::Cloneable<MovieLinkScrollView, cPoolingScroll> {
 public:
  // Passed as it stands, with its mark unfilled, to name the bundle on unload; GetSpritePath
  // builds the paths of single thumbnails.
  static constexpr const char* ThumbnailSpritePathFormat = "MovieLink/Thumbnail/movielink_{0:D5}.png";
  static constexpr const char* ThumbnailFolder = "MovieLink/Thumbnail";

  // Replaces the nodes of an earlier call. A null viewLog is accepted, and then nothing is
  // recorded as seen.
  void Init(MovieLinkScrollContent::PlayAction onPlayAction, const std::shared_ptr<MovieLinkViewLog>& viewLog);
  static std::string GetSpritePath(const cMovieLinkData& data);
  const std::vector<std::shared_ptr<MovieLinkScrollNode>>& Nodes() const { return m_nodes; }

  void OnCloned(const engine::CloneMap& map) override;

  engine::Ref<engine::Transform> m_contentRoot;
  // The template row, kept inactive and copied under m_contentRoot for each pooled row.
  engine::Ref<MovieLinkScrollContent> m_contentOrgin;
  // Active only when there is no movie to list.
  engine::Ref<engine::Text> m_nothingText;

 protected:
  void OnDestroy() override;
  // The list is set up before its popup is shown: the thumbnails start loading once it is.
  void OnEnable() override;

 private:
  void StartThumbnailLoad();
  // Raised by Init and lowered when the routine starts, so each Init leads to at most one load.
  bool m_thumbnailLoadPending = false;
  static engine::Routine LoadAllThumbnailsAsync(engine::Ref<MovieLinkScrollView> self,
                                                std::vector<std::shared_ptr<MovieLinkScrollNode>> nodes);

  MovieLinkScrollContent::PlayAction m_onPlayAction;
  // In display order, so index 0 is the newest movie.
  std::vector<std::shared_ptr<MovieLinkScrollNode>> m_nodes;
};
