/*
 * Shows the gallery as a list of dated sections, each with its own strip of thumbnails, both run
 * by a cPoolingScroll. Open creates the page and calls Setup, which turns the grouped rows into
 * nodes and gives the scroller callbacks that copy and fill section contents; each section does
 * the same for its images. Thumbnails read the shared GalleryImageLoader, which the page asks to
 * preload, and keep trying until their picture is there. A click comes back through the function
 * handed down from the page and opens the popup by index.
 */
#include "ui/dialogs/OtherGalleryPage.h"

#include "engine/core/Debug.h"
#include "engine/core/RectTransform.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "foundation/utils/cDisplayUtl.h"
#include "ui/dialogs/GalleryImageLoader.h"
#include "ui/dialogs/WindowGalleryImagePopup.h"
#include "ui/pages/WindowPageManager.h"

namespace {

// A null transform and one that is not a RectTransform both give a zero size, since dynamic_cast
// returns null for either.
engine::Vector2 GalleryRectSizeOf(engine::Transform* transform) {
  auto* rect = dynamic_cast<engine::RectTransform*>(transform);
  if (rect == nullptr) return {0.f, 0.f};
  return {rect->rect().width, rect->rect().height};
}

}  // namespace

void GalleryImageScrollContent::OnCloned(const engine::CloneMap& map) {
  m_titleText = map(m_titleText);
  m_image = map(m_image);
}

// Clearing the sprite on a miss matters twice: a reused thumbnail stops showing its earlier
// picture, and the empty sprite name is what makes LateUpdate try again. An id of 0 is not looked
// up at all.
bool GalleryImageScrollContent::ShowFromCache() {
  if (m_image == nullptr) return false;
  std::shared_ptr<engine::Sprite> sprite =
      m_id != 0 ? GalleryImageLoader::Instance()->LoadThumbnailSpriteFromCache(m_id) : nullptr;
  if (sprite == nullptr) {
    m_image->SetSprite("");
    m_image->SetEnabled(false);
    return false;
  }
  cImageUtl::SetSpriteShown(*m_image, *sprite);
  m_image->SetEnabled(true);
  return true;
}

void GalleryImageScrollContent::Setup(const std::string& title, int id, std::function<void(int)> onImageClick) {
  // The id has to be stored before ShowFromCache runs, because the lookup goes through m_id.
  m_id = id;
  m_onImageClick = std::move(onImageClick);
  if (m_titleText != nullptr) m_titleText->SetText(title);
  ShowFromCache();
}

void GalleryImageScrollContent::LateUpdate() {
  // The preload puts the thumbnail into the cache some frames later; an id of 0 shows nothing.
  if (m_id != 0 && m_image != nullptr && m_image->sprite().empty()) ShowFromCache();
}

void GalleryImageScrollContent::OnImageClick() {
  if (m_onImageClick) m_onImageClick(m_id);
}

GalleryScrollContent::GalleryScrollContent() {
  m_nodeList.reserve(DEFAULT_CAPACITY);
  m_nodeCache.reserve(DEFAULT_CAPACITY);
}

// Only the template references are taken over. m_node, both node lists and the click function
// start empty, so a copy does not share strip nodes with its source.
GalleryScrollContent::GalleryScrollContent(const GalleryScrollContent& other)
    : engine::Cloneable<GalleryScrollContent, ScrollContentBase<GalleryScrollNode>>(other),
      m_headlineText(other.m_headlineText),
      m_scroll(other.m_scroll),
      m_contentRoot(other.m_contentRoot),
      m_contentOrigin(other.m_contentOrigin) {
  m_nodeList.reserve(DEFAULT_CAPACITY);
  m_nodeCache.reserve(DEFAULT_CAPACITY);
}

// The copied references still name the source's objects until the clone map replaces them.
void GalleryScrollContent::OnCloned(const engine::CloneMap& map) {
  m_headlineText = map(m_headlineText);
  m_scroll = map(m_scroll);
  m_contentRoot = map(m_contentRoot);
  m_contentOrigin = map(m_contentOrigin);
}

