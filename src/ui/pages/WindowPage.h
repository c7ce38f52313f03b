#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "masterdata/tables/HelpWindowSettings.h"
#include "ui/pages/DialogMonitor.h"
#include "ui/pages/InputFunc.h"
#include "ui/pages/WindowPageController.h"

class WindowPageObjectData;

// The base of every page: the open and close pipelines with their waits, the callbacks around
// them, hiding behind and coming back, the back request and handlers for named senders.
class WindowPage : public engine::Behaviour {
 public:
  using CallbackId = engine::Action<>::Id;
  using SenderCallback = std::function<void()>;
  using PartialCallback = std::function<void(const std::string&)>;

  // Callback lists; a null callback is ignored (id 0). Added callbacks run in the order added.
  CallbackId AddStartOpenFunction(std::function<void()> f) { return Add(m_startOpenAction, std::move(f)); }
  void SubStartOpenFunction(CallbackId id) { m_startOpenAction.Remove(id); }
  CallbackId AddFinishOpenFunction(std::function<void()> f) { return Add(m_finishOpenAction, std::move(f)); }
  CallbackId AddStartCloseFunction(std::function<void()> f) { return Add(m_startCloseAction, std::move(f)); }
  CallbackId AddFinishCloseFunction(std::function<void()> f) { return Add(m_finishCloseAction, std::move(f)); }
  CallbackId AddOnEnableFunction(std::function<void()> f) { return Add(m_onEnableAction, std::move(f)); }
  void SubOnEnableFunction(CallbackId id) { m_onEnableAction.Remove(id); }
  CallbackId AddOnInfrontFunction(std::function<void()> f) { return Add(m_onInfrontAction, std::move(f)); }
  void SubOnInfrontFunction(CallbackId id) { m_onInfrontAction.Remove(id); }
  CallbackId AddOnDisableFunction(std::function<void()> f) { return Add(m_onDisableAction, std::move(f)); }

  void SetBackAction(std::function<bool()> f) { m_backAction = std::move(f); }
  const std::function<bool()>& GetBackAction() const { return m_backAction; }
  // True when the request is consumed.
  bool Back();
  // Queues this page's closing with its controller; nothing for a page never opened.
  virtual void Close();
  void SetupCloseFunction(WindowPageController& controller);

  void SetHideBehind(bool f) { m_isHideBehind = f; }
  bool IsHideBehind() const { return m_isHideBehind; }
  void SetHideBehindAll(bool f) { m_isHideBehindAll = f; }
  bool IsHideBehindAll() const { return m_isHideBehindAll; }
  void SetHideWithPanelBack(bool f) { m_isHideWithPanelBack = f; }
  bool IsHideWithPanelBack() const { return m_isHideWithPanelBack; }

  void SetHeaderCustomId(int id) { m_headerCustomId = id; }
  int HeaderCustomID() const { return m_headerCustomId; }
  void SetHelpId(std::string id) { m_helpId = std::move(id); }
  const std::string& HelpId() const { return m_helpId; }
  // Help settings worked out when the header's help button is pressed; none falls back to HelpId.
  using HelpFunc = std::function<std::optional<HelpWindowSettings>()>;
  void SetCustomHelpFunc(HelpFunc f) { m_customHelpFunc = std::move(f); }
  const HelpFunc& CustomHelpFunc() const { return m_customHelpFunc; }
  void SetChildMotionContents(std::vector<engine::Ref<WindowPageObjectData>> c) { m_childMotionContents = std::move(c); }

  bool IsOpening() const { return m_isOpening; }
  bool IsStartClosing() const { return m_isStartClosing; }
  bool IsClosing() const { return m_isClosing; }
  bool IsAnimating() const { return IsPlaying() || m_isOpening || m_isClosing; }
  bool IsPlaying() const;

  const WindowPageController::WindowPageData& PageData() const { return m_pageData; }
  void SetPageData(WindowPageController::WindowPageData data) { m_pageData = std::move(data); }
  WindowPageController::WindowPageData& MutablePageData() { return m_pageData; }
  WindowPageController::ParentType ParentType() const { return m_pageData.Parent; }

  engine::Ref<WindowPageObjectData> MyWindowPage();
  void SetActiveObject(bool flag);
  void SetHideObject(bool flag) { SetActiveObject(!flag); }
  void ActionBehind(bool hideFlag);
  void ActionInfront();
  void SetPlayableTimeUpdateMode(int mode);
  void SetPlayableTimeUpdateModeInUnscaledGameTime();
  std::optional<int> GetSortingOrderOpt() const;

  void AddActionByMatchCase(const std::string& senderName, SenderCallback callback) {
    AddActionByMatchCase(InputFunc::Click, senderName, std::move(callback));
  }
  void AddActionByMatchCase(InputFunc func, const std::string& senderName, SenderCallback callback);
  void AddActionByContain(InputFunc func, const std::string& namePart, PartialCallback callback);
  void RemoveActionByMatchCase(const std::string& senderName) { RemoveActionByMatchCase(InputFunc::Click, senderName); }
  void RemoveActionByMatchCase(InputFunc func, const std::string& senderName);
  bool Action(InputFunc func, const std::string& senderName);
  // Only the handler registered under exactly that name; false when there is none.
  bool ActionExact(InputFunc func, const std::string& senderName);

  // The open pipeline; the page manager calls it when the page's turn comes.
  virtual void StartOpenFunction();
  void StartCloseFunction();

  virtual void SetPageParent(engine::Transform*) {}
  virtual engine::Transform* GetPageTransform() { return nullptr; }
  // What a dialog shows the player, reported to the dialog monitor as it opens; none for a page
  // that is not a dialog.
  virtual std::optional<DialogMonitor::Dialog> DescribeDialog() const { return std::nullopt; }

 protected:
  virtual void ActStartOpenFunction() {}
  virtual void ActFinishOpenFunction() {}
  virtual void ActStartCloseFunction() {}
  virtual void ActFinishCloseFunction() {}
  bool HasCloseAction() const { return !m_closeAction.Empty(); }

 private:
  static CallbackId Add(engine::Action<>& list, std::function<void()> f) { return f ? list.Add(std::move(f)) : 0; }
  engine::Routine WaitAndFinish(bool opening);
  void FinishOpen();
  void FinishClose();
  void SwitchPanelBack(bool on);

  int m_headerCustomId = 0;
  std::string m_helpId;
  HelpFunc m_customHelpFunc;
  std::vector<engine::Ref<WindowPageObjectData>> m_childMotionContents;
  std::function<bool()> m_backAction;
  engine::Action<> m_closeAction;
  engine::Action<> m_startOpenAction;
  engine::Action<> m_finishOpenAction;
  engine::Action<> m_startCloseAction;
  engine::Action<> m_finishCloseAction;
  engine::Action<> m_onEnableAction;
  engine::Action<> m_onDisableAction;
  engine::Action<> m_onInfrontAction;
  engine::Ref<WindowPageObjectData> m_myWindowPage;
  bool m_isOpening = false;
  bool m_isStartClosing = false;
  bool m_isClosing = false;
  bool m_isHideBehind = false;
  bool m_isHideBehindAll = false;
  bool m_isHideWithPanelBack = false;
  std::map<InputFunc, std::map<std::string, SenderCallback>> m_senderEventMatch;
  std::map<InputFunc, std::vector<std::pair<std::string, PartialCallback>>> m_senderEventContain;
  WindowPageController::WindowPageData m_pageData;
};
