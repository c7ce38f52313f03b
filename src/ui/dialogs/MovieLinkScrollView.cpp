/*
 * Builds the movie list from the master data and fills in its thumbnails afterwards. Init makes
 * one node for each listed movie and gives the pooling scroll two functions, one to create a row
 * and one to fill it. A routine then loads the sprites in list order and stores each on its node,
 * which tells the row showing it at that time, if there is one. Rows are reused for other nodes as
 * the list scrolls, so a node's callback and its owner are always changed together.
 */
#include "ui/dialogs/MovieLinkScrollView.h"

#include <cstdio>

#include "engine/core/Debug.h"
#include "engine/core/RectTransform.h"
#include "foundation/resources/AssetBundleLoadExecuter.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "foundation/utils/cDisplayUtl.h"
#include "masterdata/tables/MovieLinkDataBase.h"

void MovieLinkScrollNode::SetThumbnailSprite(std::shared_ptr<engine::Sprite> sprite, bool shouldDestroySprite,
                                             bool shouldDestroyTexture) {
  // The same sprite again changes nothing and calls no row. A null sprite on a node that holds one
  // clears it and still tells the row, which then shows its mask.
  if (sprite == ThumbnailSprite) return;
  // Has to come before the new values are stored, since it resets the sprite and both flags.
  DisposeThumbnail();
  ThumbnailSprite = std::move(sprite);
  shouldDestroyThumbnailSprite = shouldDestroySprite;
  shouldDestroyThumbnailTexture = shouldDestroyTexture;
  if (OnThumbnailUpdate) OnThumbnailUpdate(*this);
}

void MovieLinkScrollNode::DisposeThumbnail() {
  if (ThumbnailSprite == nullptr) return;
  // Shared handles free the sprite and its texture once the last holder lets go; a sprite the
  // loader owns stays in its stock until its bundle is unloaded.
  ThumbnailSprite = nullptr;
  shouldDestroyThumbnailSprite = false;
  shouldDestroyThumbnailTexture = false;
}

MovieLinkScrollContent::MovieLinkScrollContent() { BindUpdateAction(); }

// Only the widget references are copied. The clone starts with no node and no play action, and
// binds a callback of its own, because a copied one would still call the row it came from.
MovieLinkScrollContent::MovieLinkScrollContent(const MovieLinkScrollContent& other)
    : engine::Cloneable<MovieLinkScrollContent, ScrollContentBase<MovieLinkScrollNode>>(other),
      m_titleText(other.m_titleText),
      m_thumbnailImage(other.m_thumbnailImage),
      m_loadingMaskImage(other.m_loadingMaskImage) {
  BindUpdateAction();
}

void MovieLinkScrollContent::BindUpdateAction() {
  // The row takes this off its node before it goes, so the node never calls a row that is gone.
  MovieLinkScrollContent* self = this;
  m_onThumbnailUpdateAction = [self](MovieLinkScrollNode& node) { self->OnThumbnailUpdate(node); };
}

void MovieLinkScrollContent::OnCloned(const engine::CloneMap& map) {
  // After the copy these still point at the template's widgets; the map turns them into the
  // clone's own.
  m_titleText = map(m_titleText);
  m_thumbnailImage = map(m_thumbnailImage);
  m_loadingMaskImage = map(m_loadingMaskImage);
}

void MovieLinkScrollContent::RegisterNodeCallbacks() {
  if (m_node == nullptr) return;
  // A node has a single callback slot, so the row that registers last receives the updates.
  m_node->OnThumbnailUpdate = m_onThumbnailUpdateAction;
  m_node->ThumbnailUpdateOwner = this;
}

void MovieLinkScrollContent::UnregisterNodeCallbacks() {
  // Only this row's own callback is taken off; another row may have taken the node since.
  if (m_node == nullptr || m_node->ThumbnailUpdateOwner != this) return;
  m_node->OnThumbnailUpdate = nullptr;
  m_node->ThumbnailUpdateOwner = nullptr;
}

