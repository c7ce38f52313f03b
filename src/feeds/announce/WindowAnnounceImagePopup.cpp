/*
 * Shows the announcement images the player has not yet seen in a paged popup and records them as
 * seen afterwards. OpenNew filters the visible rows through the view log, builds the popup behind
 * a cover, waits for its end, then saves the ids. Meanwhile Update watches the carousel index and
 * loads the pictures of the current page and its neighbours. m_loadStates, keyed by row id, tracks
 * which pictures are loaded or loading and how recently they were wanted, so that the least
 * recently wanted one makes room when the limit is reached.
 */
#include "feeds/announce/WindowAnnounceImagePopup.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/text/Format.h"
#include "foundation/resources/AnnounceImageLoader.h"
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/save/cSaveUtl.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "foundation/widgets/carousel/Carousel.h"
#include "masterdata/tables/AnnounceImageDataBase.h"
#include "ui/pages/TemplateRegistration.h"
#include "ui/pages/WindowPageManager.h"

namespace {

void ReleasePicture(const std::shared_ptr<engine::Sprite>& sprite) {
  if (sprite == nullptr) return;
  // The texture is reached through the sprite, so it is unloaded first.
  if (sprite->Texture() != nullptr) engine::Resources::UnloadAsset(sprite->Texture());
  engine::Resources::UnloadAsset(sprite);
}

void ShowAnnouncePart(const engine::Ref<engine::GameObject>& o, bool on) {
  if (o != nullptr) o->SetActive(on);
}

}  // namespace

// ---- view log

AnnounceImageViewLog AnnounceImageViewLog::Load() {
  return AnnounceImageViewLog(cSaveUtl::Load<std::vector<int>>(cSaveUtl::SaveKind::ViewAnnounceImageIds, {}));
}

void AnnounceImageViewLog::Save() {
  // Sorting affects just the stored order; IsViewed searches the whole list and does not depend on
  // it.
  std::sort(m_viewIds.begin(), m_viewIds.end());
  if (!cSaveUtl::Save(m_viewIds, cSaveUtl::SaveKind::ViewAnnounceImageIds)) {
    engine::Debug::LogError("announcements: the seen list was not saved");
  }
}

bool AnnounceImageViewLog::AddViewId(const std::vector<int>& ids) {
  bool added = false;
  for (int id : ids) {
    // Ids added earlier in this loop count as viewed too, so duplicates collapse: with 3 viewed,
    // {3, 5, 5} adds a single 5 and returns true.
    if (IsViewed(id)) continue;
    m_viewIds.push_back(id);
    added = true;
  }
  return added;
}

bool AnnounceImageViewLog::IsViewed(int id) const {
  return std::find(m_viewIds.begin(), m_viewIds.end(), id) != m_viewIds.end();
}

// ---- page

void AnnounceImageScrollContent::SetSprite(std::shared_ptr<engine::Sprite> sprite) {
  // The previous sprite is dropped but not unloaded; a caller that must free it has to fetch it
  // beforehand, as UnloadOldestImage does.
  m_sprite = std::move(sprite);
  if (m_image == nullptr) return;
  if (m_sprite != nullptr) {
    m_image->SetSprite(m_sprite->Name(), {m_sprite->Rect().width, m_sprite->Rect().height});
  } else {
    m_image->SetSprite(std::string());
  }
  // With no picture the image is switched off, so the page draws nothing until its load arrives.
  m_image->SetEnabled(m_sprite != nullptr);
}

// ---- popup

WindowAnnounceImagePopup::PictureLoad& WindowAnnounceImagePopup::LoadPicture() {
  struct AnnouncePictureLoad {
    // The default loader. LoadPicture returns it by reference, so assigning to the result replaces
    // the loader for later loads.
    PictureLoad load = [](int id, std::function<void(std::shared_ptr<engine::Sprite>)> loaded) {
      AnnounceImageLoader::Instance()->LoadAssetAsync(id, [loaded](ResourcePtr<engine::Sprite> sprite) {
        if (loaded) loaded(std::move(sprite));
      });
    };
  };
  return engine::ResettableStatic<AnnouncePictureLoad>().load;
}