// Can run again on the same content for another section. A null node empties the headline and,
// through m_node, stops LateUpdate from recording, but leaves the strip's nodes as they were.
void GalleryScrollContent::Setup(const std::shared_ptr<GalleryScrollNode>& node, std::function<void(int)> onImageClick) {
  m_node = node;
  m_onImageClick = std::move(onImageClick);
  if (m_contentOrigin != nullptr) m_contentOrigin->gameObject()->SetActive(false);
  if (m_headlineText != nullptr) m_headlineText->SetText(node != nullptr ? node->Data->HeaderTitle : std::string());
  if (node == nullptr || m_scroll == nullptr) return;

  // An image takes its width from the thumbnail template and its height from the strip's root; a
  // missing one counts as 0.
  const float width = m_contentOrigin != nullptr ? GalleryRectSizeOf(m_contentOrigin->transform()).x : 0.f;
  const float height = GalleryRectSizeOf(m_contentRoot.get()).y;
  // The nodes of the previous section are put aside and used again. After a section of 3 images,
  // one with 5 takes those 3 from the cache and makes 2 new ones; going back to 3 leaves 2 in the
  // cache.
  for (auto& used : m_nodeList) m_nodeCache.push_back(std::move(used));
  m_nodeList.clear();
  for (const cGalleryData* row : node->Data->DataList) {
    std::shared_ptr<GalleryImageScrollNode> image;
    if (m_nodeCache.empty()) {
      image = std::make_shared<GalleryImageScrollNode>();
    } else {
      image = std::move(m_nodeCache.back());
      m_nodeCache.pop_back();
    }
    image->Reset(row, width, height);
    m_nodeList.push_back(std::move(image));
  }

  // The callbacks hold a Ref and test it on each call, so a call after this section is gone does
  // nothing.
  engine::Ref<GalleryScrollContent> self(this);
  m_scroll->ContentCreateFunc = [self]() -> cPoolingScroll::ContentRef {
    if (self == nullptr || self->m_contentOrigin == nullptr) return nullptr;
    engine::Ref<GalleryImageScrollContent> copy = engine::Instantiate(self->m_contentOrigin, self->m_contentRoot.get());
    if (copy == nullptr) return nullptr;
    copy->gameObject()->SetActive(true);
    return cPoolingScroll::ContentRef(copy.get());
  };
  m_scroll->SetupContentFunc = [self](cPoolingScroll::ContentRef content, const IRecycleScrollNodePtr& shown) {
    auto thumbnail = engine::RefCast<GalleryImageScrollContent>(content);
    auto image = std::dynamic_pointer_cast<GalleryImageScrollNode>(shown);
    if (self == nullptr || thumbnail == nullptr || image == nullptr || image->Data == nullptr) return;
    thumbnail->Setup(image->Data->title, image->Data->id, self->m_onImageClick);
  };
  m_scroll->Setup(m_nodeList);
  m_scroll->ForceUpdateNode();
  // Restored after the new nodes are in place, so the position applies to this section's strip and
  // not to the previous one.
  if (auto rect = m_scroll->ScrollRect()) rect->SetNormalizedPosition(node->NormalizedScrollPos);
}

// Keeps the strip's position in the node, which outlives this content's use for the section; Setup
// reads it back when the section is shown again.
void GalleryScrollContent::LateUpdate() {
  if (m_node == nullptr || m_scroll == nullptr) return;
  if (auto rect = m_scroll->ScrollRect()) {
    const engine::Vector2 at = rect->normalizedPosition();
    m_node->SetNormalizedScrollPos(at.x, at.y);
  }
}

std::shared_ptr<CoroutineRunner> OtherGalleryPage::Open(std::shared_ptr<GalleryImageViewLog> viewLog,
                                                        std::function<void()> onClosed) {
  return WindowPageManager::CreateWindowAsync<OtherGalleryPage>(
      PrefabPath,
      [viewLog, onClosed](engine::Ref<OtherGalleryPage> page) {
        if (page == nullptr) return;
        if (onClosed) page->AddFinishCloseFunction(onClosed);
        // The page is filled before OpenPage puts it on screen.
        page->Setup(viewLog);
        if (auto manager = WindowPageManager::Instance())
          manager->OpenPage(page, WindowPageManager::Adjunct::PanelBack, WindowPageManager::ParentType::Main);
      },
      CanvasCoverManager::Type::None, true);
}

