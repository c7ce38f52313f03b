/*
 * Answers news, battle-log and login-bonus requests on the spot, running the caller's callback
 * before the method returns.
 */
#include "boot/standins/MenuChoreNeighboursStandIn.h"

#include <string>
#include <utility>

#include "engine/core/Debug.h"

// The completion callback is left unnamed because it is not called; a refresh ends through
// onError.
void MenuChoreNeighboursStandIn::UpdateNews(std::function<void()>, std::function<void()> onError) {
  engine::Debug::LogWarning("news: no news source yet");
  if (onError) onError();
}

void MenuChoreNeighboursStandIn::CreateNewsPage(std::function<void(std::shared_ptr<IMenuNewsPage>)>,
                                                std::function<void()> onNotCreated) {
  engine::Debug::LogWarning("news: no news page yet");
  if (onNotCreated) onNotCreated();
}

void MenuChoreNeighboursStandIn::LoadBattleLogInfos(
    std::function<void(std::vector<MenuBattleLogInfo>, std::vector<MenuBattleLogInfo>)> onCompleted) {
  // Two empty lists report a finished load that found nothing, not a failure.
  if (onCompleted) onCompleted({}, {});
}

// There is no callback to run here, so the request only leaves a warning naming the wanted file,
// if one was given.
void MenuChoreNeighboursStandIn::OpenBattleLogPage(std::vector<MenuBattleLogInfo>, std::vector<MenuBattleLogInfo>,
                                                   std::optional<std::string> selectLogFile) {
  engine::Debug::LogWarning("battle log: no battle-log list yet" +
                            (selectLogFile ? " (asked for " + *selectLogFile + ")" : std::string()));
}

void MenuChoreNeighboursStandIn::ShowLoginBonusPages(std::vector<ServerData::LoginBonusStatus> sheets,
                                                     std::function<void()> callback) {
  // The sheets are only counted; the callback then runs as if the pages had been shown and closed.
  engine::Debug::Log("login bonus: " + std::to_string(sheets.size()) + " sheet(s), no login-bonus pages yet");
  if (callback) callback();
}