void WindowAnnounceImagePopup::OnCloned(const engine::CloneMap& map) {
  // The base class remaps its own references first; the lines after it point the clone at its own
  // widgets instead of those of the template.
  WindowCreatePage::OnCloned(map);
  m_carousel = map(m_carousel);
  m_contentOrigin = map(m_contentOrigin);
  m_leftButtonRoot = map(m_leftButtonRoot);
  m_rightButtonRoot = map(m_rightButtonRoot);
  m_pageNumText = map(m_pageNumText);
}

WindowAnnounceImagePopup::Rows WindowAnnounceImagePopup::NewRows(const AnnounceImageViewLog& viewLog) {
  Rows rows;
  for (const cAnnounceImageData* row : AnnounceImageDataBase::Instance()->GetVisibleDatas()) {
    if (row != nullptr && !viewLog.IsViewed(row->id)) rows.push_back(row);
  }
  return rows;
}

std::shared_ptr<CoroutineRunner> WindowAnnounceImagePopup::CreateAsync(
    std::function<void(engine::Ref<WindowAnnounceImagePopup>)> callback) {
  return WindowPageManager::CreateWindowAsync<WindowAnnounceImagePopup>(PrefabPath, std::move(callback),
                                                                        CanvasCoverManager::Type::None, true);
}

std::shared_ptr<CoroutineRunner> WindowAnnounceImagePopup::Open(const Rows& dataList) {
  return CreateAsync([dataList](engine::Ref<WindowAnnounceImagePopup> popup) {
    if (popup == nullptr) return;
    popup->Setup(dataList);
    popup->OpenPage();
  });
}

engine::Routine WindowAnnounceImagePopup::OpenNew(std::shared_ptr<AnnounceImageViewLog> viewLog) {
  if (viewLog == nullptr) co_return;
  const Rows rows = NewRows(*viewLog);
  // With nothing new, the routine ends before a cover is raised or a popup is built.
  if (rows.empty()) co_return;
  auto covers = CanvasCoverManager::Instance();
  if (covers != nullptr) covers->SetActiveCover(CanvasCoverManager::Type::CanvasCover, true);
  auto popup = std::make_shared<engine::Ref<WindowAnnounceImagePopup>>();
  // Tells whether the callback ran. The callback lowers the cover itself, so the code after the
  // wait lowers it only if the callback never did.
  auto delivered = std::make_shared<bool>(false);
  std::shared_ptr<CoroutineRunner> building =
      CreateAsync([popup, delivered, rows](engine::Ref<WindowAnnounceImagePopup> made) {
        *delivered = true;
        if (auto c = CanvasCoverManager::Instance()) c->SetActiveCover(CanvasCoverManager::Type::CanvasCover, false);
        if (made == nullptr) return;
        *popup = made;
        made->Setup(rows);
        made->OpenPage();
      });
  while (building != nullptr && building->IsRunning()) co_yield nullptr;
  if (*popup == nullptr) {
    // The page manager dropped the popup (the menu state changed): nothing was shown.
    if (!*delivered) {
      if (auto c = CanvasCoverManager::Instance()) c->SetActiveCover(CanvasCoverManager::Type::CanvasCover, false);
    }
    engine::Debug::LogWarning("announcements: the popup was not delivered; nothing is marked seen");
    co_return;
  }
  auto closed = std::make_shared<bool>(false);
  (*popup)->AddFinishCloseFunction([closed] { *closed = true; });
  // A popup destroyed without closing ends the wait too.
  while (!*closed && *popup != nullptr) co_yield nullptr;
  // Ids are recorded after the popup has ended, so a popup that was never delivered shows its
  // images again next time.
  std::vector<int> ids;
  for (const cAnnounceImageData* row : rows) ids.push_back(row->id);
  viewLog->AddViewId(ids);
  viewLog->Save();
}

void WindowAnnounceImagePopup::Setup(const Rows& dataList) {
  m_dataList.clear();
  for (const cAnnounceImageData* row : dataList) {
    // A limit of 0 or less means no limit. Null rows do not count towards it: with a limit of 2,
    // the rows A, null, B, C give A and B.
    if (m_maxCount > 0 && static_cast<int>(m_dataList.size()) >= m_maxCount) break;
    if (row != nullptr) m_dataList.push_back(*row);
  }
  // The pages must exist before the carousel is set up with them below.
  InstantiateContent();
  const bool several = m_dataList.size() > 1;
  ShowAnnouncePart(m_leftButtonRoot, several);
  ShowAnnouncePart(m_rightButtonRoot, several);
  if (m_carousel != nullptr) {
    std::vector<engine::Ref<engine::GameObject>> pages;
    for (const auto& content : m_contents) pages.push_back(engine::Ref<engine::GameObject>(content->gameObject()));
    engine::Ref<WindowAnnounceImagePopup> self(this);
    m_carousel->Setup(
        pages,
        [self] {
          if (self != nullptr) self->Close();
        },
        false);
  }
  // -2 lies outside the page range, so the next Update sees a change and loads the first pictures
  // even when the carousel starts at 0.
  m_watchedIndex = -2;
}

