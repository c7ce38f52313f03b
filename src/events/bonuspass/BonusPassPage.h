#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "account/states/events/BonusPassData.h"
#include "engine/tasks/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/routines/CoroutineRunner.h"
#include "server/records/client/ItemRecords.h"
#include "ui/pages/WindowCreatePage.h"
#include "ui/scroll/ExpandButton.h"

class CanvasOrderController;
class ManualEffectiveComponent;
class StandingPicture;
class cIconBase;
class cIconKeysData;
class cShopPriceView;
namespace engine {
class ScrollRect;
}

// One reward of a track cell: the icon, its count and the locked, achieved and received marks.
class BonusPassRewardIconView : public engine::Cloneable<BonusPassRewardIconView> {
 public:
  engine::Ref<cIconBase> m_icon;
  engine::Ref<engine::Text> m_numText;
  engine::Ref<engine::GameObject> m_lockedObject;
  engine::Ref<engine::GameObject> m_achievedObject;
  engine::Ref<engine::GameObject> m_receivedObject;

  void Setup(const cReward& reward, bool locked, bool achieved, bool received);
  void UpdateView(bool locked, bool achieved, bool received);
  void OnIconClick(const std::shared_ptr<cIconKeysData>& icon);

  void OnCloned(const engine::CloneMap& map) override;
};

// The rewards of one track at one tier.
class BonusPassTrackTierView : public engine::Cloneable<BonusPassTrackTierView> {
 public:
  std::vector<engine::Ref<engine::GameObject>> m_icons;
  engine::Ref<ManualEffectiveComponent> m_effectiveComponent;
  int Tier = 0;
  int Track = 0;

  void Setup(BonusPassData& data, int tier, int track);
  void UpdateView(BonusPassData& data);
  const std::vector<engine::Ref<BonusPassRewardIconView>>& IconViews() const { return m_iconViews; }

  void OnCloned(const engine::CloneMap& map) override;

 private:
  std::vector<engine::Ref<BonusPassRewardIconView>> m_iconViews;
};

// One tier row: the points it needs and a cell per track (track 1 first).
class BonusPassTierView : public engine::Cloneable<BonusPassTierView> {
 public:
  engine::Ref<engine::Text> m_conditionValueText;
  std::vector<engine::Ref<BonusPassTrackTierView>> m_tracks;
  engine::Ref<ManualEffectiveComponent> m_effectiveComponent;
  int Tier = 0;

  void Setup(BonusPassData& data, int tier);
  void UpdateView(BonusPassData& data);

  void OnCloned(const engine::CloneMap& map) override;
};

// Buys a locked track; shown active only while the track is locked.
class BonusPassTrackPurchaseButton : public engine::Cloneable<BonusPassTrackPurchaseButton> {
 public:
  int m_track = 2;
  engine::Ref<ExpandComponent::ExpandButton> m_button;
  engine::Ref<cShopPriceView> m_priceView;
  engine::Ref<ManualEffectiveComponent> m_effectiveComponent;

  void Setup(BonusPassData& data, std::function<void(int)> onClick);
  void UpdateView(BonusPassData& data);
  void OnClick();

  void OnCloned(const engine::CloneMap& map) override;

 private:
  std::function<void(int)> m_onClickAction;
};

// The page of one bonus pass: points, the tier rows of both tracks, the purchase of track 2 and
// the receipt of every achieved reward in one request.
class BonusPassPage : public engine::Cloneable<BonusPassPage, WindowCreatePage> {
 public:
  static constexpr const char* PagePathFormat = "BonusPass/Layout/Layout_{0}/BonusPassPage.prefab";
  static constexpr const char* SegmentPathFormat = "BonusPass/Segment/BonusPassSegment_{0}.prefab";
  static constexpr const char* SubWindowPathFormat = "BonusPass/Image/{0}.png";

  engine::Ref<CanvasOrderController> m_orderController;
  engine::Ref<StandingPicture> m_standingPicture;
  int m_standingPictureOrderOffset = -1;
  engine::Ref<engine::ScrollRect> m_scrollRect;
  engine::Ref<ExpandComponent::ExpandButton> m_receiveButton;
  std::vector<engine::Ref<BonusPassTrackPurchaseButton>> m_trackPurchaseButtons;
  engine::Ref<BonusPassTierView> m_tierOrigin;
  engine::Ref<engine::Image> m_subWindowImage;
  engine::Ref<engine::Text> m_currentPointText;
  engine::Ref<engine::Text> m_maxPointText;

  // Loads the progress and every template, then opens the page.
  static std::shared_ptr<CoroutineRunner> Open(int passId, int orderInLayer);
  static engine::Routine OpenAsync(int passId, int orderInLayer);

  void Setup(std::shared_ptr<BonusPassData> data, int orderInLayer);
  void UpdateView();
  void OnReceiveButton() { ReceiveAll(); }
  void ReceiveAll();
  void OpenReceivePopup(const std::vector<ServerData::ItemData>& items);
  void OnPurchaseButton(int track);
  void OnUnlock(int track);
  // Brings the first tier not yet achieved into view.
  void ScrollToProgress();
  int SortingOrder() const;

  BonusPassData* Data() const { return m_data.get(); }
  const std::vector<engine::Ref<BonusPassTierView>>& TierViews() const { return m_tierViews; }

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void ActStartOpenFunction() override;
  void ActStartCloseFunction() override;

 private:
  std::shared_ptr<BonusPassData> m_data;
  std::vector<engine::Ref<BonusPassTierView>> m_tierViews;
  int m_nowHeaderType = 0;
  bool m_headerHooked = false;
  bool m_atHome = false;
};

void RegisterBonusPassTemplateTypes();
