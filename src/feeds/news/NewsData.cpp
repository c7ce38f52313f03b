/*
 * Fetches the news document, turns it into sorted entries, and remembers which news ids have been
 * shown. UpdateAsync checks the address, sends the request and passes the answer to ReadDocument,
 * which validates each entry and calls Sort; the result replaces the repository's list before
 * onComplete runs. NewsViewLog is separate from the fetch and keeps its ids in the save data as
 * one comma-led text.
 */
#include "feeds/news/NewsData.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/json/Record.h"
#include "engine/runtime/EngineRuntime.h"
#include "feeds/news/WebPicture.h"
#include "foundation/clock/ClientTime.h"
#include "foundation/core/cConstData.h"
#include "foundation/save/cSaveUtl.h"

namespace {

// The member names double as the JSON keys, so renaming one changes what is read. A key missing
// from the document leaves the default given here.
struct News {
  std::string id;
  int prw1 = 0;
  int prw2 = 0;
  std::string postedAt;
  int tag = 0;
  std::string title;
  std::string message;
};

struct NewsList {
  std::vector<News> newsList;
};

ENGINE_JSON_FIELDS(News, id, prw1, prw2, postedAt, tag, title, message)
ENGINE_JSON_FIELDS(NewsList, newsList)

}  // namespace

std::string WebNewsDataRepository::DefaultUrl() {
  const std::string base = cConstData::GetABPath();
  // With no configured base the result is empty rather than a bare relative path.
  return base.empty() ? std::string() : base + NewsPath;
}

void WebNewsDataRepository::Sort(std::vector<std::shared_ptr<NewsData>>& list) {
  // All four keys sort in descending order, and a later key counts only when the earlier ones are
  // equal. Ids compare as text, so "9" comes before "10". The stable sort keeps document order for
  // entries equal in all four.
  std::stable_sort(list.begin(), list.end(), [](const std::shared_ptr<NewsData>& a, const std::shared_ptr<NewsData>& b) {
    if (a->Prw1 != b->Prw1) return a->Prw1 > b->Prw1;
    if (a->PostedDateTime() != b->PostedDateTime()) return a->PostedDateTime() > b->PostedDateTime();
    if (a->Prw2 != b->Prw2) return a->Prw2 > b->Prw2;
    return a->Id() > b->Id();
  });
}

std::vector<std::shared_ptr<NewsData>> WebNewsDataRepository::ReadDocument(const std::string& text) {
  std::vector<std::string> errors;
  const std::optional<NewsList> doc = engine::json::FromText<NewsList>(text, &errors);
  // Only the first parse error goes into the message.
  if (!doc) throw std::runtime_error("the news document is not JSON: " + (errors.empty() ? std::string() : errors.front()));
  std::vector<std::shared_ptr<NewsData>> list;
  for (const News& news : doc->newsList) {
    // The designated zone is honoured; the time is kept on the game clock.
    const std::optional<engine::DateTime> posted = ClientTime::Parse(news.postedAt);
    // One entry with an unreadable time rejects the whole document, so callers never get a partial
    // list.
    if (!posted) throw std::runtime_error("news " + news.id + " has no posted time");
    // The range is checked before the cast, so an unknown number such as 99 becomes None instead
    // of an enum value without a name.
    const NewsTag tag =
        news.tag >= 0 && news.tag <= static_cast<int>(NewsTag::Etc) ? static_cast<NewsTag>(news.tag) : NewsTag::None;
    list.push_back(std::make_shared<NewsData>(news.id, *posted, tag, news.title, news.message, news.prw1, news.prw2));
  }
  Sort(list);
  return list;
}

void WebNewsDataRepository::UpdateAsync(std::function<void(INewsDataRepository&)> onComplete,
                                        std::function<void(std::exception_ptr)> onError) {
  // Old entries go before anything can fail, so after an error the list is empty and not stale.
  m_newsDataList.clear();
  // Captures copies instead of the repository, so it can still report after the repository has
  // been destroyed.
  auto fail = [url = Url, onError](const std::string& message) {
    engine::Debug::LogError("Failed to get news. " + message);
    if (onError) onError(std::make_exception_ptr(std::runtime_error(message)));
  };
  if (!feeds::IsAssetHostUrl(Url)) {
    // This failure is reported before UpdateAsync returns, so onError must be ready to run at
    // once.
    fail("the news address is not on the asset host");
    return;
  }
  engine::net::HttpRequest request;
  request.url = Url;
  // Never without a time-out: a stalled answer must not leave the cover up.
  request.timeout = std::chrono::milliseconds(TimeoutMs > 0 ? TimeoutMs : TimeoutMilliseconds);
  request.maxBodyBytes = MaxNewsBytes;
  // The repository must be owned by a shared pointer; otherwise this stays empty and a good answer
  // is dropped. Being weak, it does not keep the repository alive during the request.
  std::weak_ptr<WebNewsDataRepository> weak = weak_from_this();
  m_request = engine::EngineRuntime::Http().Send(
      std::move(request), [weak, onComplete, fail, url = Url](const engine::net::HttpResult& result) {
        // An HTTP error is a failure even when the transfer worked. Without an error text, a 404
        // is reported as "status 404".
        if (result.Failed() || result.status >= 400) {
          const std::string error = result.error.empty() ? "status " + std::to_string(result.status) : result.error;
          engine::Debug::LogError("Faild to get news from " + url + ". " + error);
          fail(error);
          return;
        }
        const auto self = weak.lock();
        // A good answer for a vanished repository ends here without calling either callback.
        if (self == nullptr) return;
        try {
          self->m_newsDataList = ReadDocument(result.BodyText());
        } catch (const std::exception& e) {
          self->m_newsDataList.clear();
          fail(e.what());
          return;
        }
        if (onComplete) onComplete(*self);
      });
}

void NewsViewLog::SetLogNews(const std::vector<std::shared_ptr<INewsData>>& list) {
  // The saved text is replaced, not extended: ids "7" and "123" give ",7,123", and an empty list
  // clears the record.
  std::string text;
  for (const auto& news : list) {
    if (news == nullptr) continue;
    text += ",";
    text += news->Id();
  }
  cSaveUtl::Save(text, cSaveUtl::SaveKind::ViewInfoIds);
}

bool NewsViewLog::IsAnyNotViewNews(const std::vector<std::shared_ptr<INewsData>>& list) {
  const std::string stored = cSaveUtl::Load<std::string>(cSaveUtl::SaveKind::ViewInfoIds, std::string());
  std::vector<std::string> parts;
  std::size_t start = 0;
  // Splits at each comma and keeps empty pieces, so ",7,123" gives "", "7" and "123". The last
  // piece has no comma after it and ends the loop.
  while (true) {
    const std::size_t comma = stored.find(',', start);
    parts.push_back(stored.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  for (const auto& news : list) {
    if (news == nullptr) continue;
    // Whole ids are compared, so a stored "123" does not make "12" count as seen. One unseen entry
    // is enough for true.
    if (std::find(parts.begin(), parts.end(), news->Id()) == parts.end()) return true;
  }
  return false;
}