void MovieLinkScrollContent::Setup(const std::shared_ptr<MovieLinkScrollNode>& node, PlayAction onPlayAction) {
  // Taken off while m_node is still the old node. If the node were replaced first, the old one
  // would keep calling this row with thumbnails for another movie.
  UnregisterNodeCallbacks();
  m_node = node;
  m_onPlayAction = std::move(onPlayAction);
  RegisterNodeCallbacks();
  if (m_titleText != nullptr) m_titleText->SetText(node != nullptr ? node->Title() : std::string());
  // A thumbnail loaded while no row showed the node caused no call to this row, so it is fetched
  // here.
  SetThumbnailSprite(node != nullptr ? node->ThumbnailSprite : nullptr);
}

void MovieLinkScrollContent::OnThumbnailUpdate(MovieLinkScrollNode& node) { SetThumbnailSprite(node.ThumbnailSprite); }

void MovieLinkScrollContent::SetThumbnailSprite(const std::shared_ptr<engine::Sprite>& sprite) {
  if (m_thumbnailImage != nullptr) {
    if (sprite != nullptr) {
      cImageUtl::SetSpriteShown(*m_thumbnailImage, *sprite);
    } else {
      m_thumbnailImage->SetSprite("");
    }
  }
  // Set both ways, because a reused row may come from a node whose thumbnail had already hidden
  // the mask.
  if (m_loadingMaskImage != nullptr) m_loadingMaskImage->SetEnabled(sprite == nullptr);
}

void MovieLinkScrollContent::OnPlayButton() {
  if (m_node != nullptr && m_node->Data != nullptr && m_onPlayAction) m_onPlayAction(*m_node->Data);
}

void MovieLinkScrollContent::OnDestroy() {
  // Needs m_node, so it runs before the node is let go.
  UnregisterNodeCallbacks();
  m_node = nullptr;
}

void MovieLinkScrollView::OnCloned(const engine::CloneMap& map) {
  cPoolingScroll::OnCloned(map);
  m_contentRoot = map(m_contentRoot);
  m_contentOrgin = map(m_contentOrgin);
  m_nothingText = map(m_nothingText);
}

// Id 7 gives "MovieLink/Thumbnail/movielink_00007.png". This has to match
// ThumbnailSpritePathFormat, which names the bundle to unload in OnDestroy.
std::string MovieLinkScrollView::GetSpritePath(const cMovieLinkData& data) {
  char name[32];
  std::snprintf(name, sizeof name, "%05d", data.id);
  return std::string(ThumbnailFolder) + "/movielink_" + name + ".png";
}

void MovieLinkScrollView::Init(MovieLinkScrollContent::PlayAction onPlayAction,
                               const std::shared_ptr<MovieLinkViewLog>& viewLog) {
  m_onPlayAction = std::move(onPlayAction);
  // The template row only serves as a source for copies. They take over its inactive state, which
  // is why the create function below switches each one on.
  if (m_contentOrgin != nullptr) m_contentOrgin->gameObject()->SetActive(false);

  const MovieLinkDataBase* movies = MovieLinkDataBase::Instance().get();
  const std::vector<const cMovieLinkData*> listed =
      movies != nullptr ? movies->GetPostDateOrderedData() : std::vector<const cMovieLinkData*>{};
  // AddViewId returns true when an id was new, so opening a list that has been seen in full writes
  // nothing.
  if (viewLog != nullptr && movies != nullptr && viewLog->AddViewId(movies->GetIdList())) viewLog->Save();

  // The functions below hold a Ref and not a bare pointer: it turns null when the list is
  // destroyed, and they then do nothing.
  engine::Ref<MovieLinkScrollView> self(this);
  ContentCreateFunc = [self]() -> ContentRef {
    if (self == nullptr || self->m_contentOrgin == nullptr) return nullptr;
    engine::Ref<MovieLinkScrollContent> row = engine::Instantiate(self->m_contentOrgin, self->m_contentRoot.get());
    if (row == nullptr) return nullptr;
    row->gameObject()->SetActive(true);
    return ContentRef(row.get());
  };
  SetupContentFunc = [self](ContentRef content, const IRecycleScrollNodePtr& node) {
    auto row = engine::RefCast<MovieLinkScrollContent>(content);
    auto movie = std::dynamic_pointer_cast<MovieLinkScrollNode>(node);
    if (self != nullptr && row != nullptr && movie != nullptr) row->Setup(movie, self->m_onPlayAction);
  };

  if (m_nothingText != nullptr) m_nothingText->gameObject()->SetActive(listed.empty());

  // A row is as wide as the content area and as high as the template row. Either stays 0 when its
  // RectTransform is not there.
  float width = 0.f;
  if (auto area = engine::RefCast<engine::RectTransform>(engine::Ref<engine::Transform>(m_contentRoot)))
    width = area->rect().width;
  float height = 0.f;
  if (m_contentOrgin != nullptr) {
    if (auto row = engine::RefCast<engine::RectTransform>(engine::Ref<engine::Transform>(m_contentOrgin->transform())))
      height = row->rect().height;
  }
  // Init can run again; the nodes of the earlier run give up their sprites before they are
  // replaced.
  for (auto& node : m_nodes) node->Dispose();
  m_nodes.clear();
  for (const cMovieLinkData* data : listed) {
    auto node = std::make_shared<MovieLinkScrollNode>(*data);
    node->NodeSize = {width, height};
    m_nodes.push_back(std::move(node));
  }
  // Set before the attempt: if the list is inactive now, the flag stays up and OnEnable starts the
  // load later.
  m_thumbnailLoadPending = true;
  StartThumbnailLoad();
  cPoolingScroll::Setup(std::vector<IRecycleScrollNodePtr>(m_nodes.begin(), m_nodes.end()));
}

