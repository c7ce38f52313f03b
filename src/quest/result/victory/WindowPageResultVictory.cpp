/*
 * Plays a victory animation, then runs the caller's callback and destroys the page. The pages
 * share OnStopped, so an animation that ends by itself and one that is cut short lead to the same
 * ending, and a page without an animation ends at once inside Setup. The star-rated page may put a
 * help page before its ending, and the dungeon-attack page builds on it, adding reward lines and a
 * signal that stops the animation when there are none.
 */
#include "quest/result/victory/WindowPageResultVictory.h"

#include "battle/core/system/GameSystem.h"
#include "engine/timeline/SignalReceiver.h"
#include "masterdata/ExtraDefine.h"
#include "masterdata/event/EventDataBase.h"
#include "quest/result/victory/ResultCanvas.h"

namespace {

// Runs action once when the director stops (its end in wrap mode None, or a Stop).
void OnStopped(const engine::Ref<engine::PlayableDirector>& director, std::function<void()> action) {
  // The handler needs its own id to remove itself, but the id is known only once Add has returned,
  // so both sides share it through a pointer.
  auto id = std::make_shared<engine::Action<engine::PlayableDirector&>::Id>(0);
  engine::Ref<engine::PlayableDirector> d = director;
  *id = director->stopped.Add([id, d, action](engine::PlayableDirector&) {
    if (d != nullptr) d->stopped.Remove(*id);
    if (action) action();
  });
  director->SetWrapMode(engine::DirectorWrapMode::None);
}

}  // namespace

ResultDialogs& WindowPageResultVictory::Dialogs() {
  if (m_dialogs == nullptr) m_dialogs = ResultDialogs::Default();
  return *m_dialogs;
}

void WindowPageResultVictory::OnCloned(const engine::CloneMap& map) {
  WindowCreatePage::OnCloned(map);
  for (auto& set : m_animationAssets) set.animation = map(set.animation);
  m_playAnimation = map(m_playAnimation);
}

void WindowPageResultVictory::Setup(bool showAnimation, std::function<void()> callback) {
  m_callback = std::move(callback);
  ResultCanvas::Place(*gameObject(), DelegateCanvasName);
  engine::Ref<engine::PlayableDirector> animation;
  if (showAnimation) {
    const int stars = GameSystem::Instance()->GetEvaluation();
    for (const AnimationAssetSet& set : m_animationAssets) {
      // The first set whose rank equals the star count wins; if none matches, animation stays null
      // and the page goes straight to OnEnd.
      if (set.rank == stars) {
        animation = set.animation;
        break;
      }
    }
  }
  if (animation == nullptr) {
    OnEnd();
    return;
  }
  engine::Ref<WindowPageResultVictory> self(this);
  OnStopped(animation, [self] {
    if (self != nullptr) self->OnEnd();
  });
  // Set before Play, because a signal during playback may need m_playAnimation to stop it.
  m_playAnimation = animation;
  animation->Play();
}

void WindowPageResultVictory::OnEnd() {
  if (m_ended) return;
  const std::string helpId = ExtraDefine::GetDefineData(ExtraDefine::String::Game_Tutorial_ResultStarHelpId);
  const bool helpDue = !m_isStarHelpOpened && !Dialogs().IsEndTutorial() &&
                       GameSystem::Instance()->QuestID() == StarHelpQuestId && Dialogs().HasHelp(helpId);
  if (helpDue) {
    // The flag is set before the help opens, so the OnEnd call made on closing passes this branch
    // and finishes the page. Until then m_callback stays stored and m_ended stays false.
    m_isStarHelpOpened = true;
    Dialogs().SetCover(false);
    engine::Ref<WindowPageResultVictory> self(this);
    Dialogs().OpenHelp(helpId, [self] {
      if (self == nullptr) return;
      self->Dialogs().SetCover(true);
      self->OnEnd();
    });
    return;
  }
  m_ended = true;
  // Taking the callback out of the member first keeps it alive while it runs, whatever it does to
  // the page. The page itself is destroyed only afterwards.
  std::function<void()> callback = std::move(m_callback);
  m_callback = nullptr;
  if (callback) callback();
  engine::Destroy(gameObject());
}

