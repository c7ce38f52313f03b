#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "account/states/units/UserExSkillData.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/messages/eMessage.h"
#include "unit/status/cUnitSkillView.h"

class PlayerData;
class UserExSkillData;

// The EX-skill state of one slot of the unit shown: level and unlocked flag of the owned unit with
// that inventory id (when it is owned), the rest from the card; none for an empty slot.
std::optional<UserExSkillData> ExSkillStateOf(int slot, const PlayerData& playerData, int unitInvId);

// The EX-skill selector: one view per skill slot with its lock button and selection mark.
class ExSkillChangeView : public engine::Cloneable<ExSkillChangeView> {
 public:
  static constexpr float LockedAlpha = 0.5f;
  static constexpr float NotImplementedAlpha = 1.f;

  struct SkillView {
    engine::Ref<cUnitSkillView> view;
    engine::Ref<engine::Button> lockButton;
    engine::Ref<engine::Image> selectedImage;
  };

  void Setup(const PlayerData& playerData, bool updateSkillIndex, int unitInvId = 0);
  void Select(int index);
  void Reset() { Select(0); }
  void OnSelectButton(int index) { Select(index); }
  void OnLockButton(int index);
  void OnChangeButton();
  void Lock(int index);

  std::vector<SkillView> skillViews;
  std::vector<eMessage> lockMessages;
  int SelectedIndex = 0;
  std::function<void(int)> OnChange;
  std::function<void(int)> OnSelect;
  std::function<void(std::string)> OnLock;

  void OnCloned(const engine::CloneMap& map) override;
};