void WindowAnnounceImagePopup::InstantiateContent() {
  m_contents.clear();
  if (m_contentOrigin == nullptr) {
    engine::Debug::LogError("announcements: the popup has no page template");
    // m_contents stays empty here, which also keeps Update from loading anything.
    return;
  }
  for (std::size_t i = 0; i < m_dataList.size(); ++i) {
    engine::Ref<AnnounceImageScrollContent> page =
        engine::Instantiate(m_contentOrigin, m_contentOrigin->transform()->parent());
    if (page == nullptr) continue;
    page->gameObject()->SetActive(true);
    page->Setup();
    m_contents.push_back(page);
  }
  // The template is hidden and moved out of the pages' parent once the copies are made, so it is
  // not left among them as an extra page.
  m_contentOrigin->gameObject()->SetActive(false);
  m_contentOrigin->transform()->SetParent(transform(), false);
}

void WindowAnnounceImagePopup::OpenPage() {
  if (auto manager = WindowPageManager::Instance()) {
    manager->OpenPage(engine::Ref<WindowPage>(this), WindowPageManager::Adjunct::PanelBackNoTouch,
                      WindowPageManager::ParentType::Main, false);
  }
}

void WindowAnnounceImagePopup::Update() {
  if (m_carousel == nullptr || m_contents.empty()) return;
  const int index = m_carousel->CurrentIndex();
  // Loading and button changes run once per index change, not on each frame.
  if (index == m_watchedIndex) return;
  m_watchedIndex = index;
  OnCurrentIndexChanged(index);
}

void WindowAnnounceImagePopup::OnCurrentIndexChanged(int index) {
  const int n = static_cast<int>(m_dataList.size());
  if (n == 0) return;
  const bool loop = m_carousel != nullptr && m_carousel->UseLoop();
  int previous = index - 1;
  // -1 marks a side without a neighbour. With three pages at index 0, looping gives previous 2 and
  // next 1, while without looping previous is -1.
  if (previous < 0) previous = loop ? n - 1 : -1;
  int next = index + 1;
  if (next >= n) next = loop ? 0 : -1;
  // All wanted pictures are marked recent before any load may evict one. Take five looping pages,
  // a limit of 3 and a move from page 0 to 1 and back: pages 1, 0 and 2 are held, 1 being the
  // oldest. Loading page 4 would evict page 1, which is wanted as the next page; with the marks
  // renewed, page 2 goes instead.
  for (int i : {index, previous, next}) ReserveImageByIndex(i);
  for (int i : {index, previous, next}) LoadImageByIndex(i);
  // Indices count from 0 and the shown page number from 1.
  SetPageNumText(index + 1);
  if (m_hideNotInteractableButton) {
    ShowAnnouncePart(m_leftButtonRoot, previous != -1);
    ShowAnnouncePart(m_rightButtonRoot, next != -1);
  }
}

void WindowAnnounceImagePopup::SetPageNumText(int currentPage) {
  if (m_pageNumText != nullptr)
    m_pageNumText->SetText(engine::text::Format(m_pageNumTextFormat, currentPage, static_cast<int>(m_dataList.size())));
}

void WindowAnnounceImagePopup::ReserveImageByIndex(int index) {
  // Lets callers pass -1 for an absent neighbour.
  if (index < 0 || index >= static_cast<int>(m_dataList.size())) return;
  const auto it = m_loadStates.find(m_dataList[static_cast<std::size_t>(index)].id);
  // Only existing states are renewed; making one here would bypass the eviction in
  // LoadImageByIndex.
  if (it != m_loadStates.end()) it->second.LoadId = m_nextLoadId++;
}

