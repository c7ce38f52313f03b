/*
 * Lets a test drive result pages without real dialogs or neighbouring screens. RecordingDialogs
 * writes each request as text into a log and, where the request has a callback to wait for, holds
 * it under that same text until End is called. RecordingNeighbours writes its log too but
 * completes its requests at once. Record builds the data a page is opened with and ties its finish
 * action to a counter owned by the test.
 */
#pragma once

// Test helpers of the result pages: dialogs that record what was asked and keep each dialog's
// close until the test ends it, and a small record builder.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "quest/result/IResultNeighbours.h"
#include "quest/result/ResultDialogs.h"
#include "quest/result/cResultData.h"

namespace result_test {

// The text in the log is also the key for End, so a test must pass it in full, including the
// order: a follow dialog for code A1 at order 5 is ended with "follow A1 at 5".
class RecordingDialogs : public ResultDialogs {
 public:
  // Ends the last dialog of that name (its close, answer or completion).
  bool End(const std::string& name) {
    auto it = pending.find(name);
    // A dialog opened without a callback still has an entry, and calling an empty std::function
    // would throw, so it gives false just like an unknown name.
    if (it == pending.end() || !it->second) return false;
    // The callback is moved out and its entry erased before it runs. It may open a dialog of the
    // same name, and that new entry must not be erased with the old one.
    Done done = std::move(it->second);
    pending.erase(it);
    done();
    return true;
  }

  void RestartNotification() override { asked.push_back("restart"); }
  void UpdateRank(Done closed) override { Keep("rankup", std::move(closed)); }
  void OpenFollow(const std::string& code, const std::string&, int order, Done done) override {
    Keep("follow " + code + " at " + std::to_string(order), std::move(done));
  }
  void OpenMessage(eMessage message, int order, Done closed) override {
    Keep("message " + std::to_string(static_cast<int>(message)) + " at " + std::to_string(order), std::move(closed));
  }
  void OpenRewardView(Rewards rewards, eMessage message, ParentType, int order, bool, bool, Done closed) override {
    std::string counts;
    // Each count gets a leading space, so counts of 3 and 10 give " 3 10" and no rewards give an
    // empty string. They go to a list of their own, and the key holds only message and order.
    for (const auto& r : rewards) counts += " " + std::to_string(r.second);
    rewardCounts.push_back(counts);
    Keep("rewards " + std::to_string(static_cast<int>(message)) + " at " + std::to_string(order), std::move(closed));
  }
  void OpenShareConfirm(int order, eMessage, std::function<void(bool)> answered) override {
    // The answer is read when the test ends the dialog, not when it opens, so shareAnswer may
    // still be changed in between.
    Keep("share? at " + std::to_string(order), [answered, this] { answered(shareAnswer); });
  }
  void ShareBattleLog(const std::string& fileName, Done done) override { Keep("share " + fileName, std::move(done)); }
  void OpenShared(int, Done closed) override { Keep("shared", std::move(closed)); }
  void StorePrefs(const Prefs&) override { asked.push_back("prefs"); }
  void ConfirmGrowChara(int eventId,
                        std::function<void(std::shared_ptr<const ServerData::ConfirmGrowCharaResponseData>)> done) override {
    // Ending this request passes a null response, so the caller takes its path for a missing
    // answer.
    Keep("grow " + std::to_string(eventId), [done] { done(nullptr); });
  }
  void OpenHelp(const std::string& helpId, Done complete) override { Keep("help " + helpId, std::move(complete)); }
  // Only the key counts: the number stored with it is not read. An empty id never has help, even
  // if it was added to the map.
  bool HasHelp(const std::string& helpId) const override { return !helpId.empty() && helps.count(helpId) != 0; }
  bool IsEndTutorial() const override { return endTutorial; }
  void OpenItemMaxWarning(int order, Done onOk, Done created) override {
    Keep("max warning at " + std::to_string(order), std::move(onOk));
    // Reports creation before returning, while the OK callback waits. The entry is already stored,
    // so the created callback could even end the dialog.
    if (created) created();
  }
  void OpenOk(eMessage message, Done decide) override {
    Keep("ok " + std::to_string(static_cast<int>(message)), std::move(decide));
  }
  void OpenBattleRetry(int order, Done yes) override { Keep("retry? at " + std::to_string(order), std::move(yes)); }
  void OpenRetireConfirm(int order, eMessage message, Done yes) override {
    Keep("retire? " + std::to_string(static_cast<int>(message)) + " at " + std::to_string(order), std::move(yes));
  }
  void StartQuestAndBattle(int questId, int deckNumber, std::optional<std::string>, int questMode,
                           std::optional<std::vector<int>> trainingMenu, bool, bool, bool) override {
    std::string menu;
    // Quest 5, deck 2, mode 1 and menu 3, 4 log "start 5 deck 2 mode 1 menu 3 4". No menu and an
    // empty menu both end in "menu".
    for (int id : trainingMenu.value_or(std::vector<int>{})) menu += " " + std::to_string(id);
    asked.push_back("start " + std::to_string(questId) + " deck " + std::to_string(deckNumber) + " mode " +
                    std::to_string(questMode) + " menu" + menu);
  }
  void PlaySe(int seId) override { asked.push_back("se " + std::to_string(seId)); }
  void SetCover(bool set) override { asked.push_back(set ? "cover up" : "cover down"); }

  // All requests in call order, including those with nothing to wait for, so tests can check the
  // sequence across dialogs, sounds and the cover.
  std::vector<std::string> asked;
  std::vector<std::string> rewardCounts;
  std::map<std::string, Done> pending;
  std::map<std::string, int> helps;
  // The defaults describe a player past the tutorial who declines to share. A test changes them
  // before the page asks.
  bool endTutorial = true;
  bool shareAnswer = false;

 private:
  // Opening a second dialog under a name that is still pending logs it again but replaces the
  // first callback, which then never runs.
  void Keep(const std::string& name, Done done) {
    asked.push_back(name);
    pending[name] = std::move(done);
  }
};

// Runs each closed callback inside the call itself, so the page carries on at once and the test
// has nothing to end.
class RecordingNeighbours : public IResultNeighbours {
 public:
  void OpenUnitDetail(std::shared_ptr<PlayerData>) override { asked.push_back("unit detail"); }
  void OpenCharacterGrowthRewards(std::vector<const EventCharacterGrowthData*> records, bool single,
                                  std::function<void()> closed) override {
    // Two records opened as single log "growth 2 single".
    asked.push_back("growth " + std::to_string(records.size()) + (single ? " single" : ""));
    if (closed) closed();
  }
  void OpenCharacterReward(const std::string& rid, const std::string&, std::function<void()> closed) override {
    asked.push_back("unit reward " + rid);
    if (closed) closed();
  }

  std::vector<std::string> asked;
};

// A record of the call type over the answer; the finish action counts its runs.
inline std::shared_ptr<cResultData> Record(eResultPagePrefabData type,
                                           std::shared_ptr<const ServerData::FinishQuestResponseBase> res,
                                           int64_t tryNum = 1, int* finished = nullptr) {
  // Units, wallet and the other extras are left empty or zero, so a test sets only what it needs
  // afterwards.
  return std::make_shared<cResultData>(
      type, std::move(res), ServerData::ExpModule{}, nullptr, cResultData::Units{}, cResultData::Units{}, tryNum, 1,
      [finished] {
        // The counter is held by raw pointer, so it must outlive the record. Without one, the
        // finish action does nothing.
        if (finished != nullptr) ++*finished;
      },
      cResultData::WalletMap{}, 0, std::any{}, "");
}

}  // namespace result_test