void WindowPageDungeonAttackResultVictory::OnCloned(const engine::CloneMap& map) {
  WindowPageResultVictory::OnCloned(map);
  m_originalContent = map(m_originalContent);
  m_contentParent = map(m_contentParent);
}

void WindowPageDungeonAttackResultVictory::Setup(bool showAnimation, std::function<void()> callback) {
  // The animation's check signal asks whether the reward part is shown.
  engine::Ref<WindowPageDungeonAttackResultVictory> self(this);
  for (const AnimationAssetSet& set : m_animationAssets) {
    if (set.animation == nullptr) continue;
    engine::Ref<engine::SignalReceiver> receiver = set.animation->gameObject()->GetComponent<engine::SignalReceiver>();
    if (receiver == nullptr) receiver = set.animation->gameObject()->AddComponent<engine::SignalReceiver>();
    receiver->Reaction("OnSignalCheckSkip").Add([self] {
      if (self != nullptr) self->OnSignalCheckSkip();
    });
  }
  // The base Setup comes last since it can start the animation, whose signal needs the reactions
  // added above.
  WindowPageResultVictory::Setup(showAnimation, std::move(callback));
}

void WindowPageDungeonAttackResultVictory::SetResultRewardText(const std::vector<int>& achievedList) {
  const std::vector<const EventCharacterGrowthData*> records =
      EventDataBase::Instance()->FindEventCharacterGrowthData(achievedList);
  // The template is switched on while it is copied so that the copies are active, and switched off
  // after the loop so that it does not show as a line itself.
  if (m_originalContent != nullptr) m_originalContent->gameObject()->SetActive(true);
  m_isContentAdd = false;
  for (const EventCharacterGrowthData* record : records) {
    // Records without a dungeon-attack reward are left out, and so are those whose reward is a
    // character; these add no line and do not set m_isContentAdd.
    if (record == nullptr || !record->IsGetDungeonAttackReward() || record->IsGetDungeonAttackRewardCharacter()) continue;
    if (m_originalContent == nullptr || m_contentParent == nullptr) break;
    engine::Ref<engine::Text> line = engine::Instantiate(m_originalContent, m_contentParent->transform());
    if (line == nullptr) continue;
    line->SetText(record->get_text);
    m_isContentAdd = true;
  }
  if (m_originalContent != nullptr) m_originalContent->gameObject()->SetActive(false);
  if (!m_isContentAdd && m_contentParent != nullptr) m_contentParent->SetActive(false);
}

void WindowPageDungeonAttackResultVictory::OnSignalCheckSkip() {
  // m_isContentAdd starts false, so SetResultRewardText has to run before this signal arrives, or
  // the animation is cut even though rewards exist. Stop still triggers the handler from
  // OnStopped, so the callback runs as usual.
  if (!m_isContentAdd && m_playAnimation != nullptr) m_playAnimation->Stop();
}

void WindowPageResultTrainingEventVictory::Setup(std::function<void()> callback) {
  ResultCanvas::Place(*gameObject(), DelegateCanvasName);
  engine::Ref<WindowPageResultTrainingEventVictory> self(this);
  // One function serves both the missing animation and the stopped one, and m_ended lets it take
  // effect once. It carries its own copy of the callback, so the page stores none.
  auto end = [self, callback] {
    if (self == nullptr || self->m_ended) return;
    self->m_ended = true;
    if (callback) callback();
    engine::Destroy(self->gameObject());
  };
  if (m_animation == nullptr) {
    end();
    return;
  }
  OnStopped(m_animation, end);
  m_animation->Play();
}
