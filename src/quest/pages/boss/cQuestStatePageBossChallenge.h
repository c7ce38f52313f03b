#pragma once

#include <vector>

#include "engine/core/Transform.h"
#include "masterdata/quest/eQuestCategory.h"
#include "quest/pages/boss/cQuestBossChallengeContent.h"
#include "quest/state/cQuestStatePageBase.h"

// The boss challenge page: one card per boss at its highest unlocked level and one per endless
// quest; a card starts its sortie at once.
class cQuestStatePageBossChallenge : public engine::Cloneable<cQuestStatePageBossChallenge, cQuestStatePageBase> {
 public:
  // Endless quests with a close time first, the one closing last leading; those without after.
  class QuestDataComparer {
   public:
    static const QuestDataComparer& Instance() {
      static const QuestDataComparer instance;
      return instance;
    }
    int Compare(const QuestData& a, const QuestData& b) const;
  };

  void Setup(int chapterId, int questId, engine::Ref<cHeader> header) override;
  void JumpToDeck(int questId) override;
  void OnSortie(const QuestData& data);
  // Endless quests first in comparer order (stable), then the others in their order.
  static std::vector<QuestData> SortQuestData(const std::vector<QuestData>& quests);

  const std::vector<engine::Ref<cQuestBossChallengeContent>>& Cards() const { return m_cards; }

  eQuestCategory m_category = eQuestCategory::BossChallenge;
  engine::Ref<engine::Transform> m_content;
  engine::Ref<cQuestBossChallengeContent> m_contentOrigin;
  engine::Ref<cQuestBossChallengeContent> m_endlessContentOrigin;

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  std::vector<engine::Ref<cQuestBossChallengeContent>> m_cards;
};
