/*
 * Answers what the text rows cannot decide inline: whether a link may go to the browser, whether a
 * picture-book entry has started by the game clock, and which message a tutorial key names.
 */
#include "masterdata/tables/cTextTables.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/platform/Browser.h"
#include "foundation/clock/ClientTime.h"

bool cBannerData::OpenLink() const {
  if (transition != TransitionCategory::OpenUrl || option.empty()) return false;
  return engine::platform::Browser::OpenUrl(option);
}

bool cMovieLinkData::OpenLink() const {
  if (url.empty()) return false;
  return engine::platform::Browser::OpenUrl(url);
}

bool cPictureBookData::IsInTerm() const {
  const auto start = StartAt();
  // StartAt() has to run before this, since its Read sets the flag; a broken date also reads as
  // none and would otherwise pass as "always" below.
  if (startAt.IsBroken()) return false;
  if (!start) return true;
  return ClientTime::IsInRange(start, std::nullopt);
}

eMessage cTutorialMessageData::MessageType() const {
  if (m_messageType) return *m_messageType;
  const auto parsed = MessageKeyFromName(msg_key);
  if (!parsed) engine::Debug::LogError("メッセージ定義が存在しません eMessage." + msg_key);
  // NONE is cached too, so an unknown key is looked up and logged once per row.
  m_messageType = parsed.value_or(eMessage::NONE);
  return *m_messageType;
}

void cResourceChangePath::CollectDefineArtifacts(std::vector<cChangePathData> items) {
  std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
  table = std::move(items);
}
