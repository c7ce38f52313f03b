#pragma once

#include <memory>
#include <vector>

#include "engine/core/Transform.h"
#include "masterdata/quest/QuestData.h"
#include "server/records/client/OtherResponseData.h"
#include "ui/pages/WindowCreatePage.h"
#include "ui/widgets/abilities/AttachAbilityContent.h"

// The odds of every sub-skill a dungeon quest's prize table can give, as the server states them.
class cQuestDetailSubSkillPrizeDialog : public engine::Cloneable<cQuestDetailSubSkillPrizeDialog, WindowCreatePage> {
 public:
  static constexpr const char* PrefabPath = "UI/Quest/QuestDetail_SubSkillPrize.prefab";

  void Setup(const QuestData& questData);
  // One row per sub-skill of the answer that the named prize table holds.
  void SetupRows(const QuestData& questData, const ServerData::GetSubSkillProbabilitiesResponseData& answer);

  engine::Ref<AttachAbilityContent> m_original;
  engine::Ref<engine::Transform> m_parent;
  std::vector<engine::Ref<AttachAbilityContent>> m_contents;

 protected:
  void OnCloned(const engine::CloneMap& map) override;
};
