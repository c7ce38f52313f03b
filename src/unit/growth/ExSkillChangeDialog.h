#pragma once

#include <functional>
#include <memory>
#include <string>

#include "foundation/widgets/toast/ToastObject.h"
#include "ui/pages/WindowCreatePage.h"
#include "unit/growth/ExSkillChangeView.h"

class PlayerData;

// Only chooses the EX skill to use: the selector alone.
class ExSkillChangeDialog : public WindowCreatePage {
 public:
  static constexpr const char* kPrefabPath = "UI/Unit/Unit_Detail_ExSkillChange.prefab";

  void Setup(const PlayerData& player);
  // Closes the dialog, then reports the chosen slot.
  void OnChangeButton(int skillIndex);
  void PlayToast(const std::string& toastText);

  engine::Ref<ExSkillChangeView> skillChangeView;
  engine::Ref<ToastFastObject> fastToast;
  std::function<void(int)> OnChange;
  std::string m_lastToast;
};
