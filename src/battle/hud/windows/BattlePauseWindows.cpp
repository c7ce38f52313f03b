/*
 * Opens the pause and replay pause windows on the top popup layer and registers the component
 * types and button handlers their templates use. RegisterTemplateTypes has to run before a window
 * is opened, as the templates refer to those names. Opening is asynchronous: the setup callback
 * runs once the page has arrived, and a page that does not arrive resumes the battle instead. On a
 * normal close the resume comes from the function the pages add in their own Setup.
 */
#include "battle/hud/windows/BattlePauseWindows.h"

#include <memory>
#include <optional>
#include <utility>

#include "battle/core/system/GameSystem.h"
#include "battle/hud/windows/BattleWindowOpener.h"
#include "battle/hud/windows/cPausePage.h"
#include "battle/hud/windows/cReplayPausePage.h"
#include "battle/hud/windows/cRetirePage.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateEvent.h"
#include "engine/core/Debug.h"
#include "foundation/core/Global.h"
#include "ui/pages/WindowPageManager.h"

namespace {

template <class T>
void OpenWindow(const std::string& prefabPath, std::function<void(T&)> setup) {
  // The battle is suspended under the window: without one it resumes.
  OpenBattleWindow<T>(
      prefabPath, std::move(setup), [] { GameSystem::Instance()->Resume(); }, WindowPageManager::Adjunct::PanelBack,
      WindowPageManager::ParentType::TopPopup);
}

template <class T>
engine::Ref<T> WindowOf(const engine::EventCall& call) {
  // An event without a root has no page; otherwise the root itself is searched first, then what
  // lies below it.
  if (call.root == nullptr) return nullptr;
  auto page = call.root->GetComponent<T>();
  if (page == nullptr) page = call.root->GetComponentInChildren<T>(true);
  return page;
}

// The handler keeps the method, not a page, and looks the page up at each call; where none is
// found it does nothing. "OnBackButton" is allowed as "BattleWindow.OnBackButton".
template <class T>
void AllowButton(const std::string& name, void (T::*fn)()) {
  engine::TemplateHandlers::Allow("BattleWindow." + name, [fn](const engine::EventCall& call) {
    if (auto page = WindowOf<T>(call)) ((*page).*fn)();
  });
}

}  // namespace

void BattlePauseWindows::OpenPausePage(const std::string& prefabPath, IBattleSceneParts::PauseSetup setup,
                                       bool hideRetireForTutorial) {
  OpenWindow<cPausePage>(prefabPath, [setup = std::move(setup), hideRetireForTutorial](cPausePage& page) {
    page.Setup(setup.retireAction, setup.retirePagePrefabName, setup.hideRetryButton, setup.deckOrganizationRetryAction,
               hideRetireForTutorial);
    // With an empty message nothing is set, and the retry popup shows its standard question.
    if (!setup.retryMessage.empty()) {
      auto row = std::make_shared<cMessageData>();
      row->message = setup.retryMessage;
      page.SetRetryMessage(MessageData(std::move(row), {}));
    }
  });
}

void BattlePauseWindows::OpenReplayPausePage(const std::string& prefabPath, std::function<void()> onLeave) {
  OpenWindow<cReplayPausePage>(prefabPath, [onLeave = std::move(onLeave)](cReplayPausePage& page) { page.Setup(onLeave); });
}

void BattlePauseWindows::ResumeAtNormalSpeed() {
  // Resume brings back the speed of the suspend, say 2, so the reset to 1 has to follow it; in the
  // other order the battle would run on at 2.
  GameSystem::Instance()->Resume();
  Global::ResetTimeScale();
}

void BattlePauseWindows::RegisterTemplateTypes() {
  using engine::ComponentRegistry;
  using engine::GameObject;
  using engine::Ref;
  {
    using T = cPausePage;
    using F = engine::FieldsOf<T>;
    ComponentRegistry::Register<T>(
        "cPausePage",
        {F::template Value<Ref<GameObject>>("retireButton", [](T& t, Ref<GameObject> v) { t.mRetireButton = v; }),
         F::template Value<Ref<GameObject>>("retryButton", [](T& t, Ref<GameObject> v) { t.mRetryButton = v; })});
    AllowButton<T>("OnBackButton", &T::OnBackButton);
    AllowButton<T>("OnQuestRetry", &T::OnQuestRetry);
    AllowButton<T>("OnQuestRetire", &T::OnQuestRetire);
  }
  {
    using T = cRetirePage;
    using F = engine::FieldsOf<T>;
    // No button handlers here: cRetirePage binds its buttons by name in its own Setup.
    ComponentRegistry::Register<T>(
        "cRetirePage", {F::template Value<std::string>("confirmMessageId",
                                                       [](T& t, std::string v) { t.m_confirmMessageId = std::move(v); })});
  }
  {
    using T = cReplayPausePage;
    ComponentRegistry::Register<T>("cReplayPausePage", {});
    AllowButton<T>("OnReplayResume", &T::OnReplayResume);
    AllowButton<T>("OnReplayFinish", &T::OnReplayFinish);
  }
}
