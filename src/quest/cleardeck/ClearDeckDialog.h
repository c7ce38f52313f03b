#pragma once

#include <list>
#include <memory>
#include <vector>

#include "quest/cleardeck/ClearDeckBanner.h"
#include "quest/cleardeck/ClearDeckCache.h"
#include "ui/lists/RowIconLoader.h"
#include "ui/lists/cPoolingScroll.h"
#include "ui/pages/WindowCreatePage.h"

class CoroutineRunner;

// The list of other players' clear decks of one quest. Rows load their icons one row at a time.
class ClearDeckDialog : public engine::Cloneable<ClearDeckDialog, WindowCreatePage> {
 public:
  static constexpr const char* PrefabPath = "UI/Quest/ClearDeckDialog.prefab";

  // Rows load their team's icons one row at a time.
  using BannerLoader = RowIconLoader<ClearDeckBanner, ClearDeckBannerNode, ClearDeckDialog, false>;
  using BannerLoaderQueue = RowIconLoaderQueue<BannerLoader>;

  engine::Ref<ClearDeckBanner> m_contentOrigin;
  engine::Ref<cPoolingScroll> m_scroll;
  std::vector<std::shared_ptr<ClearDeckBannerNode>> m_scrollNodes;
  std::shared_ptr<BannerLoaderQueue> m_battleLoaderQueue;
  int m_questId = 0;

  // From the quest detail window: the cache's logs for the quest, then the dialog over a panel back.
  static void Open(int questId, ClearDeckCache& cache);
  void Setup(const ClearDeckCache::Logs& teamLogs, int questId);
  void SetupContent();
  // The Deck state with the row's team to copy; back leads to the quest's detail.
  void ChangeDeckState(std::shared_ptr<ClearDeckInfo> info);
  const std::vector<engine::Ref<ClearDeckBanner>>& Rows() const { return m_rows; }

 protected:
  void Update() override;
  void ActFinishCloseFunction() override;

 private:
  std::vector<engine::Ref<ClearDeckBanner>> m_rows;
};
