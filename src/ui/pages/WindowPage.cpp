/*
 * Runs a page through opening, closing, hiding and return, and routes named input to its handlers.
 * Close merely queues a request; the controller later calls StartCloseFunction, as it calls
 * StartOpenFunction for an opening. Both start the motion, then leave a routine to wait until
 * IsPlaying is false and run the finish step. The opening and closing flags stay set until that
 * step ends, and the controller reads them to know when it may go on.
 */
#include "ui/pages/WindowPage.h"

#include <exception>

#include "engine/core/Debug.h"
#include "engine/ui/Canvas.h"
#include "foundation/routines/CoroutineRunner.h"
#include "ui/pages/DialogMonitor.h"
#include "ui/pages/WindowPageManager.h"
#include "ui/pages/WindowPageObjectData.h"

bool WindowPage::Back() {
  // The action's result is passed on: false lets BackPage ask the next page down the stack.
  if (m_backAction) return m_backAction();
  Close();
  return true;
}

void WindowPage::Close() { m_closeAction.Invoke(); }

void WindowPage::SetupCloseFunction(WindowPageController& controller) {
  engine::Ref<WindowPage> self(this);
  // The page stores this handler, so a shared pointer here would keep the controller alive as long
  // as the page. If either is gone, Close does nothing.
  std::weak_ptr<WindowPageController> weak = controller.weak_from_this();
  m_closeAction.Add([weak, self] {
    auto c = weak.lock();
    if (c != nullptr && self != nullptr) c->RegistClosePage(self);
  });
}

bool WindowPage::IsPlaying() const {
  if (m_myWindowPage != nullptr && m_myWindowPage->IsPlaying()) return true;
  for (const auto& c : m_childMotionContents) {
    if (c != nullptr && c->IsPlaying()) return true;
  }
  return false;
}

// Made on first use. A failed attempt leaves the member null, so the next call tries again, and
// callers must check the result.
engine::Ref<WindowPageObjectData> WindowPage::MyWindowPage() {
  if (m_myWindowPage == nullptr) {
    try {
      m_myWindowPage = WindowPageObjectData::AddWindowPageObjectData(gameObject());
    } catch (const std::exception& e) {
      engine::Debug::LogError(std::string("page object data could not be made: ") + e.what());
      m_myWindowPage = nullptr;
    }
  }
  return m_myWindowPage;
}

void WindowPage::SetActiveObject(bool flag) {
  if (auto own = MyWindowPage()) own->Show(flag);
  for (const auto& c : m_childMotionContents) {
    if (c != nullptr) c->Show(flag);
  }
}

void WindowPage::SwitchPanelBack(bool on) {
  const auto it = m_pageData.Adjuncts.find(WindowPageAdjunctBase::PanelBack);
  if (it != m_pageData.Adjuncts.end() && it->second != nullptr) it->second->SetActiveInstant(on);
}

// With hideFlag false the page is shown again rather than hidden, yet the disable callbacks still
// run because it is no longer in front.
void WindowPage::ActionBehind(bool hideFlag) {
  SetHideObject(hideFlag);
  if (hideFlag && m_isHideWithPanelBack) SwitchPanelBack(false);
  m_onDisableAction.Invoke();
}

void WindowPage::ActionInfront() {
  SetHideObject(false);
  if (m_isHideWithPanelBack) SwitchPanelBack(true);
  m_onEnableAction.Invoke();
  m_onInfrontAction.Invoke();
}

void WindowPage::SetPlayableTimeUpdateMode(int mode) {
  if (auto own = MyWindowPage()) own->SetPlayableTimeUpdateMode(mode);
}

void WindowPage::SetPlayableTimeUpdateModeInUnscaledGameTime() {
  SetPlayableTimeUpdateMode(static_cast<int>(engine::DirectorUpdateMode::UnscaledGameTime));
}

std::optional<int> WindowPage::GetSortingOrderOpt() const {
  auto canvas = gameObject()->GetComponent<engine::Canvas>();
  if (canvas == nullptr) return std::nullopt;
  return canvas->sortingOrder();
}

void WindowPage::AddActionByMatchCase(InputFunc func, const std::string& senderName, SenderCallback callback) {
  if (!callback) return;
  auto& slot = m_senderEventMatch[func][senderName];
  if (!slot) {
    slot = std::move(callback);
  } else {
    // A second handler for the same name is chained after the first instead of replacing it.
    slot = [first = std::move(slot), second = std::move(callback)] {
      first();
      second();
    };
  }
}

