#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/HttpClient.h"
#include "engine/time/DateTime.h"
#include "masterdata/tables/cTextTables.h"

// NewsTag is the master data's.

// One news entry.
class INewsData {
 public:
  virtual ~INewsData() = default;
  virtual const std::string& Id() const = 0;
  virtual engine::DateTime PostedDateTime() const = 0;
  virtual NewsTag Tag() const = 0;
  virtual const std::string& Title() const = 0;
  // The article body in the news markup.
  virtual const std::string& Message() const = 0;
};

class NewsData : public INewsData {
 public:
  NewsData(std::string id, engine::DateTime postedAt, NewsTag tag, std::string title, std::string message, int prw1,
           int prw2)
      : m_id(std::move(id)),
        m_postedAt(postedAt),
        m_tag(tag),
        m_title(std::move(title)),
        m_message(std::move(message)),
        Prw1(prw1),
        Prw2(prw2) {}
  const std::string& Id() const override { return m_id; }
  engine::DateTime PostedDateTime() const override { return m_postedAt; }
  NewsTag Tag() const override { return m_tag; }
  const std::string& Title() const override { return m_title; }
  const std::string& Message() const override { return m_message; }

 private:
  std::string m_id;
  engine::DateTime m_postedAt;
  NewsTag m_tag;
  std::string m_title;
  std::string m_message;

 public:
  int Prw1 = 0;
  int Prw2 = 0;
};

class INewsDataRepository {
 public:
  virtual ~INewsDataRepository() = default;
  virtual void UpdateAsync(std::function<void(INewsDataRepository&)> onComplete,
                           std::function<void(std::exception_ptr)> onError) = 0;
  virtual std::vector<std::shared_ptr<NewsData>> GetNewsDataList() const = 0;
};

// The news document on the asset host.
class WebNewsDataRepository : public INewsDataRepository, public std::enable_shared_from_this<WebNewsDataRepository> {
 public:
  static constexpr const char* NewsPath = "res/information/news/0/news.json";
  // The news document is small; a larger answer or a slow one is refused.
  static constexpr std::int64_t MaxNewsBytes = 1024 * 1024;
  static constexpr int TimeoutMilliseconds = 15000;

  explicit WebNewsDataRepository(std::string url) : Url(std::move(url)) {}
  // The document's address under the configured asset host.
  static std::string DefaultUrl();

  void UpdateAsync(std::function<void(INewsDataRepository&)> onComplete,
                   std::function<void(std::exception_ptr)> onError) override;
  std::vector<std::shared_ptr<NewsData>> GetNewsDataList() const override { return m_newsDataList; }

  // The entries of a news document, sorted; throws on a document that is not the expected JSON.
  static std::vector<std::shared_ptr<NewsData>> ReadDocument(const std::string& text);
  static void Sort(std::vector<std::shared_ptr<NewsData>>& list);

  const std::string Url;
  // The whole request's limit; a slow answer ends as a connection error.
  int TimeoutMs = TimeoutMilliseconds;

 private:
  std::vector<std::shared_ptr<NewsData>> m_newsDataList;
  engine::net::HttpRequestHandle m_request;
};

// Which news ids the player has been shown, for the home badge.
class NewsViewLog {
 public:
  static void SetLogNews(const std::vector<std::shared_ptr<INewsData>>& list);
  static bool IsAnyNotViewNews(const std::vector<std::shared_ptr<INewsData>>& list);
};
