/*
 * Plays scenarios page by page and loads them from books. Starting, loading a save and the gallery
 * all go through Begin, which shows a page; taps, skipping and the automatic timer all go through
 * Advance, which shows the next page or ends the scenario. File loads started by a page are
 * counted while they run.
 */
#include "engine/scenario/NovelEngine.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"

namespace engine {

// With duplicate labels the first one wins. The result points into m_scenarios, so it holds only
// while those elements stay in place.
const NovelScenario* NovelEngine::Find(const std::string& label) const {
  for (const auto& scenario : m_scenarios) {
    if (scenario.label == label) return &scenario;
  }
  return nullptr;
}

// An unknown label leaves the running scenario untouched. A negative page becomes 0, and a page
// past the end finishes the scenario at once: with 3 pages and page 5, Advance finds nothing to
// show and calls the end listener, and Begin still returns true.
bool NovelEngine::Begin(const std::string& label, int page, bool gallery) {
  const NovelScenario* scenario = Find(label);
  if (scenario == nullptr) {
    Debug::LogError("novel: no scenario \"" + label + "\"");
    return false;
  }
  m_current = scenario;
  m_currentLabel = label;
  m_page = page < 0 ? 0 : page;
  m_isEndScenario = false;
  m_isSceneGallery = gallery;
  uiManager.Open();
  if (m_page >= static_cast<int>(m_current->pages.size())) {
    Advance();
    return true;
  }
  ShowPage();
  return true;
}

bool NovelEngine::StartGame(const std::string& label) { return Begin(label, 0, false); }
bool NovelEngine::LoadGame(const SaveData& data) { return Begin(data.label, data.page, false); }
bool NovelEngine::StartSceneGallery(const std::string& label) { return Begin(label, 0, true); }

void NovelEngine::QuickSave() {
  if (m_current == nullptr) return;
  saveManager.quickSave = SaveData{m_currentLabel, m_page};
}

bool NovelEngine::QuickLoad() {
  if (!saveManager.quickSave) return false;
  return LoadGame(*saveManager.quickSave);
}

std::string NovelEngine::CurrentPageText() const {
  if (m_current == nullptr || m_page >= static_cast<int>(m_current->pages.size())) return {};
  return m_current->pages[static_cast<std::size_t>(m_page)].text;
}

// Needs a current scenario and m_page within its pages; callers check both.
void NovelEngine::ShowPage() {
  m_pageTime = 0.f;
  const NovelPage& page = m_current->pages[static_cast<std::size_t>(m_page)];
  for (const NovelFileInfo& info : page.files) {
    std::shared_ptr<NovelFileAsset> asset = NovelCustomLoad::Find(this, info, NovelSettingData{info.path});
    if (asset == nullptr) {
      Debug::LogError("novel: nothing supplies the file " + info.path);
      continue;
    }
    m_files.push_back(asset);
    // An inactive engine starts no routine here, so the load must not be counted: nothing would
    // count it down.
    if (!isActiveAndEnabled()) continue;
    ++m_pendingLoads;
    // The callback may run after the engine is gone, so the reference is tested before any member
    // is touched.
    auto done = [this, alive = Ref<NovelEngine>(this)] {
      if (alive != nullptr && m_pendingLoads > 0) --m_pendingLoads;
    };
    auto failed = [this, alive = Ref<NovelEngine>(this), asset] {
      if (alive == nullptr) return;
      if (m_pendingLoads > 0) --m_pendingLoads;
      Debug::LogWarning("novel: " + asset->LoadErrorMsg);
    };
    StartRoutine(asset->LoadAsync(done, failed));
  }
}

void NovelEngine::Advance() {
  if (m_current == nullptr) return;
  const int count = static_cast<int>(m_current->pages.size());
  if (m_page < count) OnPageTextEnd.Invoke(m_current->pages[static_cast<std::size_t>(m_page)].isSavePoint);
  ++m_page;
  if (m_page < count) {
    ShowPage();
    return;
  }
  // The ended state is set before the listener runs. Set afterwards, it would wipe out a scenario
  // that the listener has just begun.
  m_current = nullptr;
  m_isEndScenario = true;
  config.isSkip = false;
  if (m_onEndScenario) {
    // The listener may start the next scenario; it runs on a copy.
    auto onEnd = m_onEndScenario;
    onEnd();
  }
}

void NovelEngine::Tap() {
  if (m_current == nullptr || IsLoading() || uiManager.isLogOpen) return;
  Advance();
}

// Skipping goes first and turns one page per frame. The page timer stands still while files load
// or the log is open, because those cases return before it is advanced.
void NovelEngine::Update() {
  if (m_current == nullptr || IsLoading() || uiManager.isLogOpen) return;
  if (config.isSkip) {
    Advance();
    return;
  }
  if (!config.isAutoPageAdvance) return;
  m_pageTime += Time::deltaTime();
  if (m_pageTime >= config.autoPageWaitSeconds) Advance();
}

Routine NovelStarter::LoadEngine(Ref<NovelEngine> engine, NovelScenarioSet set, std::function<void()> onFailed) {
  if (engine == nullptr) {
    Debug::LogError("novel: no engine to load");
    if (onFailed) onFailed();
    co_return;
  }
  engine->SetBootLoading(true);
  co_yield nullptr;
  std::vector<NovelScenario> scenarios;
  bool failed = false;
  // A bad book does not stop the loop, so the errors of all books are logged in one go; a single
  // failure still rejects the whole set.
  for (const NovelChapter& chapter : set.chapters) {
    for (const NovelBook& book : chapter.books) {
      std::string error;
      auto parsed = ParseNovelBook(book, &error);
      if (!parsed) {
        Debug::LogError("novel: " + error);
        failed = true;
        continue;
      }
      for (auto& scenario : *parsed) scenarios.push_back(std::move(scenario));
    }
  }
  // The engine may have been destroyed while the routine was suspended, so it is tested again.
  if (engine == nullptr) co_return;
  engine->SetBootLoading(false);
  if (failed || scenarios.empty()) {
    if (scenarios.empty() && !failed) Debug::LogError("novel: the scenario set holds no scenario");
    if (onFailed) onFailed();
    co_return;
  }
  engine->SetScenarios(std::move(scenarios));
}

}  // namespace engine