// Static, with its own copy of the node list, so that clearing m_nodes or destroying the view does
// not pull anything from under a waiting routine. Only one sprite is requested at a time.
engine::Routine MovieLinkScrollView::LoadAllThumbnailsAsync(engine::Ref<MovieLinkScrollView> self,
                                                            std::vector<std::shared_ptr<MovieLinkScrollNode>> nodes) {
  for (const auto& node : nodes) {
    if (self == nullptr) co_return;
    if (node->ThumbnailSprite != nullptr || node->Data == nullptr) continue;
    auto loader = GeneralResourceLoader::Instance();
    if (loader == nullptr) co_return;
    // Shared and not local, because the loader may answer after this routine has ended, when its
    // locals are gone.
    auto done = std::make_shared<bool>(false);
    auto sprite = std::make_shared<std::shared_ptr<engine::Sprite>>();
    loader->LoadAssetAsync<engine::Sprite>(GetSpritePath(*node->Data), [done, sprite](ResourcePtr<engine::Sprite> loaded) {
      *sprite = std::move(loaded);
      *done = true;
    });
    // A stocked sprite arrives at once; the task still goes on at the next frame.
    do {
      co_yield nullptr;
    } while (!*done && self != nullptr);
    // The list may have been closed during the wait, so this is checked again before the node is
    // touched.
    if (self == nullptr) co_return;
    // A missing thumbnail keeps the row's loading mask; the next row is tried.
    if (*sprite != nullptr) node->SetThumbnailSprite(*sprite, false, false);
  }
}

void MovieLinkScrollView::OnEnable() {
  cPoolingScroll::OnEnable();
  StartThumbnailLoad();
}

// An inactive list runs no routine: the load waits for the list to be shown.
void MovieLinkScrollView::StartThumbnailLoad() {
  if (!m_thumbnailLoadPending || !isActiveAndEnabled()) return;
  // Cleared before the start, so hiding and showing the list again does not begin a second load.
  m_thumbnailLoadPending = false;
  StartRoutine(LoadAllThumbnailsAsync(engine::Ref<MovieLinkScrollView>(this), m_nodes));
}

void MovieLinkScrollView::OnDestroy() {
  // The nodes let go of their sprites before the bundle behind them is unloaded.
  for (auto& node : m_nodes) node->Dispose();
  m_nodes.clear();
  // Named by an asset path inside the bundle: the folder alone names none.
  AssetBundleLoadExecuter::UnloadAssetBundle(ThumbnailSpritePathFormat, true);
  cPoolingScroll::OnDestroy();
}
