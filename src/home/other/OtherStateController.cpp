/*
 * Turns a state command into loaded and opened pages. A command is sorted by its type, its key is
 * filtered to the range that has a template, the page is loaded asynchronously, and the loaded
 * page gets the shared data and its command before it is opened. Single and multiple commands meet
 * again in the same opening step, which decides between main page and stacked page. Because loads
 * take time, the code checks after each one that the controller still exists.
 */
#include "home/other/OtherStateController.h"

#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "ui/pages/WindowPageManager.h"

std::string OtherStateController::GetSubStatePath(SubState subState) {
  switch (subState) {
    case SubState::Friend: return "UI/Menu/Menu_Friend.prefab";
    case SubState::Picture: return "UI/Menu/Menu_Picture.prefab";
    case SubState::Item: return "UI/Menu/Menu_Item_Main.prefab";
    case SubState::Profile: return "UI/Menu/Menu_My_Profile.prefab";
    case SubState::SubMenu: return "UI/Menu/Menu_Sub_Menu.prefab";
    default: return "";
  }
}

// Both type names stand for one enum, so this is a range filter and no conversion. It relies on
// SubMenu being the highest key with a page: 4 comes back as 4, 5 becomes None. A page key added
// after SubMenu needs a new upper bound.
OtherStateController::SubState OtherStateController::MainToSubState(MainState state) {
  const int value = static_cast<int>(state);
  return value >= 0 && value <= static_cast<int>(MainState::SubMenu) ? state : SubState::None;
}

void OtherStateController::ActSetActiveUI(bool set) { gameObject()->SetActive(set); }

engine::Routine OtherStateController::ActLoadingResources() {
  // Each stay in the Menu state gives its pages a fresh shared data object.
  mOtherStateData = std::make_shared<cOtherStateData>();
  co_yield nullptr;
}

// There is nothing to load in this step, but the body needs a yield to be a coroutine at all.
engine::Routine OtherStateController::ActLoadingStart() { co_yield nullptr; }

engine::Routine OtherStateController::ActLoadingEnd() { co_yield nullptr; }

void OtherStateController::ActSubFunction(const WindowStateManager::Cmd& subString) {
  if (auto multi = std::dynamic_pointer_cast<MultiStateCmd>(subString)) {
    CoroutineRunner::Run(ChangeMultiState(engine::Ref<OtherStateController>(this), std::move(multi)),
                         engine::Ref<engine::Behaviour>(this));
    return;
  }
  if (auto cmd = std::dynamic_pointer_cast<StateCmd>(subString)) {
    ChangeMainState(cmd->Key(), cmd->BackToPrevState(), cmd->PageCmd());
    return;
  }
  // A command of any other type ends here as None, which ChangeMainState drops at once, so the
  // state is entered without a page.
  ChangeMainState(MainState::None, false, nullptr);
}

void OtherStateController::ChangeMainState(MainState mainState, bool backToPrevState,
                                           std::shared_ptr<cOtherStatePageCmd> pageCmd) {
  if (MainToSubState(mainState) == SubState::None) return;
  engine::Ref<OtherStateController> self(this);
  // The load can finish after the controller is gone, so the callback holds a Ref and tests it
  // instead of relying on this.
  GetSubStatePage(mainState, [self, backToPrevState, pageCmd](engine::Ref<cOtherStatePageBase> page) {
    if (self == nullptr || page == nullptr) return;
    // The flag is turned round: a command that asks for back to the previous state gets a stacked
    // page, the others a new main page.
    self->OpenOtherPage(page, !backToPrevState, pageCmd);
  });
}

void OtherStateController::OpenOtherPage(engine::Ref<cOtherStatePageBase> page, bool asMainPage,
                                         std::shared_ptr<cOtherStatePageCmd> pageCmd) {
  // Setup comes before either way of opening, so the page already has its data and command when it
  // is shown.
  page->Setup(mOtherStateData, std::move(pageCmd));
  if (asMainPage) {
    ActChangeMainState(engine::Ref<WindowPage>(page), page->GetPageBaseHierarchy(), true,
                       WindowPageManager::Adjunct::BackAndHeaderTitle);
    return;
  }
  if (engine::Ref<WindowPageManager> pages = WindowPageManager::Instance()) {
    pages->OpenPage(engine::Ref<WindowPage>(page), WindowPageManager::Adjunct::BackAndHeaderTitle,
                    WindowPageManager::ParentType::State);
  }
}

std::shared_ptr<CoroutineRunner> OtherStateController::GetSubStatePage(SubState subState, PageCallback callback) {
  return WindowPageManager::CreateWindowAsync<cOtherStatePageBase>(GetSubStatePath(subState), std::move(callback),
                                                                   CanvasCoverManager::Type::None, true, false, false);
}

// Static with arguments by value, since the coroutine keeps its own copies across yields. The Ref
// can then be tested after each wait.
engine::Routine OtherStateController::ChangeMultiState(engine::Ref<OtherStateController> self,
                                                       std::shared_ptr<MultiStateCmd> multiCmd) {
  if (self == nullptr || multiCmd == nullptr) co_return;
  std::vector<std::pair<engine::Ref<cOtherStatePageBase>, std::shared_ptr<cOtherStatePageCmd>>> loaded;
  for (const auto& [key, pageCmd] : multiCmd->Cmds()) {
    const SubState sub = MainToSubState(key);
    if (sub == SubState::None) continue;
    // The callback shares ownership of this slot, so it still has somewhere valid to write if it
    // runs after the routine has been dropped.
    auto delivered = std::make_shared<engine::Ref<cOtherStatePageBase>>();
    std::shared_ptr<CoroutineRunner> load =
        self->GetSubStatePage(sub, [delivered](engine::Ref<cOtherStatePageBase> page) { *delivered = page; });
    // One load after another, never side by side.
    while (load != nullptr && load->IsRunning()) co_yield nullptr;
    if (self == nullptr) co_return;
    if (*delivered != nullptr) loaded.emplace_back(*delivered, pageCmd);
  }
  // Pages are opened only when all loads are over, and the main page is the first one that
  // arrived, not the first one asked for. With Friend, SubMenu, Item and no page for Friend,
  // SubMenu becomes the main page and Item is stacked on it.
  bool first = true;
  for (auto& [page, pageCmd] : loaded) {
    // A page loaded early may have been destroyed while later ones were loading.
    if (page == nullptr) continue;
    self->OpenOtherPage(page, first, pageCmd);
    first = false;
  }
}
