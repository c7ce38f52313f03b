// The battle scene's part of the battle tutorial: the step of the quest, the step changes of the
// tick and the tutorial message chains.

#include <memory>
#include <optional>
#include <string>

#include "battle/core/system/GameSystem.h"
#include "battle/scene/entry/IBattleEntryNeighbours.h"
#include "battle/scene/game/GameScene.h"
#include "battle/scene/talk/BattleCoverPage.h"
#include "battle/scene/tutorial/GameTutorialManager.h"
#include "engine/core/Debug.h"
#include "engine/text/Format.h"
#include "foundation/core/ServiceLocator.h"
#include "masterdata/quest/QuestDataBase.h"
#include "masterdata/tables/TutorialDataBase.h"

namespace {

using Step = GameTutorialManager::Step;

constexpr int kFirstTutorialQuestId = 10000;

// A rect with all four fields at zero means that the row has no mask; one non-zero field is enough
// to count as a mask.
bool HasRect(const cRectData& rect) { return rect.x != 0.f || rect.y != 0.f || rect.width != 0.f || rect.height != 0.f; }

engine::Rect ToRect(const cRectData& rect) { return {rect.x, rect.y, rect.width, rect.height}; }

// The battle's quest as the boot action gave it to the battle state.
int BattleQuestId() { return GameSystem::Instance()->QuestID(); }

}  // namespace

// Chooses the first step from the battle's quest. A cleared quest skips the whole choice and
// leaves the step and the bans as they were; an uncleared quest outside the tutorial ones sets
// None.
void GameScene::SetTutorial() {
  const std::shared_ptr<GameTutorialManager>& tutorial = GameTutorialManager::Instance();
  if (!QuestDataBase::Instance()->GetDataFromId(BattleQuestId()).IsClear()) {
    switch (BattleQuestId()) {
      // The first quest also forbids evacuating and moving and turns the auto-skill button off.
      case kFirstTutorialQuestId:
        tutorial->SetStep(Step::Quest_Tutorial);
        tutorial->IsEvacuateBan = true;
        tutorial->IsMoveBan = true;
        Parts().SetAutoSkillButton(false);
        break;
      case 10001: tutorial->SetStep(Step::Quest_10001_Move_Can); break;
      case GameTutorialManager::BomTutorialQuestId: tutorial->SetStep(Step::Quest_10005_BomBefore_Can); break;
      case 10002:
      case 10003:
      case 10004:
      case 10006: tutorial->SetStep(Step::Quest_Tutorial); break;
      default: tutorial->SetStep(Step::None); break;
    }
  }
  // The retire button is hidden only when the entry service is bound and says the tutorial is
  // unfinished; without the service it stays visible.
  const auto& entry = ServiceLocator::Find<IBattleEntryNeighbours>();
  tutorial->IsHideRetireButton = entry != nullptr && !entry->IsEndTutorial();
}

// Carries the bom lesson on, one change per call. BomBefore_Active stops the clock, opens the hole
// over the bom button and waits in BomAfter_Can. OnSummon then sets BomAfter_Active, and the next
// call restarts the clock and takes the cover away.
void GameScene::UpdateGameTutorialStep() {
  const std::shared_ptr<GameTutorialManager>& tutorial = GameTutorialManager::Instance();
  if (tutorial->IsMatchStep(Step::Quest_10005_BomBefore_Active)) {
    m_TimeUpdateFlag = false;
    tutorial->GameButtonCover().SetRectByCoverID(GameTutorialButtonCover::CoverID::Bom);
    tutorial->SetStep(Step::Quest_10005_BomAfter_Can);
  } else if (tutorial->IsMatchStep(Step::Quest_10005_BomAfter_Active)) {
    m_TimeUpdateFlag = true;
    tutorial->GameButtonCover().SetActive(false);
    tutorial->SetStep(Step::Quest_Tutorial);
  }
}

