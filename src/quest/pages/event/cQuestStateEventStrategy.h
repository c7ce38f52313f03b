#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/tasks/Routine.h"
#include "foundation/resources/MemoryCachedResourceLoader.h"
#include "masterdata/event/cEventDataTable.h"
#include "masterdata/quest/QuestData.h"

class cQuestContent;

// What differs between event kinds on the event page: extra assets, the row template of the
// quest list and the quest selected first.
class cQuestStateEventStrategy {
 public:
  cQuestStateEventStrategy() : m_resourceLoader(std::make_shared<MemoryCachedResourceLoader>()) {}
  virtual ~cQuestStateEventStrategy() = default;

  virtual engine::Routine LoadAsync(const cEventData& data, int questId);
  // None: the list's own row template.
  virtual engine::Ref<cQuestContent> GetQuestScrollCustomContent(const QuestData& data);
  // The last quest; none for an empty list.
  virtual std::optional<QuestData> SelectQuest(const cEventData& data, const std::vector<QuestData>& quests);
  // Releases the cached assets.
  virtual void Dispose();

  const std::shared_ptr<MemoryCachedResourceLoader>& ResourceLoader() const { return m_resourceLoader; }

 protected:
  std::shared_ptr<MemoryCachedResourceLoader> m_resourceLoader;
};

// Everyone's-kill events show their quests in a row template of their own.
class cQuestStateEveryonesKillEventStrategy : public cQuestStateEventStrategy {
 public:
  static constexpr const char* ContentPath = "UI/ScrollView/ScrollContent_QuestEveryonesKillEvent.prefab";
  engine::Routine LoadAsync(const cEventData& data, int questId) override;
  engine::Ref<cQuestContent> GetQuestScrollCustomContent(const QuestData& data) override;
  void Dispose() override;

 private:
  // The row template copied out of the cached template, made once.
  engine::Ref<cQuestContent> m_content;
};

// Training events start on the last quest not yet cleared, or the first when all are.
class cQuestStateTrainingEventStrategy : public cQuestStateEventStrategy {
 public:
  std::optional<QuestData> SelectQuest(const cEventData& data, const std::vector<QuestData>& quests) override;
};

// The help, content template and detail template of an event kind.
class cQuestStatePageEventResourceSelector {
 public:
  struct ResourceInfo {
    ResourceInfo(std::optional<std::string> helpId, std::string contentPrefabName, std::string questDetailPrefabName)
        : HelpId(std::move(helpId)),
          ContentPrefabName(std::move(contentPrefabName)),
          QuestDetailPrefabName(std::move(questDetailPrefabName)) {}
    std::optional<std::string> HelpId;
    std::string ContentPrefabName;
    std::string QuestDetailPrefabName;
  };
  ResourceInfo Select(int eventId) const;
};

// The strategy of an event's kind.
std::unique_ptr<cQuestStateEventStrategy> MakeQuestStateEventStrategy(const cEventData& data);
