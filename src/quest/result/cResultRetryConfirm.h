#pragma once

#include <functional>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "masterdata/quest/QuestData.h"
#include "ui/pages/WindowCreatePage.h"

// The question before the same quest starts again from the results: what it costs in stamina
// and, where counted, in challenges.
class cResultRetryConfirm : public engine::Cloneable<cResultRetryConfirm, WindowCreatePage> {
 public:
  void Setup(const QuestData& questData, int challengeBefore, int challengeAfter, bool useStamina, bool useChallenge,
             std::function<void()> decideCallback);
  void OnDecideButton();
  void OnCancelButton() { Close(); }

  engine::Ref<engine::GameObject> m_staminaContent;
  engine::Ref<engine::Text> m_staminaBeforeText;
  engine::Ref<engine::Text> m_staminaAfterText;
  engine::Ref<engine::GameObject> m_challengeContent;
  engine::Ref<engine::Text> m_challengeBeforeText;
  engine::Ref<engine::Text> m_challengeAfterText;

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  std::optional<QuestData> m_questData;
  std::function<void()> m_decideCallback;
};
