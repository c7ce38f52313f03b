/*
 * Views for rows of mission and reward lists: a plain mission row, a foldable group row, a
 * dungeon-attack row and a received-reward entry. A mission row is given its button callbacks
 * through SetButtonAction and its data through Setup with a cMissionListNode, and it has members
 * to keep both between set-up and a button press. The group row takes node and callbacks in one
 * Setup call and has separate hooks for its head row and its folded rows. Icon presses on the
 * dungeon row end in the plain row's handler.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/lists/HierarchyScrollContentBase.h"
#include "ui/lists/ScrollContentBase.h"
#include "ui/widgets/missions/cMissionUIData.h"

// Forward declarations are enough here because the header only names these types inside Ref and
// shared_ptr; code that uses their members must include their headers.
class cIconBase;
class cIconKeysData;
class EffectiveComponent;

// One mission row: task, rewards, progress and its receive and jump buttons.
class cMissionListContent : public engine::Cloneable<cMissionListContent, ScrollContentBase<cMissionListNode>> {
 public:
  using ReceiveCallback = std::function<void(int missionId)>;
  using ChallengeCallback = std::function<void(std::shared_ptr<const cMissionData>)>;
  static constexpr const char* Comma = ",";

  // Set on the screen template; the progress texts, slider, buttons and icon placeholder may be absent.
  engine::Ref<engine::Text> m_MissionName;
  engine::Ref<engine::Text> m_Reward;
  engine::Ref<engine::Text> m_ProgressCount;
  engine::Ref<engine::Text> m_ProgressComplete;
  engine::Ref<engine::Slider> m_slider;
  engine::Ref<engine::GameObject> m_RecieveButton;
  engine::Ref<engine::GameObject> m_RecieveButtonDisabled;
  engine::Ref<engine::GameObject> m_ChallengeButton;
  engine::Ref<engine::GameObject> m_DisableCover;
  engine::Ref<engine::GameObject> m_Achieved;
  engine::Ref<cIconBase> m_IconBase;
  engine::Ref<engine::GameObject> m_IconObject;

  // Jump callback first, receive callback second. Both are taken by value and moved in, so a later
  // call replaces the whole pair, and passing an empty function clears that button's action.
  void SetButtonAction(ChallengeCallback challengeButtonCallback, ReceiveCallback reciveButtonCallback) {
    m_ChallengeButtonCallback = std::move(challengeButtonCallback);
    m_RecieveButtonCallback = std::move(reciveButtonCallback);
  }
  virtual void Setup(const std::shared_ptr<cMissionListNode>& node);
  virtual void DisableContent();
  virtual void SetupSlider(int progress, int maxValue);
  virtual void SetupStatus(MissionStatus status);
  virtual void SetupRewards();

  void OnChallengeButton();
  void OnReciveButton();
  // Static, so the handler depends on the icon key alone and not on a row. Long presses and the
  // dungeon row's icons forward here, so a change affects all of them.
  static void OnIconPress(const std::shared_ptr<cIconKeysData>& data);
  static void OnIconLongPress(const std::shared_ptr<cIconKeysData>& data) { OnIconPress(data); }

  // The reference points into this row, so it must not be kept longer than the row. Check that it
  // holds a value before reading it.
  const std::optional<cMissionUIData>& MissionData() const { return m_MissionData; }
  bool CreatedIconBase() const { return m_CreatedIconBase; }
  void OnCloned(const engine::CloneMap& map) override;

 protected:
  // The icon of a row's first reward: placeholder hidden, detail page on press and long press.
  void SetupRewardIcon(const cReward& reward);

  ReceiveCallback m_RecieveButtonCallback;
  ChallengeCallback m_ChallengeButtonCallback;
  // Optional because cMissionUIData has no default constructor: a row that has not been set up has
  // no mission to hold.
  std::optional<cMissionUIData> m_MissionData;
  bool m_CreatedIconBase = false;
};

// A group row: the head mission and, folded below it, the missions of the same tag.
class cMissionListHierarchyContent : public engine::Cloneable<cMissionListHierarchyContent, HierarchyScrollContentBase> {
 public:
  // A Setup declared here hides every Setup of the base class, so the using-declaration below is
  // needed to keep those callable on this type.
  void Setup(engine::Ref<cRecycleScroll> scroll, std::shared_ptr<cMissionListNode> node,
             cMissionListContent::ChallengeCallback challenge, cMissionListContent::ReceiveCallback receive);
  using HierarchyScrollContentBase::Setup;

 protected:
  // Content and node arrive as their base types, so mission data such as
  // cMissionListNode::MissionData is reachable only after a downcast.
  void ActMainSetup(engine::Ref<ScrollContentBase<>> content, const std::shared_ptr<cHierarchyScrollNode>& node) override;
  void ActChildSetup(engine::Ref<ScrollContentBase<>> content, const std::shared_ptr<cHierarchyScrollNode>& node) override;

 private:
  // Takes the same content and node as the two hooks above.
  void SetupRow(const engine::Ref<ScrollContentBase<>>& content, const std::shared_ptr<cHierarchyScrollNode>& node);

  cMissionListContent::ChallengeCallback m_challengeButtonCallback;
  cMissionListContent::ReceiveCallback m_reciveButtonCallback;
};

// The dungeon-attack page's mission row: heading and name from the split task text.
class cDungeonAttackMissionListContent
    : public engine::Cloneable<cDungeonAttackMissionListContent, ScrollContentBase<cMissionListNode>> {
 public:
  using DetailCallback = std::function<void(std::shared_ptr<const cMissionData>)>;
  static constexpr const char* Comma = ",";

  engine::Ref<engine::Text> m_Hierarchy;
  engine::Ref<engine::Text> m_MissionName;
  engine::Ref<engine::GameObject> m_DetailButton;
  engine::Ref<EffectiveComponent> m_TitleEffective;
  engine::Ref<engine::GameObject> m_Achieved;

  void SetButtonAction(DetailCallback detailButtonCallback) { m_DetailButtonCallback = std::move(detailButtonCallback); }
  void Setup(const std::shared_ptr<cMissionListNode>& node);
  void OnDetailButton();
  static void OnIconPress(const std::shared_ptr<cIconKeysData>& data) { cMissionListContent::OnIconPress(data); }
  static void OnIconLongPress(const std::shared_ptr<cIconKeysData>& data) { cMissionListContent::OnIconPress(data); }
  void OnCloned(const engine::CloneMap& map) override;

 private:
  DetailCallback m_DetailButtonCallback;
  // Empty until a mission is stored, as in the plain row.
  std::optional<cMissionUIData> m_MissionData;
};

// A received reward: its name and count.
class cRecivedRewardContent : public engine::Cloneable<cRecivedRewardContent> {
 public:
  engine::Ref<engine::Text> m_PresentName;
  engine::Ref<engine::Text> m_Count;

  void Setup(const std::shared_ptr<cIconKeysData>& iconData, int64_t count);
  // Each reference is passed through the clone map and stored back, so the clone works with its
  // mapped texts. A Ref member added to this class needs its own line here.
  void OnCloned(const engine::CloneMap& map) override {
    m_PresentName = map(m_PresentName);
    m_Count = map(m_Count);
  }
};
