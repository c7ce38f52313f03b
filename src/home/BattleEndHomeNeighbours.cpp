/*
 * Leads from the end of a battle back to the home scene. Calls for tracking, tutorial, stories and
 * shop offers are passed on to the code that owns them. The start command is the one piece of
 * state kept here: SetHomeStartCommand stores it, and MoveHomeScene takes it out, has StateCommand
 * turn it into a window state command and gives that to HomeScene. Where a result page or the
 * temporary data is absent, an error is logged and the battle end continues.
 */
#include "home/BattleEndHomeNeighbours.h"

#include "account/analytics/TrackingService.h"
#include "account/mirror/UserData.h"
#include "account/states/TemporaryData.h"
#include "battle/hud/BattleSceneParts.h"
#include "battle/scene/battlelog/BattleLogCache.h"
#include "battle/scene/end/BattleEndStories.h"
#include "battle/scene/presentation/GameSceneScreen.h"
#include "boot/jumps/StateCommandKinds.h"
#include "engine/core/Debug.h"
#include "engine/ui/Text.h"
#include "foundation/core/ServiceLocator.h"
#include "home/HomeScene.h"
#include "home/HomeStateController.h"
#include "home/tutorial/TutorialManager.h"
#include "masterdata/quest/eQuestCategory.h"

namespace {

// Returns null after logging when there is no TemporaryData, and both snapshot calls then do
// nothing. The pointer leads into that component, so it is fetched for each call and not kept.
TemporaryData::CheckRecomendData* BattleEndRecomendData() {
  engine::Ref<TemporaryData> temporary = TemporaryData::Instance();
  if (temporary == nullptr) {
    engine::Debug::LogError("battle end: no temporary data; the new shop offers are not tracked");
    return nullptr;
  }
  return &temporary->CheckRecomend();
}

}  // namespace

// The callback runs before this returns, so a caller must be ready to go on from inside the call.
void BattleEndHomeNeighbours::OpenReplayResult(const QuestData*, bool victory, std::function<void()> onClose) {
  engine::Debug::LogError(std::string("battle end: no replay result page is bound for the ") +
                          (victory ? "victory" : "defeat") + "; going on");
  if (onClose) onClose();
}

void BattleEndHomeNeighbours::OpenResult(const BattleResultRecord& record, std::optional<eMessage>) {
  engine::Debug::LogError("battle end: no result screens are bound for result type " +
                          std::to_string(static_cast<int>(record.callType)) + "; going on");
  if (record.onFinish) record.onFinish();
}

void BattleEndHomeNeighbours::SendQuestClearEvent(int questId) { TrackingService::SendQuestClearEvent(questId); }

void BattleEndHomeNeighbours::ClearBattleLogCache() {
  // The cache is reached through the user, so without a user there is nothing to clear.
  if (const auto& user = UserData::Instance()) BattleLogCache::Of(*user).ClearCache();
}

void BattleEndHomeNeighbours::SetRewardNumberText(const std::string& text) {
  // The registered parts may be another implementation of the interface; the cast then gives null
  // and the text is left alone.
  const auto parts = std::dynamic_pointer_cast<BattleSceneParts>(ServiceLocator::Find<IBattleSceneParts>());
  if (parts == nullptr || parts->Screen() == nullptr || parts->Screen()->m_RewardNumber == nullptr) return;
  parts->Screen()->m_RewardNumber->SetText(text);
}

void BattleEndHomeNeighbours::SetBeforeRecomend() {
  if (auto* data = BattleEndRecomendData()) data->SetBeforeRecomend();
}

void BattleEndHomeNeighbours::SetAfterRecomend() {
  if (auto* data = BattleEndRecomendData()) data->SetAfterRecomend();
}

int BattleEndHomeNeighbours::CurrentTutorialStep() const {
  return static_cast<int>(TutorialManager::Instance()->CurrentTutorialStep());
}

bool BattleEndHomeNeighbours::TutorialMoveNextScene() { return TutorialManager::Instance()->MoveNextScene(); }

std::vector<std::string> BattleEndHomeNeighbours::NextStoryList(const std::string& chapterId, const std::string& storyId) {
  return NextBattleEndStories(chapterId, storyId);
}

void BattleEndHomeNeighbours::PlayStory(std::vector<std::string> list, std::function<void()> onEnd) {
  PlayBattleEndStories(std::move(list), std::move(onEnd));
}

// Chooses the command class by kind: a battle log gives a HomeStateController command, a quest
// category or a quest gives a QuestStateCmd. For example, kind Quest with questId 5 gives a
// QuestStateCmd built from 5.
WindowStateManager::Cmd BattleEndHomeNeighbours::StateCommand(const BattleEndHomeCommand& command) {
  using Kind = BattleEndHomeCommand::Kind;
  switch (command.kind) {
    case Kind::HomeOpenBattleLog: {
      // The home opens the battle-log list again, at the replayed log.
      auto cmd = std::make_shared<HomeStateController::StateCmd>(HomeStateController::AddState::OpenBattleLog);
      // An empty name leaves the selection unset instead of selecting a log with an empty name.
      if (!command.battleLogFileName.empty()) cmd->SetSelectBattleLogFile(command.battleLogFileName);
      return cmd;
    }
    case Kind::QuestCategory: {
      auto cmd = std::make_shared<QuestStateCmd>(static_cast<eQuestCategory>(command.category));
      if (!command.option.empty()) cmd->Option = command.option;
      return cmd;
    }
    case Kind::Quest: {
      auto cmd = std::make_shared<QuestStateCmd>(command.questId, false);
      if (!command.option.empty()) cmd->Option = command.option;
      return cmd;
    }
    // Leaves the switch for the plain home command below, which a kind without a case would get as
    // well.
    case Kind::Home: break;
  }
  return std::make_shared<HomeStateController::StateCmd>();
}

void BattleEndHomeNeighbours::MoveHomeScene() {
  // Copied and reset before the scene change, so the command cannot be used twice. With none set,
  // a default command is used.
  const BattleEndHomeCommand command = m_command.value_or(BattleEndHomeCommand{});
  m_command.reset();
  engine::Debug::Log("battle end: back to the home scene (start command " + std::to_string(static_cast<int>(command.kind)) +
                     ")");
  HomeScene::ChangeHomeState(StateCommand(command));
}
