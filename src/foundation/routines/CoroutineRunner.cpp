/*
 * Starts a task on a host behaviour and keeps a handle to it together with its first error. Both
 * forms of Run end in Start, which flattens nested routines before handing the task to the host.
 * The host reports failures through a callback into the shared State, which Error and Wait then
 * read.
 */
#include "foundation/routines/CoroutineRunner.h"

#include <stdexcept>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "foundation/routines/cCoroutineUtil.h"

namespace {

// The host of runners without an owner.
class CoroutineRunnerHost : public engine::Behaviour {};

struct SharedRunnerHost {
  engine::Ref<engine::Behaviour> host;
};

engine::Ref<engine::Behaviour>& SharedHostRef() { return engine::ResettableStatic<SharedRunnerHost>().host; }

engine::Ref<engine::Behaviour> SharedHost() {
  engine::Ref<engine::Behaviour>& host = SharedHostRef();
  // A host already marked for destruction would soon take its tasks along, so a new one replaces
  // it in the stored slot.
  if (host == nullptr || host->IsDestroyRequested()) {
    engine::Ref<engine::GameObject> object = engine::GameObject::Create("CoroutineRunner");
    engine::DontDestroyOnLoad(object);
    host = object->AddComponent<CoroutineRunnerHost>();
  }
  return host;
}

}  // namespace

std::shared_ptr<CoroutineRunner> CoroutineRunner::Run(engine::Routine task) {
  if (!task.valid()) return nullptr;
  return Start(std::move(task), SharedHost());
}

std::shared_ptr<CoroutineRunner> CoroutineRunner::Run(engine::Routine task, engine::Ref<engine::Behaviour> owner) {
  if (!task.valid()) return nullptr;
  return Start(std::move(task), owner);
}

std::shared_ptr<CoroutineRunner> CoroutineRunner::Start(engine::Routine task, engine::Ref<engine::Behaviour> host) {
  // The constructor is private, so make_shared cannot be used here.
  std::shared_ptr<CoroutineRunner> runner(new CoroutineRunner());
  runner->m_host = host;
  // The handle stays empty, so this runner reports not running and has no error.
  if (host == nullptr || host->IsDestroyRequested()) return runner;
  // Taken before StartRoutine, because the first step runs inside that call and may already fail.
  // Being weak, it lets the callback do nothing once the runner and its state are gone.
  std::weak_ptr<State> state = runner->m_state;
  runner->m_subscription =
      runner->m_host->StartRoutine(cCoroutineUtil::ExtractCoroutine(std::move(task)), [state](std::exception_ptr error) {
        const std::shared_ptr<State> s = state.lock();
        if (s == nullptr || s->error) return;
        // A failure reported without an exception still gets one, so Error() is never null after a
        // failure.
        s->error = error ? error : std::make_exception_ptr(std::runtime_error("the task failed"));
      });
  return runner;
}

bool CoroutineRunner::IsRunning() const { return m_subscription.IsRunning(); }

engine::Routine CoroutineRunner::WaitForComplete(std::function<void(std::exception_ptr)> onError) {
  // The routine holds a shared pointer to the runner, so the runner lives until the wait ends even
  // if the caller drops it.
  return Wait(shared_from_this(), std::move(onError));
}

engine::Routine CoroutineRunner::Wait(std::shared_ptr<CoroutineRunner> self,
                                      std::function<void(std::exception_ptr)> onError) {
  while (self->IsRunning()) co_yield nullptr;
  if (self->Error() && onError) onError(self->Error());
}

void CoroutineRunner::Dispose() {
  if (m_host != nullptr) m_host->StopRoutine(m_subscription);
}
