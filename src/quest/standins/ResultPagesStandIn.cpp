/*
 * Turns each result page into a log line followed by the page's end action. The four methods
 * differ only in the label they pass to Shown, and the popup message is ignored.
 */
#include "quest/standins/ResultPagesStandIn.h"

#include "engine/core/Debug.h"

namespace {

// The next step runs before this returns, so a chain of pages unfolds inside nested calls. The
// data must not be null; a missing response is logged as quest 0.
void Shown(const std::string& page, const std::shared_ptr<cResultData>& data, std::function<void()>& next) {
  engine::Debug::Log("result: " + page + " page (" + cResultPagePrefabDataExpand::GetPrefabPath(data->CallType) +
                     ") is a stand-in; quest " + std::to_string(data->Res != nullptr ? data->Res->quest_id : 0));
  if (next) next();
}

}  // namespace

void ResultPagesStandIn::ShowVictory(const std::shared_ptr<cResultData>& data, std::function<void()> finish) {
  Shown("victory", data, finish);
}

void ResultPagesStandIn::ShowTargetCount(const std::shared_ptr<cResultData>& data, PopupMessage,
                                         std::function<void()> finish) {
  Shown("kill-count", data, finish);
}

void ResultPagesStandIn::ShowSummary(const std::shared_ptr<cResultData>& data, PopupMessage, std::function<void()> close) {
  Shown("summary", data, close);
}

void ResultPagesStandIn::ShowDefeat(const std::shared_ptr<cResultData>& data, PopupMessage, std::function<void()> finish) {
  Shown("defeat", data, finish);
}
