/*
 * Opens the scenario player in the way the caller chose and follows it until the scenario ends.
 * The public open methods store a boot type and its data, and CoWaitOpen uses them once the player
 * has finished its boot loading. Only then does isInit let Update watch for the end, while
 * LateUpdate copies the player's state to the buttons and toggles. The routines hold the view by
 * Ref and test it again after a wait, since view or player may go in between.
 */
#include "story/scenes/NovelScenarioMain.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/input/Screen.h"

engine::NovelEngine::LetterBoxCamera* NovelScenarioMain::LetterBoxCamera() {
  // The pointer is looked up once and then kept, so it goes on pointing into the player that was
  // set at that time.
  if (m_letterBoxCamera == nullptr && m_engine != nullptr) m_letterBoxCamera = &m_engine->letterBoxCamera;
  return m_letterBoxCamera;
}

// scenarioLabel is left alone: it is read only for the two boot types whose open methods set it
// anew.
void NovelScenarioMain::ClearBootData() {
  loadData.reset();
  bootType = BootType::Default;
  isInit = false;
}

void NovelScenarioMain::OpenStartGame() {
  // Has to come first, as it would wipe the boot type set on the next line.
  ClearBootData();
  bootType = BootType::Start;
  Open();
}

void NovelScenarioMain::OpenStartLabel(const std::string& label) {
  ClearBootData();
  bootType = BootType::StartLabel;
  scenarioLabel = label;
  Open();
}

void NovelScenarioMain::OpenLoadGame(const engine::NovelEngine::SaveData& data) {
  ClearBootData();
  bootType = BootType::Load;
  // Keeps a copy, because the routine may use it long after the caller's data has gone.
  loadData = data;
  Open();
}

void NovelScenarioMain::OpenSceneGallery(const std::string& label) {
  ClearBootData();
  bootType = BootType::SceneGallery;
  scenarioLabel = label;
  Open();
}

void NovelScenarioMain::Open() {
  m_isOpen = true;
  OnOpen();
}

void NovelScenarioMain::Close() {
  m_isOpen = false;
  if (m_engine == nullptr) return;
  m_engine->uiManager.Close();
  m_engine->config.isSkip = false;
}

void NovelScenarioMain::OnOpen() {
  // Start may have run before a player was set, so the registration is tried again here; for a
  // known player it does nothing.
  RegisterSavePointCapture();
  // Without save points, a picture from an earlier opening must not end up in a new save.
  if (m_engine != nullptr && !m_engine->saveManager.IsSavePointType()) m_engine->saveManager.ClearCaptureTexture();
  StartRoutine(CoWaitOpen(engine::Ref<NovelScenarioMain>(this)));
}

engine::Routine NovelScenarioMain::CoWaitOpen(engine::Ref<NovelScenarioMain> self) {
  while (self != nullptr && self->m_engine != nullptr && self->m_engine->IsBootLoading()) co_yield nullptr;
  // The wait ends when boot loading is over, but also when the view or the player has gone, so
  // both are tested.
  if (self == nullptr) co_return;
  engine::Ref<engine::NovelEngine> engine = self->m_engine;
  if (engine == nullptr) {
    engine::Debug::LogError("story: the scenario view has no player");
    co_return;
  }
  switch (self->bootType) {
    case BootType::Default: engine->uiManager.Open(); break;
    case BootType::Start: engine->StartGame(); break;
    case BootType::Load:
      if (self->loadData) engine->LoadGame(*self->loadData);
      break;
    case BootType::SceneGallery: engine->StartSceneGallery(self->scenarioLabel); break;
    case BootType::StartLabel: engine->StartGame(self->scenarioLabel); break;
  }
  // Also resets isInit, so it must run before the flag is set below.
  self->ClearBootData();
  engine->config.isSkip = false;
  self->isInit = true;
}

void NovelScenarioMain::Update() {
  // Until isInit is set the player may not have started, and its end state says nothing about this
  // opening.
  if (!m_isOpen || !isInit || m_engine == nullptr) return;
  m_loadingIndicator = m_engine->IsLoading();
  if (m_engine->IsEndScenario()) {
    // Closing first makes the end action run once per opening and lets that action open the view
    // again without it being shut afterwards.
    Close();
    if (m_endAction) m_endAction();
  }
}

void NovelScenarioMain::LateUpdate() {
  if (m_engine == nullptr) return;
  if (m_buttons != nullptr) {
    m_buttons->SetActive(m_engine->uiManager.isMenuButtonVisible && m_engine->uiManager.status == 0);
  }
  if (m_checkSkip != nullptr && m_checkSkip->isOn() != m_engine->config.isSkip) {
    // Set without notice, so the toggle's listeners do not run for a change that came from the
    // player.
    m_checkSkip->SetIsOnWithoutNotify(m_engine->config.isSkip);
  }
  if (m_checkAuto != nullptr && m_checkAuto->isOn() != m_engine->config.isAutoPageAdvance) {
    m_checkAuto->SetIsOnWithoutNotify(m_engine->config.isAutoPageAdvance);
  }
}

