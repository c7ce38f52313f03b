#pragma once

#include <functional>
#include <optional>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/widgets/views/cCounter.h"
#include "masterdata/quest/QuestData.h"
#include "ui/pages/WindowCreatePage.h"

class UserData;

// The picker the result screen opens for another skip run of the same quest; it always reckons
// with stamina and the tickets held.
class cResultDelegateConfirm : public engine::Cloneable<cResultDelegateConfirm, WindowCreatePage> {
 public:
  void Setup(std::function<void(int)> delegateCallback);
  void SetTicketCount(int count);
  void ChangeStaminaValue(UserData& user);
  void OnDecideButton();
  void OnCancelButton() { Close(); }
  // Stamina ÷ cost (0 for a cost of 0), not above the tickets held.
  int LargestCount() const;

  int TicketUseCount() const { return m_ticketUseCount; }

  engine::Ref<engine::Text> m_tryalNum;
  engine::Ref<engine::Text> m_staminaLeft;
  engine::Ref<engine::Text> m_staminaRight;
  engine::Ref<engine::Text> m_ticketLeft;
  engine::Ref<engine::Text> m_ticketRight;
  engine::Ref<engine::Button> m_decideButton;
  engine::Ref<cCounter> m_counter;

 protected:
  void OnCloned(const engine::CloneMap& map) override;
  void ActStartOpenFunction() override;

 private:
  int m_ticketUseCount = 0;
  std::optional<QuestData> m_questData;
  std::function<void(int)> m_delegateCallback;
  bool m_subscribed = false;
};
