/*
 * Drives the title page: Setup stores the callbacks, fills the version labels and starts the
 * blinking text, and the button handlers then run what was stored. Plain callbacks are called
 * directly, while the cache-clear and data-link actions make routines that StartTask hands to the
 * coroutine runner. The option page is loaded asynchronously under a cover, which has to come down
 * on each way the load can end.
 */
#include "boot/title/pages/cWindowTitle.h"

#include "boot/CanvasManager.h"
#include "boot/sdk/NativeApi.h"
#include "boot/title/ImageDrawObject.h"
#include "boot/title/pages/OtherOptionPage.h"
#include "engine/core/Debug.h"
#include "engine/settings/Settings.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "foundation/sound/SoundManager.h"
#include "masterdata/ExtraDefine.h"
#include "ui/pages/WindowPageManager.h"

namespace pav::ui::title {

// The short form leaves the cache-clear, data-link and account-deletion actions unset. Pressing
// the first two then logs a warning, and pressing the third does nothing.
void cWindowTitle::Setup(std::function<void()> touchScreenCallback, std::function<void()> infoCallback, bool showButton,
                         const std::string& appVersion, const std::string& abVersion) {
  Setup(std::move(touchScreenCallback), std::move(infoCallback), nullptr, nullptr, nullptr, showButton, appVersion,
        abVersion);
}

void cWindowTitle::Setup(std::function<void()> touchScreenCallback, std::function<void()> infoCallback,
                         TaskFunction cashClearCallback, TaskFunction cooperationCallback,
                         std::function<void()> accountDeleteCallback, bool showButton, const std::string& appVersion,
                         const std::string& abVersion) {
  m_touchScreenCallback = std::move(touchScreenCallback);
  m_infoCallback = std::move(infoCallback);
  m_cashClearCallback = std::move(cashClearCallback);
  m_cooperationCallback = std::move(cooperationCallback);
  m_accountDeleteCallback = std::move(accountDeleteCallback);
  m_buttonLayout = showButton;
  // An app version of "1.0.0" gives "Ver.1.0.0" with the default template. If formatting fails,
  // the template itself becomes the label.
  m_version = engine::text::TryFormat(m_versionTemplate, appVersion).value_or(m_versionTemplate);
  m_assetBundleVersion =
      engine::text::TryFormat(m_assetBundleVersionTemplate, abVersion).value_or(m_assetBundleVersionTemplate);
  SetLabel(VersionPath, m_version);
  SetLabel(AssetBundleVersionPath, m_assetBundleVersion);
  if (engine::Transform* row = transform()->Find(ButtonLayoutPath)) row->gameObject()->SetActive(showButton);
  // This lookup comes last because a page without the child leaves Setup here; the callbacks,
  // labels and button row are already in place by then.
  engine::Transform* startText = transform()->Find(StartTextPath);
  if (startText == nullptr) {
    engine::Debug::LogWarning("title page: no StartText to blink");
    return;
  }
  engine::Ref<ImageDrawObject> blink = ImageDrawObject::Create(engine::Ref<engine::GameObject>(startText->gameObject()));
  startText->gameObject()->SetActive(true);
  engine::Color half = engine::Color::white();
  half.a = 0.5f;
  blink->StartFade(engine::Color::white(), half, StartTextFadeFrames, -1);
}

// A missing child or one without a Text component is skipped silently. The stored strings are set
// apart from this, so Version() and AssetBundleVersion() still answer.
void cWindowTitle::SetLabel(const char* path, const std::string& text) {
  engine::Transform* label = transform()->Find(path);
  if (label == nullptr) return;
  if (engine::Ref<engine::Text> t = label->gameObject()->GetComponent<engine::Text>()) t->SetText(text);
}

void cWindowTitle::OnTouchTitle() {
  const std::string voicePath = ExtraDefine::GetDefineData(ExtraDefine::String::Game_TitleCall_VoiceIdPath);
  // An empty path means that no title call is wanted, so it is not logged; a missing sound manager
  // is.
  if (!voicePath.empty()) {
    if (engine::Ref<SoundManager> sound = SoundManager::Instance()) {
      sound->PlayVoice(TitleCallResourceId, voicePath);
    } else {
      engine::Debug::LogWarning("title page: no sound manager; the title call is not played");
    }
  }
  // The touch starts the login whether or not a voice played.
  if (m_touchScreenCallback) m_touchScreenCallback();
}

void cWindowTitle::OnInfoButton() {
  if (m_infoCallback) m_infoCallback();
}

// Calls the stored function to make a new routine for each press and hands it to the runner. The
// name serves only the warning for an unset action.
void cWindowTitle::StartTask(const TaskFunction& function, const char* name) {
  if (!function) {
    engine::Debug::LogWarning(std::string("title page: nothing is set for the ") + name + " button");
    return;
  }
  engine::Routine task = function();
  if (m_owner != nullptr) {
    CoroutineRunner::Run(std::move(task), m_owner);
  } else {
    CoroutineRunner::Run(std::move(task));
  }
}

void cWindowTitle::OnCashClearButton() { StartTask(m_cashClearCallback, "cache-clear"); }

void cWindowTitle::OnCooperationButton() { StartTask(m_cooperationCallback, "data-link"); }

void cWindowTitle::OnAccountDeleteButton() {
  if (m_accountDeleteCallback) m_accountDeleteCallback();
}

std::shared_ptr<CoroutineRunner> cWindowTitle::OnShowOptionButton() {
  // Blocks a second press only while the load started by this page object is running; loads
  // started elsewhere through the static OpenOptionPage are not tracked in m_optionLoad.
  if (m_optionLoad != nullptr && m_optionLoad->IsRunning()) {
    engine::Debug::Log("title page: the option page is loading already");
    return nullptr;
  }
  m_optionLoad = OpenOptionPage(nullptr);
  return m_optionLoad;
}

std::shared_ptr<CoroutineRunner> cWindowTitle::OpenOptionPage(std::function<void(OtherOptionPage&)> place) {
  // The cover keeps a second press out while the page loads; it goes when the load ends.
  auto cover = std::make_shared<CanvasCoverWhileLoadingDialog>();
  // The cover is shared by the delivery callback and the waiting routine below. A delivered page
  // lowers it first and the routine disposes it again afterwards, so Dispose has to accept a
  // second call.
  std::shared_ptr<CoroutineRunner> load = WindowPageManager::CreateWindowAsync<OtherOptionPage>(
      OptionPagePath,
      [cover, place](engine::Ref<OtherOptionPage> page) {
        cover->Dispose();
        page->Setup(true);
        if (place) place(*page);
        if (engine::Ref<WindowPageManager> manager = WindowPageManager::Instance()) {
          manager->OpenPage(page, WindowPageManager::Adjunct::PanelBack, WindowPageManager::ParentType::Main);
        }
      },
      CanvasCoverManager::Type::None, true, true, true);
  // No load means that neither the callback nor the waiting routine will run, so the cover must be
  // lowered here.
  if (load == nullptr) {
    cover->Dispose();
    return nullptr;
  }
  // A load that delivers nothing (missing template, state changed) still lowers the cover.
  CoroutineRunner::Run(
      [](std::shared_ptr<CoroutineRunner> running, std::shared_ptr<CanvasCoverWhileLoadingDialog> held) -> engine::Routine {
        while (running->IsRunning()) co_yield nullptr;
        // The load and the cover are parameters and not captures: a coroutine frame keeps its own
        // parameters, while captures would vanish with the temporary lambda.
        held->Dispose();
      }(load, cover));
  return load;
}

bool cWindowTitle::OnTwitterButton() {
  std::string url;
  // A setting of the wrong type must not throw out of a button handler. The url stays empty, so
  // that case also reaches the warning below and answers false.
  try {
    url = engine::Settings::Current().Find<std::string>(SocialPageUrlSetting).value_or("");
  } catch (const std::exception&) {
    engine::Debug::LogError(std::string("title page: the setting ") + SocialPageUrlSetting + " is not a text");
  }
  if (url.empty()) {
    engine::Debug::LogWarning(std::string("title page: no social-network page is set (") + SocialPageUrlSetting + ")");
    return false;
  }
  return NativeApi::OpenUrl(url);
}

}  // namespace pav::ui::title
