/*
 * Fills the retry question with the stamina and challenge counts before and after another run, and
 * passes on the player's decision. Setup must come before the buttons, as it stores the callback
 * that OnDecideButton uses up.
 */
#include "quest/result/cResultRetryConfirm.h"

#include <string>

#include "account/mirror/UserData.h"

namespace {

void SetText(const engine::Ref<engine::Text>& label, int64_t value) {
  if (label != nullptr) label->SetText(std::to_string(value));
}

}  // namespace

void cResultRetryConfirm::Setup(const QuestData& questData, int challengeBefore, int challengeAfter, bool useStamina,
                                bool useChallenge, std::function<void()> decideCallback) {
  m_questData = questData;
  m_decideCallback = std::move(decideCallback);
  if (m_staminaContent != nullptr) m_staminaContent->SetActive(useStamina);
  // Stamina is read and written only when its block is shown; the challenge labels further down
  // are filled either way. With 25 stamina and a cost of 10 they read 25 and 15.
  if (useStamina) {
    const int64_t stamina = UserData::Instance()->StaminaLevel.Stamina();
    SetText(m_staminaBeforeText, stamina);
    SetText(m_staminaAfterText, stamina - questData.mana());
  }
  if (m_challengeContent != nullptr) m_challengeContent->SetActive(useChallenge);
  SetText(m_challengeBeforeText, challengeBefore);
  SetText(m_challengeAfterText, challengeAfter);
}

void cResultRetryConfirm::OnDecideButton() {
  // Taken first: the decision may end the screen this popup stands on.
  std::function<void()> decide = std::move(m_decideCallback);
  // A moved-from std::function has no specified content, so it is emptied explicitly; a second
  // press then decides nothing.
  m_decideCallback = nullptr;
  if (decide) decide();
  Close();
}

void cResultRetryConfirm::OnCloned(const engine::CloneMap& map) {
  WindowCreatePage::OnCloned(map);
  m_staminaContent = map(m_staminaContent);
  m_staminaBeforeText = map(m_staminaBeforeText);
  m_staminaAfterText = map(m_staminaAfterText);
  m_challengeContent = map(m_challengeContent);
  m_challengeBeforeText = map(m_challengeBeforeText);
  m_challengeAfterText = map(m_challengeAfterText);
}
