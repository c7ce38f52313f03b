/*
 * Asks the current scene to stack the item page when the item button is pressed; without a scene
 * changer or scene the press does nothing.
 */
#include "home/other/OtherSubMenuPage.h"

#include "boot/BaseScene.h"
#include "boot/SceneChanger.h"

void OtherSubMenuPage::DoSetup(const cOtherStateDataPtr&, const std::shared_ptr<cOtherStatePageCmd>&) {}

void OtherSubMenuPage::OnItemButton() {
  if (engine::Ref<SceneChanger> changer = SceneChanger::Instance()) {
    if (engine::Ref<BaseScene> scene = changer->GetNowScene()) {
      scene->ChangeState(std::make_shared<OtherStateCmd>(OtherStateCmd::MainState::Item, true, nullptr));
    }
  }
}