OtherGalleryPage::OtherGalleryPage() { BindImageClickAction(); }

void OtherGalleryPage::BindImageClickAction() {
  // Sections hand this on to their thumbnails; they all live inside the page.
  OtherGalleryPage* self = this;
  m_onImageClickAction = [self](int id) { self->OnImageClick(id); };
}

void OtherGalleryPage::Setup(const std::shared_ptr<GalleryImageViewLog>& viewLog) {
  if (m_contentOrigin != nullptr) m_contentOrigin->gameObject()->SetActive(false);
  const GalleryDataBase& gallery = *GalleryDataBase::Instance();
  // AddViewId returns true only if at least one id was new, so a gallery seen in full causes no
  // save.
  if (viewLog != nullptr && viewLog->AddViewId(gallery.GetIdList())) viewLog->Save();

  const float width = GalleryRectSizeOf(m_contentRoot.get()).x;
  const float height = m_contentOrigin != nullptr ? GalleryRectSizeOf(m_contentOrigin->transform()).y : 0.f;
  for (const GalleryDateGropedData& section : gallery.GetDateGroupedDataList()) {
    // The node keeps the section's address and no copy, so the grouped list must stay in place
    // while the page uses it.
    auto node = std::make_shared<GalleryScrollNode>(section);
    // The other way round from a strip: a section takes its width from the root and its height
    // from the template.
    node->NodeSize = {width, height};
    m_scrollNodes.push_back(std::move(node));
  }
  engine::Ref<OtherGalleryPage> self(this);
  if (m_scroll != nullptr) {
    m_scroll->ContentCreateFunc = [self]() -> cPoolingScroll::ContentRef {
      if (self == nullptr || self->m_contentOrigin == nullptr) return nullptr;
      engine::Ref<GalleryScrollContent> copy = engine::Instantiate(self->m_contentOrigin, self->m_contentRoot.get());
      if (copy == nullptr) return nullptr;
      copy->gameObject()->SetActive(true);
      return cPoolingScroll::ContentRef(copy.get());
    };
    m_scroll->SetupContentFunc = [self](cPoolingScroll::ContentRef content, const IRecycleScrollNodePtr& shown) {
      auto section = engine::RefCast<GalleryScrollContent>(content);
      auto node = std::dynamic_pointer_cast<GalleryScrollNode>(shown);
      if (self == nullptr || section == nullptr || node == nullptr) return;
      section->Setup(node, self->m_onImageClickAction);
    };
    m_scroll->Setup(m_scrollNodes);
    m_scroll->ForceUpdateNode();
  }
  if (m_emptyText != nullptr) m_emptyText->gameObject()->SetActive(m_scrollNodes.empty());
  auto& loader = *GalleryImageLoader::Instance();
  // Thumbnails that found nothing in the cache while being set up pick their picture up later in
  // LateUpdate.
  for (const cGalleryData* row : gallery.GetVisibleDataList()) loader.PreloadThumbnailSprite(row->id);
}

// The popup needs a position in the visible list, not an id. With visible ids 3, 7, 9, 20, a click
// on 9 opens it at index 2. An id that is not listed opens nothing and is logged.
void OtherGalleryPage::OnImageClick(int id) {
  const auto& rows = GalleryDataBase::Instance()->GetVisibleDataList();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i]->id == id) {
      WindowGalleryImagePopup::Open(rows, static_cast<int>(i));
      return;
    }
  }
  std::string message = "GalleryData not found. id:{0}";
  message.replace(message.find("{0}"), 3, std::to_string(id));
  engine::Debug::LogError(message);
}

void OtherGalleryPage::ActFinishCloseFunction() { GalleryImageLoader::Instance()->Clear(); }
