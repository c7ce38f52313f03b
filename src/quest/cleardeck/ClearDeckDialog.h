#pragma once

#include <list>
#include <memory>
#include <vector>

#include "quest/cleardeck/ClearDeckBanner.h"
#include "quest/cleardeck/ClearDeckCache.h"
#include "ui/lists/cPoolingScroll.h"
#include "ui/pages/WindowCreatePage.h"

class CoroutineRunner;

// The list of other players' clear decks of one quest. Rows load their icons one row at a time.
class ClearDeckDialog : public engine::Cloneable<ClearDeckDialog, WindowCreatePage> {
 public:
  static constexpr const char* PrefabPath = "UI/Quest/ClearDeckDialog.prefab";

  // Loads one row's icons; a cancelled loader never starts and a running one finishes without
  // touching its row.
  class BannerLoader {
   public:
    enum class State : int { Waiting = 0, Running = 1, Finished = 2 };
    BannerLoader(engine::Ref<ClearDeckBanner> banner, std::shared_ptr<ClearDeckBannerNode> node,
                 engine::Ref<ClearDeckDialog> window);
    // A loader that can start itself.
    static std::shared_ptr<BannerLoader> Make(engine::Ref<ClearDeckBanner> banner, std::shared_ptr<ClearDeckBannerNode> node,
                                              engine::Ref<ClearDeckDialog> window);

    void StartAsync();
    void Cancel() { isCancel = true; }
    bool IsWaiting() const { return state == State::Waiting && !isCancel; }
    bool IsFinished() const { return state == State::Finished; }

    engine::Ref<ClearDeckBanner> banner;
    std::shared_ptr<ClearDeckInfo> info;
    engine::Ref<ClearDeckDialog> window;
    std::shared_ptr<ClearDeckBannerNode> node;
    bool isCancel = false;
    State state = State::Waiting;

   private:
    static engine::Routine Load(std::shared_ptr<BannerLoader> self);
    static void LoadIconAsync(const std::shared_ptr<PlayerData>& unit, std::function<void()> callback);
    std::shared_ptr<CoroutineRunner> m_task;
    std::weak_ptr<BannerLoader> m_self;
  };

  // Lets one loader run at a time, first in first out.
  class BannerLoaderQueue {
   public:
    void Enqueue(engine::Ref<ClearDeckBanner> banner, std::shared_ptr<ClearDeckBannerNode> node,
                 engine::Ref<ClearDeckDialog> window);
    void Clear();
    void Update();

    std::shared_ptr<BannerLoader> currentLoader;
    std::list<std::shared_ptr<BannerLoader>> queue;
  };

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