void NovelScenarioMain::RegisterSavePointCapture() {
  // One handler per player; without this check each opening would add another, and a save point
  // would be captured several times.
  if (m_engine == nullptr || m_capturingEngine == m_engine) return;
  m_capturingEngine = m_engine;
  // The handler holds a Ref, not a bare this, because the player may outlive the view.
  engine::Ref<NovelScenarioMain> self(this);
  m_engine->OnPageTextEnd.Add([self](bool isSavePoint) {
    if (self != nullptr) self->CaptureScreenOnSavePoint(isSavePoint);
  });
}

void NovelScenarioMain::CaptureScreenOnSavePoint(bool isSavePoint) {
  if (m_engine == nullptr || !m_engine->saveManager.IsSavePointType() || !isSavePoint) return;
  engine::Debug::Log("Capture");
  StartRoutine(CoCaptureScreen(engine::Ref<NovelScenarioMain>(this)));
}

engine::Routine NovelScenarioMain::CoCaptureScreen(engine::Ref<NovelScenarioMain> self) {
  co_yield engine::WaitForEndOfFrame{};
  if (self == nullptr || self->m_engine == nullptr) co_return;
  self->m_engine->saveManager.captureTexture = self->CaptureScreen();
}

bool NovelScenarioMain::IsSceneGalleryPlay() const { return m_engine != nullptr && m_engine->IsSceneGallery(); }

void NovelScenarioMain::OnTapSkip(bool isOn) {
  if (m_engine != nullptr) m_engine->config.isSkip = isOn;
}

void NovelScenarioMain::OnTapAuto(bool isOn) {
  if (m_engine != nullptr) m_engine->config.isAutoPageAdvance = isOn;
}

void NovelScenarioMain::OnTapConfig() {
  Close();
  m_config = SubView{true, false, this};
}

void NovelScenarioMain::OnTapSave() {
  if (IsSceneGalleryPlay()) return;
  StartRoutine(CoSave(engine::Ref<NovelScenarioMain>(this)));
}

engine::Routine NovelScenarioMain::CoSave(engine::Ref<NovelScenarioMain> self) {
  if (self == nullptr || self->m_engine == nullptr) co_return;
  // With save points the picture was already taken when the page text ended. Otherwise it is taken
  // now, before Close shuts the player's UI.
  if (!self->m_engine->saveManager.IsSavePointType()) {
    co_yield engine::WaitForEndOfFrame{};
    if (self == nullptr || self->m_engine == nullptr) co_return;
    self->m_engine->saveManager.captureTexture = self->CaptureScreen();
  }
  self->Close();
  self->m_saveLoad = SubView{true, true, self.get()};
}

void NovelScenarioMain::OnTapLoad() {
  if (IsSceneGalleryPlay()) return;
  Close();
  m_saveLoad = SubView{true, false, this};
}

void NovelScenarioMain::OnTapQSave() {
  if (IsSceneGalleryPlay() || m_engine == nullptr) return;
  m_engine->config.isSkip = false;
  StartRoutine(CoQSave(engine::Ref<NovelScenarioMain>(this)));
}

engine::Routine NovelScenarioMain::CoQSave(engine::Ref<NovelScenarioMain> self) {
  if (self == nullptr || self->m_engine == nullptr) co_return;
  // Read once before the wait, so that taking the picture and clearing it below follow the same
  // answer.
  const bool bySavePoints = self->m_engine->saveManager.IsSavePointType();
  if (!bySavePoints) {
    co_yield engine::WaitForEndOfFrame{};
    if (self == nullptr || self->m_engine == nullptr) co_return;
    self->m_engine->saveManager.captureTexture = self->CaptureScreen();
  }
  self->m_engine->QuickSave();
  // This picture was made for the quick save alone, while one from a save point stays for later
  // saves.
  if (!bySavePoints) self->m_engine->saveManager.ClearCaptureTexture();
}

void NovelScenarioMain::OnTapQLoad() {
  if (IsSceneGalleryPlay() || m_engine == nullptr) return;
  m_engine->config.isSkip = false;
  m_engine->QuickLoad();
}

std::shared_ptr<engine::Texture2D> NovelScenarioMain::CaptureScreen() {
  const engine::NovelEngine::LetterBoxCamera* camera = LetterBoxCamera();
  // Without a camera the whole screen is taken.
  const engine::Rect viewport = camera != nullptr ? camera->viewport : engine::Rect(0.f, 0.f, 1.f, 1.f);
  const double width = engine::Screen::width();
  const double height = engine::Screen::height();
  engine::TextureMetadata metadata;
  // The size is rounded down and the corner up. On a screen 1334 wide, a viewport with x 0.125 and
  // width 0.75 gives 166.75 and 1000.5, so the rectangle starts at 167 and is 1000 wide.
  metadata.width = static_cast<int>(std::floor(viewport.width * width));
  metadata.height = static_cast<int>(std::floor(viewport.height * height));
  metadata.rect = engine::PixelRect{static_cast<float>(std::ceil(viewport.x * width)),
                                    static_cast<float>(std::ceil(viewport.y * height)), static_cast<float>(metadata.width),
                                    static_cast<float>(metadata.height)};
  return std::make_shared<engine::Texture2D>("Capture", metadata);
}