void WindowAnnounceImagePopup::LoadImageByIndex(int index) {
  if (index < 0 || index >= static_cast<int>(m_dataList.size()) || static_cast<std::size_t>(index) >= m_contents.size())
    return;
  const int key = m_dataList[static_cast<std::size_t>(index)].id;
  engine::Ref<AnnounceImageScrollContent> page = m_contents[static_cast<std::size_t>(index)];
  if (!m_loadStates.contains(key)) {
    // At least one state is always kept: the one about to be made.
    if (static_cast<int>(m_loadStates.size()) >= std::max(1, m_maxLoadCount)) UnloadOldestImage();
    m_loadStates[key] = LoadState{};
  }
  LoadState& state = m_loadStates[key];
  state.LoadId = m_nextLoadId++;
  // A page that has its picture, or is waiting for it, needs no second request, but its turn has
  // been renewed above.
  if ((page != nullptr && page->Sprite() != nullptr) || state.IsLoading) return;
  // Set before the request because the callback accepts a picture only while this flag is on, even
  // if the loader answers immediately.
  state.IsLoading = true;
  engine::Ref<WindowAnnounceImagePopup> self(this);
  LoadPicture()(key, [self, key, page](std::shared_ptr<engine::Sprite> sprite) {
    if (self != nullptr) {
      auto it = self->m_loadStates.find(key);
      // Eviction and closing both erase the state, so finding it still loading shows that the
      // picture is wanted.
      if (it != self->m_loadStates.end() && it->second.IsLoading) {
        it->second.IsLoading = false;
        if (page != nullptr) page->SetSprite(std::move(sprite));
        return;
      }
    }
    // Evicted or closed meanwhile: the late picture is not kept.
    ReleasePicture(sprite);
  });
}

void WindowAnnounceImagePopup::UnloadOldestImage() {
  if (m_loadStates.empty()) return;
  // LoadId grows with each use, so the smallest one belongs to the picture wanted longest ago.
  auto oldest = std::min_element(m_loadStates.begin(), m_loadStates.end(),
                                 [](const auto& a, const auto& b) { return a.second.LoadId < b.second.LoadId; });
  const int key = oldest->first;
  m_loadStates.erase(oldest);
  for (std::size_t i = 0; i < m_dataList.size() && i < m_contents.size(); ++i) {
    if (m_dataList[i].id != key) continue;
    if (m_contents[i] != nullptr) {
      std::shared_ptr<engine::Sprite> had = m_contents[i]->Sprite();
      // The page lets go of the picture before it is unloaded. If the load was still running,
      // there is no sprite to release, and the callback discards the picture on arrival.
      m_contents[i]->SetSprite(nullptr);
      ReleasePicture(had);
    }
    break;
  }
}

void WindowAnnounceImagePopup::ActFinishCloseFunction() {
  WindowCreatePage::ActFinishCloseFunction();
  for (auto& content : m_contents) {
    if (content == nullptr) continue;
    content->SetSprite(nullptr);
    engine::Destroy(content->gameObject());
  }
  m_contents.clear();
  // With the states gone, a load that finishes after the close finds no entry and releases its
  // picture.
  m_loadStates.clear();
  AnnounceImageLoader::Instance()->ClearAssets();
}

void RegisterAnnounceTemplateTypes() {
  using template_registration::Member;
  {
    using T = AnnounceImageScrollContent;
    // The string is the name a template uses for the field, so renaming it here means renaming it
    // in the templates too.
    engine::ComponentRegistry::Register<T>("AnnounceImageScrollContent", {Member<T>("image", &T::m_image)});
  }
  {
    using T = WindowAnnounceImagePopup;
    engine::ComponentRegistry::Register<T>(
        "WindowAnnounceImagePopup",
        {Member<T>("carousel", &T::m_carousel), Member<T>("contentOrigin", &T::m_contentOrigin),
         Member<T>("leftButtonRoot", &T::m_leftButtonRoot), Member<T>("rightButtonRoot", &T::m_rightButtonRoot),
         Member<T>("pageNumText", &T::m_pageNumText), Member<T>("pageNumTextFormat", &T::m_pageNumTextFormat),
         Member<T>("maxCount", &T::m_maxCount), Member<T>("maxLoadCount", &T::m_maxLoadCount),
         Member<T>("hideNotInteractableButton", &T::m_hideNotInteractableButton)});
  }
}
