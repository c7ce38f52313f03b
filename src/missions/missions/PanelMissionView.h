/*
 * Declares the window that shows a board of mission panels, a variant of it with its own image and
 * tracking hooks, and a page that plays an effect and then calls back. The static Open functions
 * start a coroutine and hand the finished view to a callback instead of returning it. Inside the
 * view, the panel data and the toggle icons are kept in maps under the same content id, and the
 * current selection is stored as such an id. Subclasses change behaviour by overriding the virtual
 * steps, some of which are empty in the base.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/time/TimeSpan.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/ui/Image.h"
#include "foundation/routines/CoroutineRunner.h"
#include "missions/missions/PanelMissionUIData.h"
#include "server/records/SyncData.h"
#include "ui/pages/WindowCreatePage.h"

// Forward declarations are enough here, because the header names these types only as Ref arguments
// and reference parameters.
class cPoolingScroll;
class cToggleButtonGroup;
class PanelMissionPrefs;
namespace engine {
class PlayableDirector;
class ScrollRect;
}  // namespace engine

// The window of one panel board: the panel strip, the selected panel's missions and timer, the
// unlock and completion effects, and receipts that collect a completed panel in one request.
class PanelMissionViewBase : public engine::Cloneable<PanelMissionViewBase, WindowCreatePage> {
 public:
  using Callback = std::function<void(engine::Ref<PanelMissionViewBase>)>;
  static constexpr const char* UnlockEffectPath = "Panel/Effect/Panel_Mission_Unlock.prefab";
  static constexpr const char* CompleteEffectPath = "Panel/Effect/Panel_Mission_Complete.prefab";
  static constexpr int RewardSortingOrder = 630;
  static constexpr int FriendsPageSortingOrder = 500;

  // Set on the screen template.
  engine::Ref<engine::ScrollRect> m_parentPanelGroupScroll;
  engine::Ref<cToggleButtonGroup> m_toggleButtonGroup;
  engine::Ref<PanelMissionToggleIcon> m_panelMissionContent;
  engine::Ref<cPoolingScroll> m_missionListScroll;
  engine::Ref<cMissionListContent> m_missionListContent;
  engine::Vector2 m_missionListIconSize{1.f, 1.f};
  engine::Ref<engine::Text> m_titleText;
  engine::Ref<engine::Text> m_contentText;
  engine::Ref<engine::Text> m_timerText;
  engine::Ref<engine::Button> m_allReceiveButton;

  static std::shared_ptr<CoroutineRunner> Open(const PanelMissionFrameData& panelMissionFrameData,
                                               const std::vector<pav::api::PeriodInfo>* periodInfo, Callback callback);
  // Takes the list by value and shares ownership of its entries, so the caller's own vector need
  // not outlive the opening.
  static std::shared_ptr<CoroutineRunner> Open(const PanelMissionFrameData& panelMissionFrameData,
                                               std::vector<std::shared_ptr<PanelData>> panelData, Callback callback);
  // The frame's template: "Panel/Frame/{0}" with its resource name.
  static std::string FramePath(const PanelMissionFrameData& frame);
  // Sends the preference document; complete runs once the server has it.
  static void UpdateAfterDisplayedPanel(const PanelMissionPrefs& prefs, std::function<void()> complete);

  // Does nothing in the base, like MissionClearTrackingService and CompleteSelect, so a board
  // without tracking or extra selection work needs no override.
  virtual void StartTrackingService() {}
  virtual void MissionClearTrackingService(int) {}
  virtual void Init();
  virtual void Setup(const std::vector<std::shared_ptr<PanelData>>& panelData);
  virtual void FirstSelect();
  virtual void InitToggleButtonGroup();
  virtual void InitMissionListContent();
  virtual void SetupPanelToggleButtons(const std::vector<std::shared_ptr<PanelMissionUIData>>& panelMissionUIDataList);
  virtual void UpdatePanel(int panelContentID);
  virtual void SelectPanel(int panelContentID);
  virtual void SetupMissionList(const PanelMissionUIData& missionUIData);
  virtual void SetupTimerText(engine::TimeSpan timeSpan);
  virtual void CompleteSelect(const PanelMissionUIData&) {}
  virtual void SetupAllReceiveButton(const PanelMissionUIData& panelUIdata);
  virtual void ReceivedMissionReward(int missionId);
  // A subclass that overrides just one of the two overloads hides the other for calls made through
  // the subclass type, unless it adds a using declaration.
  virtual void ReceivedMissionReward(const std::vector<int>& missionIds);
  virtual void StartComplete();
  virtual void TransitionMissionTarget(const std::shared_ptr<const cMissionData>& mission);

  // Stores a copy, so later changes to the caller's frame don't reach the view. Until this has
  // run, AnyAllPanelCompleteMission answers from a default frame.
  void SetupPanelFrameData(const PanelMissionFrameData& frame) { m_panelMissionFrameData = frame; }
  void SetupPanelUIData(const std::vector<std::shared_ptr<PanelData>>& panelData);
  void OnAllReceive();
  bool IsPanelAllComplete() const { return IsPanelAllComplete(PanelMissionsUIData()); }
  // Static and fed by its argument, so a list can be checked without a view; the overload above
  // passes in this view's own panels.
  static bool IsPanelAllComplete(const std::vector<std::shared_ptr<PanelMissionUIData>>& panels);

  // Builds a vector for each call, so adding or removing entries in the result leaves the view
  // unchanged.
  std::vector<std::shared_ptr<PanelMissionUIData>> PanelMissionsUIData() const;
  std::shared_ptr<PanelMissionUIData> CurrentPanel() const;
  engine::Ref<PanelMissionToggleIcon> CurrentPanelToggleIcon() const;
  // A comp_mission_id of 0 means the board has no mission for completing all panels: 0 gives
  // false, 1204 gives true.
  bool AnyAllPanelCompleteMission() const { return m_panelMissionFrameData.comp_mission_id != 0; }
  int CurrentSelectPanelId() const { return m_currentSelectPanelId; }
  bool IsReceiving() const { return m_receiving; }
  // Returns the live map, not a copy, so the reference follows later changes and is valid only
  // while the view exists.
  const std::map<int, engine::Ref<PanelMissionToggleIcon>>& PanelToggleIcons() const { return m_panelToggleIcons; }

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void ActStartOpenFunction() override;

 private:
  // Static with self as a Ref held by value, so the routine keeps its own handle across
  // suspensions instead of relying on a raw this pointer. ReceiveRoutine does the same and also
  // owns its id list.
  static engine::Routine UnlockEffect(engine::Ref<PanelMissionViewBase> self, int panelContentId);
  static engine::Routine ReceiveRoutine(engine::Ref<PanelMissionViewBase> self, std::vector<int> receivedIds,
                                        bool allAccepted);

  // Needed besides the maps because std::map iterates by ascending key: a board ordered 30, 10, 20
  // would come out of them as 10, 20, 30.
  std::vector<int> m_panelOrder;  // content ids in board order
  std::map<int, std::shared_ptr<PanelMissionUIData>> m_panelUIData;
  std::map<int, engine::Ref<PanelMissionToggleIcon>> m_panelToggleIcons;
  // Starts at 0, which stands for no selection yet.
  int m_currentSelectPanelId = 0;
  PanelMissionFrameData m_panelMissionFrameData;
  // Empty means no unlock is waiting, so no id value has to be reserved for that.
  std::optional<int> m_pendingUnlock;
  bool m_receiving = false;
};

// The start-dash board: an information image per panel and two analytics events.
class PanelMissionViewStartDash : public engine::Cloneable<PanelMissionViewStartDash, PanelMissionViewBase> {
 public:
  // With 3 in place of {0} the path reads "Panel/InfoImage/info_image_3.png".
  static constexpr const char* InfoImagePathFormat = "Panel/InfoImage/info_image_{0}.png";
  engine::Ref<engine::Image> m_infoImage;

  void StartTrackingService() override;
  void MissionClearTrackingService(int panelIndex) override;
  void CompleteSelect(const PanelMissionUIData& panel) override;
  // An override replaces the base version, so the base is called explicitly for the inherited
  // references; only the one added here is mapped afterwards.
  void OnCloned(const engine::CloneMap& map) override {
    PanelMissionViewBase::OnCloned(map);
    m_infoImage = map(m_infoImage);
  }
};

// The unlock and completion effect: plays on the "DelegateCanvas" above the screen and goes.
class HomeWindowPageBeginnerCompleteEffect
    : public engine::Cloneable<HomeWindowPageBeginnerCompleteEffect, WindowCreatePage> {
 public:
  static constexpr const char* DelegateCanvasName = "DelegateCanvas";
  // Larger than both sorting orders declared in PanelMissionViewBase, 630 and 500.
  static constexpr int DelegateCanvasOrder = 1300;

  engine::Ref<engine::Image> m_completeImage;
  std::string m_fullCompleteSprite;
  engine::Ref<engine::PlayableDirector> m_animationAsset;

  void Setup(bool isFullComplete, std::function<void()> callback);
  bool IsFullComplete() const { return m_isFullComplete; }
  // Swaps the two object references for the clone's counterparts. The sprite name is a plain
  // string and needs no mapping.
  void OnCloned(const engine::CloneMap& map) override {
    m_completeImage = map(m_completeImage);
    m_animationAsset = map(m_animationAsset);
  }

 private:
  // Takes the callback by value, so it stays alive in the routine until the effect is done.
  static engine::Routine Play(engine::Ref<HomeWindowPageBeginnerCompleteEffect> self, std::function<void()> callback);
  bool m_isFullComplete = false;
};

void RegisterPanelMissionTemplateTypes();
