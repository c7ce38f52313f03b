#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/SkeletonUIGraphic.h"
#include "engine/rx/Disposable.h"
#include "engine/tasks/Routine.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/resources/MemoryCachedResourceLoader.h"
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/screen/CanvasOrderController.h"
#include "foundation/widgets/toast/ToastObject.h"
#include "foundation/widgets/tween/ManyIconTweenController.h"
#include "foundation/widgets/tween/cTweener.h"
#include "masterdata/shop/RanchDataTable.h"
#include "ui/icons/cells/cIconBase.h"
#include "ui/pages/WindowCreatePage.h"
#include "ui/pages/WindowPageController.h"

class ItemIcon;

namespace pav::ui::ranch {

// The ranch page: gold and unit experience accrue per whole minute since the last collection,
// up to the term; collecting asks the server, flies the icons and shows what was granted.
class RanchView : public engine::Cloneable<RanchView, WindowCreatePage> {
 public:
  static constexpr const char* PrefabPath = "UI/Ranch/Ranch_View.prefab";
  using ParentType = WindowPageController::ParentType;

  struct RanchViewData {
    RanchViewData() = default;
    RanchViewData(int tier, int interval_min, int term_min, std::optional<engine::DateTime> start_time);
    // A copy of the tier's row of "ranch_reward_table.asset"; none (logged) when it lacks one.
    static std::optional<::RanchData> GetRanchData(int tier);

    int tier = 0;
    int interval_min = 0;
    int term_min = 0;
    std::optional<engine::DateTime> start_time;
    engine::TimeSpan RanchMaxTimeSpan;
    // A copy of the tier's row; none when the table lacks it.
    std::optional<::RanchData> RanchData;
  };

  // One reward icon with its amount and fade.
  class RanchViewIcon {
   public:
    explicit RanchViewIcon(engine::Ref<cIconBase> icon);
    ~RanchViewIcon();
    RanchViewIcon(const RanchViewIcon&) = delete;
    RanchViewIcon& operator=(const RanchViewIcon&) = delete;

    engine::Ref<cIconBase> Icon;
    engine::Ref<::ItemIcon> ItemIcon;
    int Num = 0;

    void PlayFadeOut(float duration);
    void ResetFade();
    void SkipFade();

   private:
    std::unique_ptr<cTweener> m_fadeTweener;
    engine::Ref<engine::CanvasGroup> m_canvasGroup;
  };

  // The sprites the flight takes from memory.
  struct DependencyAssets {
    std::shared_ptr<MemoryCachedResourceLoader> IconLoader = std::make_shared<MemoryCachedResourceLoader>();
    engine::Routine Load();
  };

  static int SortingOrderOver(int sortingOrder) { return sortingOrder < 1100 ? 1100 : sortingOrder + 50; }
  static std::shared_ptr<CoroutineRunner> Open(std::function<void(engine::Ref<RanchView>)> callback, int sortingOrder,
                                               ParentType parentType);

  // The page keeps the opening's sprite loader and disposes it with itself.
  void TakeIconLoader(std::shared_ptr<MemoryCachedResourceLoader> loader, ParentType parentType);
  void SetupCanvas(int sortingOrder);
  void Init();
  void Setup();
  void Setup(int tier, int interval_min, int term_min, std::optional<engine::DateTime> start_time);
  engine::TimeSpan ElapsedTime() const;
  bool IsLimitTime(engine::TimeSpan span) const;
  void UpdateUI(engine::TimeSpan timeSpan, bool force);
  void StartCount();
  void StopCount();
  bool IsCounting() const { return m_disposable != nullptr; }
  // Bound to the collect button.
  void OnReceiveButton();
  void StartReceive(engine::TimeSpan timeSpan);
  bool IsReceivedPossMaxOver() const;
  void PlayToast(const std::string& text);
  // Flies the icons of every amount that is not 0; the number of icons flown per entry.
  std::vector<int> PlayRewardEffects();

  engine::TimeSpan RanchMaxTimeSpan() const { return m_ranchViewData.RanchMaxTimeSpan; }
  std::optional<engine::DateTime> ReceiveTime() const { return m_ranchViewData.start_time; }
  const std::optional<::RanchData>& RanchData() const { return m_ranchViewData.RanchData; }
  const std::vector<std::pair<cIconKeysDataPtr, std::shared_ptr<RanchViewIcon>>>& RewardIcons() const {
    return m_rewardIcons;
  }
  const std::string& LastToast() const { return m_lastToast; }
  ParentType GetParentType() const { return m_parentType; }

  engine::Ref<CanvasOrderController> m_canvasOrderController;
  engine::Ref<engine::Text> m_rewardGoldText;
  engine::Ref<engine::Text> m_rewardExpText;
  engine::Ref<engine::Text> m_elapsedTimeText;
  engine::Ref<cIconBase> m_rewardIcon;
  engine::Ref<engine::Transform> m_rewardIconRoot;
  engine::Ref<ToastFastObject> m_fastToast;
  std::vector<engine::Ref<engine::SkeletonUIGraphic>> m_characterAnimations;
  engine::Ref<engine::Text> m_limitTimerInfoText;
  engine::Ref<engine::Text> m_rewardTimerInfoText;
  engine::Ref<ManyIconTweenController> m_iconTweenController;

 protected:
  void OnDestroy() override;

 private:
  void SetupRewardItems(engine::TimeSpan timeSpan, int gold, int exp);
  void SetupRewardItem(const cIconKeysDataPtr& iconKeyData, int counter);
  engine::Routine coReceiveRewards(engine::TimeSpan timeSpan);
  int Mapped(const std::string& name, int fallback) const;

  RanchViewData m_ranchViewData;
  std::vector<std::pair<cIconKeysDataPtr, std::shared_ptr<RanchViewIcon>>> m_rewardIcons;
  engine::TimeSpan m_lastUpdateTimeSpan = engine::TimeSpan::MinValue;
  std::shared_ptr<engine::rx::Disposable> m_disposable;
  std::shared_ptr<MemoryCachedResourceLoader> m_iconLoader;
  ParentType m_parentType = ParentType::None;
  std::string m_lastToast;
};

// Lets screen templates name the ranch page.
void RegisterRanchTemplateTypes();

}  // namespace pav::ui::ranch
