/*
 * Starts the routine on the given behaviour if that is active, otherwise on an active cover
 * manager, and with neither of them hands it to the runner without an owner.
 */
#include "quest/pages/QuestPageSetupRunner.h"

#include "foundation/screen/CanvasCoverManager.h"

std::shared_ptr<CoroutineRunner> RunQuestPageSetup(engine::Routine routine, engine::Behaviour& owner) {
  if (owner.isActiveAndEnabled()) return CoroutineRunner::Run(std::move(routine), engine::Ref<engine::Behaviour>(&owner));
  engine::Ref<CanvasCoverManager> covers = CanvasCoverManager::Instance();
  if (covers != nullptr && covers->isActiveAndEnabled())
    return CoroutineRunner::Run(std::move(routine), engine::Ref<engine::Behaviour>(covers.get()));
  return CoroutineRunner::Run(std::move(routine));
}
