/*
 * Declares the popup that a boss card opens for its lower levels; Setup(int) must run before the
 * page is opened, as it builds the nodes that the scroll shows.
 */
#pragma once

#include <memory>
#include <vector>

#include "quest/pages/boss/cQuestBossChallengeContent.h"
#include "quest/state/cQuestStatePageBase.h"
#include "ui/lists/cPoolingScroll.h"

// The lower levels of one boss, highest first, each fought again from its card.
class cQuestBossChallengePopup : public engine::Cloneable<cQuestBossChallengePopup, cQuestStatePageBase> {
 public:
  static constexpr const char* PrefabPath = "UI/Quest/Quest_BossChallengePopup.prefab";

  using cQuestStatePageBase::Setup;
  // Declaring this overload would hide the base class's Setup without the using line above.
  void Setup(int questId);
  void OnSortie(const QuestData& data);

  const std::vector<std::shared_ptr<cQuestBossChallengeScrollNode>>& Nodes() const { return m_nodeList; }

  // Template for the cards, hidden once Setup is done.
  engine::Ref<cQuestBossChallengeContent> m_contentOrigin;
  engine::Ref<cPoolingScroll> m_scroll;

 protected:
  void OnCloned(const engine::CloneMap& map) override {
    cQuestStatePageBase::OnCloned(map);
    m_contentOrigin = map(m_contentOrigin);
    m_scroll = map(m_scroll);
  }

 private:
  std::vector<std::shared_ptr<cQuestBossChallengeScrollNode>> m_nodeList;
};
