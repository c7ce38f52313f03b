#pragma once

#include <functional>
#include <memory>
#include <string>

#include "boot/jumps/StateCommandKinds.h"
#include "boot/menustate/WindowStateController.h"
#include "foundation/routines/CoroutineRunner.h"
#include "home/other/cOtherStatePageBase.h"

// The home scene's Menu state: turns each command into pages of the Other menu, the first as
// the state's main page (its back leads home), the others stacked above the pages open.
class OtherStateController : public engine::Cloneable<OtherStateController, WindowStateController> {
 public:
  using MainState = OtherStateCmd::MainState;
  using SubState = OtherStateCmd::MainState;
  using StateCmd = OtherStateCmd;
  using MultiStateCmd = OtherMultiStateCmd;
  using PageCallback = std::function<void(engine::Ref<cOtherStatePageBase>)>;

  // The screen template of a page key; the empty path outside Friend..SubMenu.
  static std::string GetSubStatePath(SubState subState);
  // Keys 0 to 4 give themselves, every other value None.
  static SubState MainToSubState(MainState state);

  void ActSetActiveUI(bool set) override;
  void ActSubFunction(const WindowStateManager::Cmd& subString) override;
  void ChangeMainState(MainState mainState, bool backToPrevState, std::shared_ptr<cOtherStatePageCmd> pageCmd);
  std::shared_ptr<CoroutineRunner> GetSubStatePage(SubState subState, PageCallback callback);
  static engine::Routine ChangeMultiState(engine::Ref<OtherStateController> self, std::shared_ptr<MultiStateCmd> multiCmd);

  const cOtherStateDataPtr& OtherStateData() const { return mOtherStateData; }

 protected:
  void ActLoadingInitialize() override {}
  engine::Routine ActLoadingResources() override;
  engine::Routine ActLoadingStart() override;
  engine::Routine ActLoadingEnd() override;

 private:
  // Sets the page up with the stay's data and opens it as main page or stacked.
  void OpenOtherPage(engine::Ref<cOtherStatePageBase> page, bool asMainPage, std::shared_ptr<cOtherStatePageCmd> pageCmd);

  cOtherStateDataPtr mOtherStateData;
};

// Lets screen templates name the Other menu's controller and pages.
void RegisterOtherMenuTemplateTypes();
