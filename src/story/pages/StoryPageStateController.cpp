/*
 * Turns a home command into an open story page: the command is stored, its tab is checked, and the
 * page is created asynchronously, given its data and then made the current page.
 */
#include "story/pages/StoryPageStateController.h"

#include "engine/core/Debug.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "story/pages/StoryPageStateCharacter.h"
#include "ui/pages/WindowPageManager.h"

void StoryPageStateController::ActSetActiveUI(bool set) { gameObject()->SetActive(set); }

void StoryPageStateController::ActSubFunction(const WindowStateManager::Cmd& sceneStateCmd) {
  m_stateCmd = std::dynamic_pointer_cast<StateCmd>(sceneStateCmd);
  // A plain Story command is the unit tab with no target.
  if (m_stateCmd == nullptr) m_stateCmd = std::make_shared<StateCmd>();
  ChangeMainState(m_stateCmd);
}

void StoryPageStateController::ChangeMainState(const std::shared_ptr<StateCmd>& state) {
  if (state == nullptr) return;
  // As an unsigned number a negative tab is far above 2, so it is ignored like the tabs past 2,
  // and no empty path reaches the window manager.
  if (static_cast<unsigned>(state->m_mainState) <= 2u) SelectCharacterStory(state);
}

void StoryPageStateController::SelectCharacterStory(const std::shared_ptr<StateCmd>& state) {
  const std::string path = StoryStateTypeExpand::GetPagePath(static_cast<int>(state->m_mainState));
  engine::Ref<StoryPageStateController> self(this);
  WindowPageManager::CreateWindowAsync<StoryPageStateCharacter>(
      path,
      [self, state](engine::Ref<StoryPageStateCharacter> page) {
        if (self == nullptr || page == nullptr) return;
        StoryPageStateData data;
        data.category = static_cast<int>(state->m_mainState);
        data.storyTargetId = state->StoryTargetId;
        // The page gets its tab and target before it is made current, so it does not open without
        // them.
        page->Setup(data);
        self->m_page = page;
        self->ActChangeMainState(engine::Ref<WindowPage>(page), PageHierarchy, true,
                                 WindowPageManager::Adjunct::BackAndHeaderTitle);
      },
      CanvasCoverManager::Type::None, true);
}
