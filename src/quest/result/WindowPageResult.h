#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "foundation/messages/eMessage.h"
#include "quest/result/cResultData.h"

// The template of each result page kind; empty for any other call type.
class cResultPagePrefabDataExpand {
 public:
  static std::string GetPrefabPath(eResultPagePrefabData callType);
};

enum class eResultPopupData : int { PopUp_1 = 0, PopUp_2 = 1, PopUp_3 = 2, PopUp_4 = 3, PopUp_5 = 4 };

class cResultPopupDataExpand {
 public:
  static std::string GetPrefabPath(eResultPopupData popup);
};

// The result pages the flow shows (victory, kill count, summary, defeat). Each is handed the
// action that ends it: the hand-over to the summary or the end of the results.
class IResultPages {
 public:
  static constexpr const char* kServiceName = "result pages";
  using PopupMessage = std::optional<eMessage>;
  virtual ~IResultPages() = default;
  // Victory, training, dungeon-attack and board-game victory pages.
  virtual void ShowVictory(const std::shared_ptr<cResultData>& data, std::function<void()> finish) = 0;
  // The kill-count page of endless and kill-event quests.
  virtual void ShowTargetCount(const std::shared_ptr<cResultData>& data, PopupMessage popupMessage,
                               std::function<void()> finish) = 0;
  // The summary, also of a skip run.
  virtual void ShowSummary(const std::shared_ptr<cResultData>& data, PopupMessage popupMessage,
                           std::function<void()> close) = 0;
  virtual void ShowDefeat(const std::shared_ptr<cResultData>& data, PopupMessage popupMessage,
                          std::function<void()> finish) = 0;
};

// The controller of the result screens: shows the pages the record's call type asks for, one
// after another, and runs the record's finish action when the last one is done.
class WindowPageResult : public engine::Cloneable<WindowPageResult> {
 public:
  using PopupMessage = IResultPages::PopupMessage;
  static constexpr const char* BasePrefabPath = "UI/Result/Result_Base.prefab";

  // Loads the screen under the scene's main canvas, then shows the record's first page.
  static void OpenResult(std::shared_ptr<cResultData> data, PopupMessage popupMessage);
  void Setup(std::shared_ptr<cResultData> data, PopupMessage popupMessage);
  void OnClose();
  // The quest again after its checks and a confirmation.
  void Retry(bool isStamina);
  void GoBattle();
  // Another skip run of the same quest: the count picker, then the checks and the request.
  void DelegateRetry();
  void ActDelegationStart(int ticketUseCount);

  const std::shared_ptr<cResultData>& Data() const { return m_data; }

 private:
  void HandOver(PopupMessage popupMessage, bool lowerCover);

  std::shared_ptr<cResultData> m_data;
  bool m_closed = false;
};
