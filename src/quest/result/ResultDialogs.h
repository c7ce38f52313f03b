#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/messages/eMessage.h"
#include "server/records/client/OtherResponseData.h"
#include "ui/icons/data/cIconKeysData.h"
#include "ui/pages/WindowPageController.h"

class Prefs;

// The dialogs, requests and sounds of the result pages, each reporting when it is over. The
// result pages reach their neighbours only through this; a test replaces it to watch the order.
class ResultDialogs {
 public:
  using Done = std::function<void()>;
  using Rewards = std::vector<std::pair<cIconKeysDataPtr, int64_t>>;
  using ParentType = WindowPageController::ParentType;

  virtual ~ResultDialogs() = default;
  // The one the pages use unless a test gave them another.
  static std::shared_ptr<ResultDialogs> Default();

  virtual void RestartNotification();
  // The player rank-up page; closed runs once it has closed.
  virtual void UpdateRank(Done closed);
  // Follow the owner of the rental unit; a yes shows the following popup before done.
  virtual void OpenFollow(const std::string& playerCode, const std::string& nickname, int order, Done done);
  // A message popup with one close button.
  virtual void OpenMessage(eMessage message, int order, Done closed);
  // The reward view; with reopenOnMain it is opened once more under Main with a back panel. The
  // wait ends when it closes, or when it starts closing with endAtStartClose.
  virtual void OpenRewardView(Rewards rewards, eMessage message, ParentType parent, int order, bool reopenOnMain,
                              bool endAtStartClose, Done closed);
  virtual void OpenShareConfirm(int order, eMessage message, std::function<void(bool)> answered);
  virtual void ShareBattleLog(const std::string& fileName, Done done);
  virtual void OpenShared(int order, Done closed);
  // Fire and forget, errors ignored, no connecting cover.
  virtual void StorePrefs(const Prefs& prefs);
  virtual void ConfirmGrowChara(int eventId,
                                std::function<void(std::shared_ptr<const ServerData::ConfirmGrowCharaResponseData>)> done);
  virtual void OpenHelp(const std::string& helpId, Done complete);
  virtual bool HasHelp(const std::string& helpId) const;
  virtual bool IsEndTutorial() const;
  // The possession-cap warning: created runs once it is open, onOk at its OK button.
  virtual void OpenItemMaxWarning(int order, Done onOk, Done created);
  virtual void OpenOk(eMessage message, Done decide);
  virtual void OpenBattleRetry(int order, Done yes);
  virtual void OpenRetireConfirm(int order, eMessage message, Done yes);
  // The quest start of a retry from the defeat page, then the battle.
  virtual void StartQuestAndBattle(int questId, int deckNumber, std::optional<std::string> friendCode, int questMode,
                                   std::optional<std::vector<int>> trainingMenu, bool playScenario, bool isReplay,
                                   bool useReplayUnit);
  virtual void PlaySe(int seId);
  // The screen cover of the result screens.
  virtual void SetCover(bool set);
};
