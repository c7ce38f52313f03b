#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/time/DateTime.h"
#include "foundation/core/Singleton.h"
#include "masterdata/tables/cMasterDate.h"
#include "masterdata/tables/cTextTables.h"

// One news entry of the master-data news table.
struct NewsTableEntry {
  std::string id;
  std::optional<engine::DateTime> date;
  NewsTag tag = NewsTag::None;
  std::string title;
  std::string message;
  int priority = 0;
  int subPriority = 0;
};

// A banner shown on a screen.
class IBannerData {
 public:
  virtual ~IBannerData() = default;
  virtual const std::string& Id() const = 0;
  virtual const std::string& ImagePath() const = 0;
  virtual BannerLocation Location() const = 0;
  virtual TransitionCategory Transition() const = 0;
  virtual const std::string& Option() const = 0;
  virtual bool IsInTerm() const = 0;
};

// One banner row of this edition, with its period parsed once.
class BannerData : public IBannerData {
 public:
  explicit BannerData(const cBannerData& row);

  const std::string& Id() const override { return m_id; }
  const std::string& ImagePath() const override { return m_imagePath; }
  BannerLocation Location() const override { return m_location; }
  TransitionCategory Transition() const override { return m_transition; }
  const std::string& Option() const override { return m_option; }
  TargetPlatform GetTargetPlatform() const { return m_targetPlatform; }
  std::optional<engine::DateTime> StartAt() const;
  std::optional<engine::DateTime> EndAt() const;
  bool HasTerm() const { return StartAt().has_value() || EndAt().has_value(); }
  // Always without a term; else from the start (inclusive) to the end (exclusive).
  bool IsInTerm() const override;

 private:
  std::string m_id;
  std::string m_imagePath;
  BannerLocation m_location = BannerLocation::None;
  TransitionCategory m_transition = TransitionCategory::None;
  std::string m_option;
  TargetPlatform m_targetPlatform = TargetPlatform::All;
  std::string startDate;
  std::string endDate;
  cMasterDate startAt;
  cMasterDate endAt;
};

// The master-data news and the banners of this edition.
class NewsDataBase : public Singleton<NewsDataBase> {
 public:
  // Reads both tables from the master-data cache; throws when one is missing, keeping the lists.
  void UpdateSync();
  void UpdateAsync(std::function<void()> onComplete, std::function<void(std::exception_ptr)> onError);
  const std::vector<NewsTableEntry>& GetNewsDataList() const { return m_newsDataList; }
  const std::vector<BannerData>& GetBannerDataList() const { return m_bannerDataList; }
  std::vector<BannerData> GetTermBannerDataList() const;

 protected:
  void ActClear() override {
    m_newsDataList.clear();
    m_bannerDataList.clear();
  }

 private:
  std::vector<NewsTableEntry> m_newsDataList;
  std::vector<BannerData> m_bannerDataList;
};

class IBannerDataRepository {
 public:
  virtual ~IBannerDataRepository() = default;
  virtual void UpdateAsync(std::function<void(IBannerDataRepository&)> onComplete,
                           std::function<void(std::exception_ptr)> onError) = 0;
  virtual std::vector<BannerData> GetTermBannerDataList() = 0;
};

// The banners of the master data, through NewsDataBase.
class AssetBannerDataRepository : public IBannerDataRepository {
 public:
  void UpdateAsync(std::function<void(IBannerDataRepository&)> onComplete,
                   std::function<void(std::exception_ptr)> onError) override;
  std::vector<BannerData> GetTermBannerDataList() override { return NewsDataBase::Instance()->GetTermBannerDataList(); }
};
