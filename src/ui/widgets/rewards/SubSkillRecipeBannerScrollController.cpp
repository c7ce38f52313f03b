/*
 * Makes a row for the list by cloning the stocked banner template.
 */
#include "ui/widgets/rewards/SubSkillRecipeBannerScrollController.h"

#include "ui/icons/cells/IconScrollControllers.h"

engine::Ref<engine::GameObject> SubSkillRecipeBannerScrollController::InstantiateIcon() {
  return CloneFromStock(BannerPath);
}
