/*
 * Separates what is listed from what is drawn: nodes carry each quest and its selected flag, while
 * rows are reused for whichever nodes are in view. The host calls Setup, then SetData; the scroll
 * drives the rows from there, and a tap comes back through OnQuestStart to the host's action. A
 * quest without a row therefore still keeps its selection.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"
#include "quest/state/cQuestContent.h"
#include "quest/state/cQuestContentData.h"
#include "ui/lists/cRecycleScroll.h"

// The virtualised list of quests of a quest page: one row object per visible slot, rows pooled
// by class, a selection flag per quest and stepping between neighbouring quests with wrap-around.
// The host orders the quests and picks each quest's row template.
class QuestViewController : public engine::Cloneable<QuestViewController> {
 public:
  class AddInfo {
   public:
    // Without a value, SetData keeps the current quests and replaces only the action; the default,
    // an empty vector, clears the list.
    std::optional<std::vector<QuestData>> QuestDataArray = std::vector<QuestData>{};
    std::function<void(const std::shared_ptr<cQuestContentData>&)> QuestStartAction;
  };
  using ContentOriginGetter = std::function<engine::Ref<cQuestContent>(const QuestData&)>;

  void Setup(ContentOriginGetter contentOriginGetter);
  void SetData(std::shared_ptr<AddInfo> data);
  void Select(const QuestData& selectQuest);
  void AllUnSelect();
  std::optional<QuestData> FirstSelect();
  void SetAllUnlockedSelected();
  std::optional<QuestData> GetSelectedData() const;
  engine::Ref<cQuestContent> FindQuestContent(const QuestData& selectQuest) const;
  bool CanShift() const { return m_questData.size() > 1; }
  std::optional<QuestData> GetShiftData(const QuestData& currentData, int shift);

  void UpdateNodeList(bool show, const IRecycleScrollNodePtr& node, engine::Vector2 postion, int index);
  void CompleteUpdateNode(int index);
  void OnQuestStart(const std::shared_ptr<cQuestContentData>& data);

  const std::vector<std::shared_ptr<cQuestContentData>>& Nodes() const { return m_questData; }
  const std::vector<engine::Ref<cQuestContent>>& Rows() const { return m_contents; }

  engine::Ref<cRecycleScroll> m_scroll;
  engine::Ref<cQuestContent> m_scrollContentOrigin;
  // Governs taps only; the selection methods work either way.
  bool m_SelectUpdate = true;

 private:
  engine::Ref<cQuestContent> OriginOf(const QuestData& quest) const;
  engine::Ref<cQuestContent> CreateRow(const engine::Ref<cQuestContent>& origin,
                                       const std::shared_ptr<cQuestContentData>& node, engine::Vector3 position);
  void RefreshRows();
  void BindScroll();

  std::shared_ptr<AddInfo> m_nowPlacementData;
  // In the host's order, which is also the order of stepping. Rows share these nodes and see flag
  // changes.
  std::vector<std::shared_ptr<cQuestContentData>> m_questData;
  // Indexed by slot; entries may be null or hidden.
  std::vector<engine::Ref<cQuestContent>> m_contents;
  bool m_iconCreated = false;
  ContentOriginGetter m_contentOriginGetter;
  // Hidden rows that belong to no slot, keyed by their actual class.
  std::map<std::type_index, std::vector<engine::Ref<cQuestContent>>> m_contentCacheDict;
};
