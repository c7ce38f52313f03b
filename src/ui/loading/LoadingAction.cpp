/*
 * Draws a few tips when the cover goes up and pages through them until it comes down. AddTips
 * starts a routine on the cover manager and shows the first tip at once through OnUpdateButton,
 * which the routine then calls after each period. m_indexCounter links the two: after a tip is
 * shown it holds the next one, not the one on screen.
 */
#include "ui/loading/LoadingAction.h"

#include "account/units/GameDataFactory.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/random/Random.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "foundation/utils/cDataUtl.h"
#include "ui/loading/cTipsBackgroundLoader.h"

void LoadingAction::SetLabels(engine::Ref<engine::Text> title, engine::Ref<engine::Text> message) {
  m_title = title;
  m_message = message;
}

void LoadingAction::AddTips() {
  // Stops an earlier rotation first; otherwise a second call would leave two of them advancing the
  // same counter.
  RemoveTips();
  m_tipsData = cDataUtl::Random(GameDataFactory::Instance()->GetTipsDataList(), MaxTips);
  if (m_tipsData.empty()) {
    engine::Debug::LogWarning("Tips data is not loading");
    return;
  }
  m_indexCounter = engine::Random::Range(0, static_cast<int>(m_tipsData.size()));
  auto host = CanvasCoverManager::Instance();
  if (host != nullptr) {
    // The panel is a parameter, not a capture: a coroutine copies parameters into its frame, while
    // captures die with the lambda object.
    auto rotation = [](engine::Ref<LoadingAction> self) -> engine::Routine {
      float counter = engine::Time::unscaledDeltaTime();
      while (true) {
        co_yield nullptr;
        // The cover manager runs this routine, so the panel may be gone when it resumes.
        if (self == nullptr) co_return;
        if (counter > RotationSeconds) {
          self->OnUpdateButton();
          counter = 0.f;
        } else {
          counter += engine::Time::unscaledDeltaTime();
        }
      }
    };
    m_rotationHost = host;
    m_rotation = host->StartRoutine(rotation(engine::Ref<LoadingAction>(this)));
  } else {
    engine::Debug::LogError("LoadingAction: no cover manager to run the tips rotation on");
  }
  const std::shared_ptr<cTipsBackgroundLoader>& backgrounds = cTipsBackgroundLoader::Instance();
  // Uses the picture saved by an earlier load, before the load started below can replace it.
  if (backgrounds->SaveSprite() != nullptr && m_background != nullptr) {
    const engine::Sprite& picture = *backgrounds->SaveSprite();
    m_background->SetSprite(picture.Name(), engine::Vector2{picture.Rect().width, picture.Rect().height});
  }
  // The next showing's background.
  backgrounds->LoadBackground();
  OnUpdateButton();
}

void LoadingAction::RemoveTips() {
  if (m_rotationHost != nullptr && m_rotation.IsRunning()) m_rotationHost->StopRoutine(m_rotation);
  m_rotationHost = nullptr;
  m_rotation = engine::RoutineHandle();
  m_indexCounter = 0;
}

void LoadingAction::OnUpdateButton() {
  if (m_tipsData.empty()) return;
  const int count = static_cast<int>(m_tipsData.size());
  if (m_indexCounter < 0 || m_indexCounter >= count) m_indexCounter = 0;
  const cTipsData& tip = m_tipsData[static_cast<size_t>(m_indexCounter)];
  if (m_title != nullptr) m_title->SetText(tip.title);
  if (m_message != nullptr) m_message->SetText(tip.message);
  for (size_t i = 0; i < m_marks.size(); ++i) {
    if (m_marks[i] != nullptr) m_marks[i]->SetActive(static_cast<int>(i) == m_indexCounter);
  }
  m_indexCounter = (m_indexCounter + 1) % count;
}
