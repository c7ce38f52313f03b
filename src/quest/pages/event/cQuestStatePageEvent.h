#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Transform.h"
#include "masterdata/event/cEventDataTable.h"
#include "quest/pages/event/cQuestStateEventStrategy.h"
#include "quest/state/cQuestStatePageBase.h"

class EventBackBase;
class WindowStateManager;

// The quest page of one event: a content template with the quest list, the event's own back
// screen and a strategy per event kind, put together while the loading cover shows.
class cQuestStatePageEvent : public engine::Cloneable<cQuestStatePageEvent, cQuestStatePageBase> {
 public:
  bool ActBackButton() override;
  std::string QuestDetailPrefabName() const override { return questDetailPrefabName; }
  // Runs the set-up even while the page waits inactive to be opened.
  void Setup(int chapterId, int questId, engine::Ref<cHeader> header) override;
  std::optional<engine::Routine> SetupAsync(int chapterId, int questId, engine::Ref<cHeader> header) override;
  void SetupStateManager(const std::shared_ptr<WindowStateManager>& stateManager) override { StateManager = stateManager; }
  eQuestStateType GetQuestStateOnBackAction() override { return questStateOnBackAction; }
  void SetTag(const std::string& tag) override { m_tag = tag; }
  engine::Ref<cQuestContent> GetQuestScrollCustomContent(const QuestData& data) override;

  // The event of the tag, else of the chapter, else the welcome event; none without rows.
  const cEventData* GetEventData(int chapterId) const;
  static engine::Routine Load(engine::Ref<cQuestStatePageEvent> self, cEventData data, int questId,
                              std::string contentPrefabName);
  // Reads the event's quests again; an unchanged list leaves the list view alone.
  void RefreshQuestList();
  // Replaces the exchangeable background picture with a copy of the object.
  void SetBgObj(engine::Ref<engine::GameObject> object);
  void AfterTutorialAction();
  void AfterTutorialBrowsing(const std::string& key, const std::string& helpId);

  // The path of an event's back template; empty (logged) for a resource id that is not plain.
  static std::string EventBackPath(const std::string& resourceId);

  const std::optional<cEventData>& EventData() const { return eventData; }
  cQuestStateEventStrategy* Strategy() const { return strategy.get(); }
  const engine::Ref<EventBackBase>& EventBack() const { return eventBack; }
  const std::shared_ptr<QuestViewController::AddInfo>& PlacementData() const { return placementData; }

  std::string m_tag;
  engine::Ref<engine::Transform> m_main;
  engine::Ref<engine::Transform> m_right;
  engine::Ref<engine::Transform> m_bgObject;
  std::shared_ptr<WindowStateManager> StateManager;

 protected:
  void OnCloned(const engine::CloneMap& map) override;
  void OnDestroy() override;

 private:
  static engine::Routine SetupRoutine(engine::Ref<cQuestStatePageEvent> self, int chapterId, int questId);
  // The page is there and not closing: a load that ends later may still touch it.
  static bool IsAlive(const engine::Ref<cQuestStatePageEvent>& self) { return self != nullptr && !self->IsClosing(); }

  eQuestStateType questStateOnBackAction = eQuestStateType::Entrance;
  std::shared_ptr<cQuestStateEventStrategy> strategy;
  std::optional<cEventData> eventData;
  engine::Ref<EventBackBase> eventBack;
  std::shared_ptr<QuestViewController::AddInfo> placementData;
  std::string questDetailPrefabName = "UI/Quest/QuestDetail.prefab";
};