void WindowPage::AddActionByContain(InputFunc func, const std::string& namePart, PartialCallback callback) {
  auto& list = m_senderEventContain[func];
  for (auto& [key, cb] : list) {
    if (key == namePart) {
      if (!callback) return;
      if (!cb) {
        cb = std::move(callback);
      } else {
        cb = [first = std::move(cb), second = std::move(callback)](const std::string& s) {
          first(s);
          second(s);
        };
      }
      return;
    }
  }
  list.emplace_back(namePart, std::move(callback));
}

void WindowPage::RemoveActionByMatchCase(InputFunc func, const std::string& senderName) {
  const auto table = m_senderEventMatch.find(func);
  if (table == m_senderEventMatch.end()) return;
  const auto entry = table->second.find(senderName);
  // The slot is emptied, not erased: ActionExact treats it as missing, and a later add starts a
  // fresh chain.
  if (entry != table->second.end()) entry->second = nullptr;
}

bool WindowPage::ActionExact(InputFunc func, const std::string& senderName) {
  if (senderName.empty()) return false;
  const auto table = m_senderEventMatch.find(func);
  if (table == m_senderEventMatch.end()) return false;
  const auto entry = table->second.find(senderName);
  if (entry == table->second.end() || !entry->second) return false;
  auto cb = entry->second;  // the handler may change the table
  cb();
  return true;
}

// An exact handler wins and the partial ones are skipped. Otherwise each matching key runs:
// "TabLeft" reaches both "Tab" and "Left".
bool WindowPage::Action(InputFunc func, const std::string& senderName) {
  if (senderName.empty()) return false;
  if (ActionExact(func, senderName)) return true;
  const auto partial = m_senderEventContain.find(func);
  if (partial == m_senderEventContain.end()) return false;
  bool matched = false;
  // Iterates over a copy, since a handler may register more partial entries.
  const auto entries = partial->second;
  for (const auto& [key, cb] : entries) {
    if (senderName.find(key) == std::string::npos) continue;
    // A key without a callback still counts as a match, so the input is reported as handled.
    matched = true;
    if (cb) cb(senderName);
  }
  return matched;
}

void WindowPage::StartOpenFunction() {
  ActStartOpenFunction();
  SetActiveObject(true);
  if (std::optional<DialogMonitor::Dialog> dialog = DescribeDialog()) DialogMonitor::Report(*dialog);
  m_onEnableAction.Invoke();
  m_startOpenAction.Invoke();
  // Set before the routine is handed over, because FinishOpen clears it. The start callbacks above
  // still see IsOpening as false.
  m_isOpening = true;
  auto host = WindowPageManager::Instance();
  if (host != nullptr && host->isActiveAndEnabled()) {
    host->StartRoutine(WaitAndFinish(true));
  } else {
    CoroutineRunner::Run(WaitAndFinish(true));
  }
}

void WindowPage::StartCloseFunction() {
  ActStartCloseFunction();
  SetActiveObject(false);
  m_onDisableAction.Invoke();
  // Set ahead of the start callbacks, so they can already see that closing has begun; m_isClosing
  // follows after them.
  m_isStartClosing = true;
  m_startCloseAction.Invoke();
  m_isClosing = true;
  auto host = WindowPageManager::Instance();
  if (host != nullptr && host->isActiveAndEnabled()) {
    host->StartRoutine(WaitAndFinish(false));
  } else {
    CoroutineRunner::Run(WaitAndFinish(false));
  }
}

engine::Routine WindowPage::WaitAndFinish(bool opening) {
  // The page can be destroyed during the wait, so the reference is tested before each use.
  engine::Ref<WindowPage> self(this);
  while (self != nullptr && self->IsPlaying()) co_yield nullptr;
  if (self == nullptr) co_return;
  if (opening) {
    self->FinishOpen();
  } else {
    self->FinishClose();
  }
}

void WindowPage::FinishOpen() {
  ActFinishOpenFunction();
  m_finishOpenAction.Invoke();
  // Cleared last: finish callbacks still see the page as opening.
  m_isOpening = false;
}

void WindowPage::FinishClose() {
  ActFinishCloseFunction();
  m_finishCloseAction.Invoke();
  m_isStartClosing = false;
  m_isClosing = false;
}
