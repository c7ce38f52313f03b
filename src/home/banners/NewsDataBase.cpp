/*
 * Turns the cached news and banner tables into the lists that screens read, and tells which
 * banners are in term. UpdateSync does the work and throws when something is missing; UpdateAsync
 * runs it in place and reports through callbacks, and the repository hands itself to its caller on
 * success. The getters only read what the last successful update stored.
 */
#include "home/banners/NewsDataBase.h"

#include <stdexcept>

#include "engine/core/Debug.h"
#include "foundation/clock/ClientTime.h"
#include "foundation/core/cTargetPlatformExpand.h"
#include "masterdata/DataBaseManager.h"

using pav::database::DataBaseManager;

// The dates stay as text here. The id becomes text as well, and the date readers below turn it
// back into a number to name the row.
BannerData::BannerData(const cBannerData& row)
    : m_id(std::to_string(row.id)),
      m_imagePath(row.imagePath),
      m_location(row.location),
      m_transition(row.transition),
      m_option(row.option),
      m_targetPlatform(row.targetPlatform),
      startDate(row.startAt),
      endDate(row.endAt) {}

std::optional<engine::DateTime> BannerData::StartAt() const {
  // An empty text means no bound and is not handed to the date reader.
  return startDate.empty() ? std::nullopt : startAt.Read(startDate, {"banner_data", "startAt", std::stoi(m_id)});
}

std::optional<engine::DateTime> BannerData::EndAt() const {
  return endDate.empty() ? std::nullopt : endAt.Read(endDate, {"banner_data", "endAt", std::stoi(m_id)});
}

bool BannerData::IsInTerm() const {
  // An empty side is open; a period text that is not a date keeps the banner out.
  return cMasterDate::InTerm(startAt, startDate, endAt, endDate, {"banner_data", "term", std::stoi(m_id)});
}

void NewsDataBase::UpdateSync() {
  const engine::Ref<DataBaseManager> db = DataBaseManager::Instance();
  if (db == nullptr) throw std::runtime_error("news: no master-data manager");
  const auto news = db->LoadFromCache<cNewsDataTable>(DataBaseManager::FILE_NAME_NEWS);
  const auto banners = db->LoadFromCache<cBannerDataTable>(DataBaseManager::FILE_NAME_BANNER);
  if (news == nullptr) throw std::runtime_error("news: the table news_data.asset is not loaded");
  if (banners == nullptr) throw std::runtime_error("news: the table banner_data.asset is not loaded");
  // Both lists are built aside and moved in at the end, so a throw on the way leaves the old ones
  // in place.
  std::vector<NewsTableEntry> newsList;
  for (const cNewsData& row : news->table) {
    newsList.push_back(
        NewsTableEntry{std::to_string(row.id), ClientTime::Parse(row.date), row.tag, row.title, row.message, 0, 0});
  }
  // The cached table keeps only this edition's banners.
  auto& rows = const_cast<cBannerDataTable&>(*banners).table;
  std::erase_if(rows,
                [](const cBannerData& row) { return !cTargetPlatformExpand::IsTargetEnvironment(row.targetPlatform); });
  std::vector<BannerData> bannerList;
  for (const cBannerData& row : rows) bannerList.emplace_back(row);
  m_newsDataList = std::move(newsList);
  m_bannerDataList = std::move(bannerList);
}

// One of the two callbacks runs before this returns. onComplete is called outside the try block,
// so an exception it throws reaches the caller and not onError.
void NewsDataBase::UpdateAsync(std::function<void()> onComplete, std::function<void(std::exception_ptr)> onError) {
  try {
    UpdateSync();
  } catch (const std::exception& e) {
    engine::Debug::LogError(e.what());
    if (onError) onError(std::current_exception());
    return;
  }
  if (onComplete) onComplete();
}

// Checks the terms at each call, so a banner can come or go between two calls without an update.
std::vector<BannerData> NewsDataBase::GetTermBannerDataList() const {
  std::vector<BannerData> list;
  for (const BannerData& banner : m_bannerDataList) {
    if (banner.IsInTerm()) list.push_back(banner);
  }
  return list;
}

void AssetBannerDataRepository::UpdateAsync(std::function<void(IBannerDataRepository&)> onComplete,
                                            std::function<void(std::exception_ptr)> onError) {
  NewsDataBase::Instance()->UpdateAsync(
      [this, onComplete] {
        if (onComplete) onComplete(*this);
      },
      std::move(onError));
}
