#include "masterdata/tables/cTextTables.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/platform/Browser.h"
#include "foundation/clock/ClientTime.h"
#include "engine/json/RecordDefine.h"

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
  if (startAt.IsBroken()) return false;
  if (!start) return true;
  return ClientTime::IsInRange(start, std::nullopt);
}

eMessage cTutorialMessageData::MessageType() const {
  if (m_messageType) return *m_messageType;
  const auto parsed = MessageKeyFromName(msg_key);
  if (!parsed) engine::Debug::LogError("メッセージ定義が存在しません eMessage." + msg_key);
  m_messageType = parsed.value_or(eMessage::NONE);
  return *m_messageType;
}

void cResourceChangePath::CollectDefineArtifacts(std::vector<cChangePathData> items) {
  std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
  table = std::move(items);
}

ENGINE_JSON_DEFINE(cBannerData)
ENGINE_JSON_DEFINE(cNewsData)
ENGINE_JSON_DEFINE(cAnnounceImageData)
ENGINE_JSON_DEFINE(cMovieLinkData)
ENGINE_JSON_DEFINE(cGalleryData)
ENGINE_JSON_DEFINE(cPictureBookData)
ENGINE_JSON_DEFINE(cHeaderMessageData)
ENGINE_JSON_DEFINE(cRectData)
ENGINE_JSON_DEFINE(cTutorialMessageData)
ENGINE_JSON_DEFINE(cHelpWindowData)
ENGINE_JSON_DEFINE(cHelpWindowDataTable)
ENGINE_JSON_DEFINE(cDescriptionData)
ENGINE_JSON_DEFINE(cDescriptionDataTable)
ENGINE_JSON_DEFINE(DetailTextData)
ENGINE_JSON_DEFINE(DetailTextDataTable)
ENGINE_JSON_DEFINE(cChangePathData)
ENGINE_JSON_DEFINE(cResourceChangePath)
