/*
 * Fills the help window from master data once the window starts to open. Open creates the page
 * from its template, lets Setup store the topic and register a start-open function, then queues
 * the page with WindowPageManager. That function runs Build, which loads the help table and hands
 * it to BuildFrom, where records become copies of the source page for the carousel. Images
 * remembered along the way are unloaded in ActFinishCloseFunction.
 */
#include "ui/pages/WindowPageHelp.h"

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "masterdata/DataBaseManager.h"
#include "ui/pages/UiNeighbourServices.h"
#include "ui/pages/WindowPageManager.h"

std::shared_ptr<CoroutineRunner> WindowPageHelp::Open(const HelpWindowSettings& settings, std::function<void()> complete) {
  // The result is null when the template comes straight from the stock, so a null runner does not
  // mean that nothing opened. The final true drops the page if a state change starts during the
  // load; complete is then not called.
  return WindowPageManager::CreateWindowAsync<WindowPageHelp>(
      PrefabPath,
      [settings, complete](engine::Ref<WindowPageHelp> page) {
        page->Setup(settings.HelpId, settings.DefaultIndex);
        page->AddFinishCloseFunction(complete);
        if (auto manager = WindowPageManager::Instance()) {
          manager->OpenPage(page, WindowPageManager::Adjunct::PanelBack, WindowPageManager::ParentType::Main);
        }
      },
      CanvasCoverManager::Type::None, true);
}

void WindowPageHelp::Setup(const std::string& helpId, int defaultIndex) {
  m_helpWindowHelpId = helpId;
  m_defaultIndex = defaultIndex;
  // A repeated Setup still replaces the topic and index, but must not register a second start-open
  // function, which would build the pages twice.
  if (m_setupDone) return;
  m_setupDone = true;
  engine::Ref<WindowPageHelp> self(this);
  AddStartOpenFunction([self] {
    if (self != nullptr) CoroutineRunner::Run(self->Build(), self);
  });
}

engine::Routine WindowPageHelp::Build() {
  auto manager = pav::database::DataBaseManager::Instance();
  if (manager == nullptr) {
    engine::Debug::LogError("help window: no master-data manager");
    co_return;
  }
  std::shared_ptr<const cHelpWindowDataTable> table;
  bool done = false;
  // The callback writes to locals by reference; they live in the coroutine frame, which stays in
  // place while the load is awaited.
  co_yield manager->LoadAsync<cHelpWindowDataTable>(HelpTableAsset, [&](std::shared_ptr<const cHelpWindowDataTable> t) {
    table = std::move(t);
    done = true;
  });
  if (!done || table == nullptr) {
    engine::Debug::LogError(std::string("help window: the help table did not load: ") + HelpTableAsset);
    co_return;
  }
  BuildFrom(*table);
}

void WindowPageHelp::BuildFrom(const cHelpWindowDataTable& table) {
  // The text id wins over the record id. With just record id 2, whose helpId is "gacha", the
  // window shows the whole "gacha" topic, not that one record.
  std::string helpId = m_helpWindowHelpId;
  if (helpId.empty()) {
    if (m_helpWindowId == 0) return;
    const cHelpWindowData* record = table.GetRecord(m_helpWindowId);
    if (record == nullptr) {
      engine::Debug::LogError("help window: no help record " + std::to_string(m_helpWindowId));
      return;
    }
    helpId = record->helpId;
  }
  const auto records = table.GetRecords(helpId);
  if (m_contentSource == nullptr) {
    engine::Debug::LogError("help window: the template has no content source");
    return;
  }
  engine::Ref<WindowPageHelp> self(this);
  for (const cHelpWindowData* record : records) {
    auto copy = engine::Instantiate(m_contentSource, m_contentSource->transform()->parent());
    if (copy == nullptr) continue;
    copy->SetActive(true);
    if (engine::Transform* title = copy->transform()->Find("Title")) {
      if (auto label = title->gameObject()->GetComponent<engine::Text>()) label->SetText(record->title);
    }
    UiNeighbourServices::MarkupRequest request;
    request.sourceRichText = m_textSource;
    request.useRichText = true;
    request.markup = record->body;
    // An image can arrive after the window is destroyed, so the callback holds a Ref it can test
    // instead of a bare this.
    request.onLocalImageLoaded = [self](std::shared_ptr<engine::Sprite> sprite) {
      if (self != nullptr) {
        self->OnLocalImageLoaded(std::move(sprite));
      } else if (sprite != nullptr) {
        // The window is gone: nobody keeps the image.
        engine::Resources::UnloadAsset(sprite);
      }
    };
    auto created = UiNeighbourServices::ParseMarkup()(request);
    auto scroll = copy->GetComponentInChildren<engine::ScrollRect>(true);
    engine::Transform* content = nullptr;
    if (scroll != nullptr && scroll->content() != nullptr) content = scroll->content()->transform();
    if (content == nullptr) engine::Debug::LogError("help window: a content page has no scroll content");
    for (auto& obj : created) {
      if (obj == nullptr) continue;
      if (content != nullptr) {
        obj->transform()->SetParent(content, false);
      } else {
        obj->transform()->SetParent(copy->transform(), false);
      }
    }
    m_contents.push_back(copy);
  }
  if (m_carousel != nullptr) {
    m_carousel->Setup(
        m_contents,
        [self] {
          if (self != nullptr) self->Close();
        },
        false);
    // The bound is the number of copies made. With two pages, 1 is taken, while 2 and -1 leave the
    // carousel where its Setup put it.
    if (m_defaultIndex > 0 && m_defaultIndex < static_cast<int>(m_contents.size())) {
      m_carousel->SetCurrentIndex(m_defaultIndex);
    }
  }
  // The early returns above skip this, so IsBuilt stays false without a topic, a matching record
  // or a source page.
  m_isBuilt = true;
}

void WindowPageHelp::SetCarouselIgnoreTimeScale(bool flag) {
  if (m_carousel != nullptr) m_carousel->SetIsIgnoreTimeScale(flag);
}

void WindowPageHelp::OnLocalImageLoaded(std::shared_ptr<engine::Sprite> sprite) {
  // Images reported before EnableUnloadAssets are not remembered, so the close step does not
  // unload them.
  if (!m_enableUnloadAssets || sprite == nullptr) return;
  m_unloadAssets.push_back(std::move(sprite));
}

void WindowPageHelp::ActFinishCloseFunction() {
  for (auto& asset : m_unloadAssets) engine::Resources::UnloadAsset(asset);
  m_unloadAssets.clear();
  WindowCreatePage::ActFinishCloseFunction();
}