// Queues the whole chain of messages at once, then waits for it to end. The cover's pass-through,
// the suspend and the time pause are taken up front and given back after the wait, so the loop
// leaves by break, never by co_return.
engine::Routine GameScene::PlayTutorialMessage(int msgId) {
  engine::Ref<GameScene> self(this);
  const std::shared_ptr<GameTutorialManager> tutorial = GameTutorialManager::Instance();
  CoverPage().IncrementDisableCoverPage();
  GameSystem::Instance()->IncrementSuspend();
  tutorial->IncrementTimePause();

  // Shared with the exit actions, which may run after this routine is gone.
  auto chainEnded = std::make_shared<bool>(false);
  // Stays false when the very first message cannot be queued; the routine then skips the wait and
  // gives the three requests back at once.
  bool queued = false;
  const bool firstQuest = BattleQuestId() == kFirstTutorialQuestId;
  const engine::Ref<TutorialMessageWindow> window = tutorial->MessageWindow;
  // Follows next_id until 0: a row 5 with next_id 6, whose own next_id is 0, queues two messages.
  for (int id = msgId; id != 0;) {
    const cTutorialMessageData* row = TutorialDataBase::Instance()->GetMessageData(id);
    if (row == nullptr) {
      engine::Debug::LogError(engine::text::Format("チュートリアルメッセージが見つかりません id={0}", id));
      break;
    }
    if (window == nullptr) {
      // Nobody could ever end a message that has no window: the battle goes on without it.
      engine::Debug::LogError(engine::text::Format("battle tutorial: no message window; message {0} is skipped", id));
      break;
    }
    // Copied because the callbacks run later, when the message plays and closes, and carry the
    // row's data with them.
    const cTutorialMessageData data = *row;
    // Only the first tutorial quest ties the player icons to a message that waits for a summon.
    const bool waitsForSummon = firstQuest && data.wait_event == TutorialMessageWindow::SummonUnitEvent;
    auto onPlay = [data, waitsForSummon] {
      const std::shared_ptr<GameTutorialManager>& manager = GameTutorialManager::Instance();
      // The first mask replaces the cover's holes and switches the cover on; the second is added
      // to it, so this order matters.
      if (HasRect(data.CoverMask1)) manager->GameButtonCover().SetLocalRect(ToRect(data.CoverMask1));
      if (HasRect(data.CoverMask2)) manager->GameButtonCover().AddLocalRect(ToRect(data.CoverMask2));
      if (!data.instruct_anim.empty() && manager->InstructPlayer != nullptr)
        manager->InstructPlayer->Play(data.instruct_anim);
      if (waitsForSummon) {
        Parts().SetPlayerIconTrigger(true);
        Parts().CancelSelectPlayer();
      }
      if (data.MessageType() == eMessage::GAME_TUTORIAL_10000_SORTIE_COST_LOOK) {
        // -1 stands for every unit, so all deploy icons look ready while this message is up;
        // onExit takes that back.
        manager->AddIconForceReady(-1);
        Parts().RefreshPlayerIcons();
      }
    };
    auto onExit = [data, waitsForSummon, chainEnded] {
      const std::shared_ptr<GameTutorialManager>& manager = GameTutorialManager::Instance();
      if (HasRect(data.CoverMask1)) manager->GameButtonCover().SetActive(false);
      if (!data.instruct_anim.empty() && manager->InstructPlayer != nullptr)
        manager->InstructPlayer->gameObject()->SetActive(false);
      if (waitsForSummon) Parts().SetPlayerIconTrigger(false);
      // Clearing reports whether anything was forced, so the icons are refreshed only when their
      // look can have changed.
      if (manager->ClearIconForceReady()) Parts().RefreshPlayerIcons();
      // Only the last row of a chain has next_id 0, so closing an earlier message does not release
      // the routine.
      if (data.next_id == 0) *chainEnded = true;
    };
    std::optional<engine::Vector2> position;
    // A position of (0, 0) counts as not given, and the window receives no position at all.
    if (data.pos_x != 0 || data.pos_y != 0)
      position = engine::Vector2{static_cast<float>(data.pos_x), static_cast<float>(data.pos_y)};
    std::optional<std::string> waitEvent;
    if (!data.wait_event.empty()) waitEvent = data.wait_event;
    // The flag before waitEvent is its opposite: true for a row that names no event, false for one
    // that does.
    window->PlayQueue(TutorialMessageWindow::PlayArgs(data.MessageType(), data.face_id, position, std::move(onPlay),
                                                      std::move(onExit), !waitEvent.has_value(), waitEvent));
    queued = true;
    id = data.next_id;
  }

  // A chain cut short by a missing row still ends once its last queued message has closed.
  if (queued) {
    while (!*chainEnded && window != nullptr && (window->IsPlaying() || window->QueuedCount() > 0)) co_yield nullptr;
  }

  // The scene may have been destroyed during the wait, so its cover is touched only while the
  // reference is still alive.
  if (self != nullptr) self->CoverPage().DecrementDisableCoverPage();
  GameSystem::Instance()->DecrementSuspend();
  tutorial->DecrementTimePause();
}
