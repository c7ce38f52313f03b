/*
 * Opens the pause page of a battle and carries out what the player chooses there. OnMenuButton
 * suspends the battle and opens either the replay page or the normal one, which CreatePauseSetup
 * adapts to endless and sugoroku battles. The page's buttons come back through callbacks to
 * OnRetire, OnDeckOrganizationRetry or OnReplayFinish. Each of these sets the phase to None or
 * leaves through a BattleEndReport.
 */
#include "battle/scene/pause/BattlePauseMenu.h"

#include "account/mirror/UserData.h"
#include "account/states/units/DeckDataUtil.h"
#include "account/units/decks/DeckData.h"
#include "battle/core/system/GameSystem.h"
#include "battle/scene/end/BattleEndReport.h"
#include "battle/scene/entry/BoardGameBattle.h"
#include "battle/scene/game/GameScene.h"
#include "foundation/core/ServiceLocator.h"
#include "foundation/save/cSaveUtl.h"
#include "masterdata/messages/cMessageExpand.h"

std::string BattlePauseMenu::GetSugorokuRetirePrefabName(const IBoardGameBattle* context) {
  // A missing context or cell kind gives an empty optional, which equals neither kind below and so
  // ends at the plain retire page.
  const std::optional<IBoardGameBattle::eCellKind> cell = context != nullptr ? context->CurrentCellKind() : std::nullopt;
  if (cell == IBoardGameBattle::eCellKind::Goal) return SugorokuRetireBossPrefabName;
  if (cell == IBoardGameBattle::eCellKind::ForceBattle) return SugorokuRetireForceBattlePrefabName;
  return SugorokuRetirePrefabName;
}

IBattleSceneParts::PauseSetup BattlePauseMenu::CreatePauseSetup(GameScene& scene, bool isEndless, bool isSugoroku) {
  engine::Ref<GameScene> self(&scene);
  IBattleSceneParts::PauseSetup setup;
  // The callback holds a reference to the scene and tests it when pressed, because the page may
  // still call it once the scene is gone.
  setup.retireAction = [self] {
    if (self != nullptr) self->OnRetire();
  };
  if (isEndless) {
    setup.retirePagePrefabName = EndlessRetirePrefabName;
    setup.hideRetryButton = true;
  }
  if (isSugoroku) {
    // Comes after the endless case, so a battle that is both gets the sugoroku page but keeps the
    // hidden retry button.
    setup.retirePagePrefabName = GetSugorokuRetirePrefabName(GameScene::GetPlayBattleData().SugorokuContext.get());
    setup.deckOrganizationRetryAction = [self] {
      if (self != nullptr) self->OnDeckOrganizationRetry();
    };
    setup.retryMessage = cMessageExpand::GetMessage(eMessage::SUGOROKU_BATTLE_RETRY_TEXT).message();
  }
  return setup;
}

void GameScene::OnMenuButton() {
  // The menu must not open while a main phase function is running; the press is ignored, not saved
  // for later.
  if (m_IsMainPhaseFunctionCallingFlag) return;
  IBattleSceneParts& parts = Parts();
  // Suspended before the page shows; the page resumes the battle when it closes.
  GameSystem::Instance()->Suspend();
  if (m_isReplay) {
    engine::Ref<GameScene> self(this);
    parts.OpenReplayPausePage(BattlePauseMenu::ReplayPausePrefabPath, [self] {
      if (self != nullptr) self->OnReplayFinish();
    });
    // A replay has nothing to retire from or retry, so it skips the normal page's setup.
    return;
  }
  // Without quest data the battle counts as not endless.
  const bool endless = m_QuestData && m_QuestData->IsEndless();
  parts.OpenPausePage(BattlePauseMenu::PausePrefabPath,
                      BattlePauseMenu::CreatePauseSetup(*this, endless, IsSugorokuBattle()));
}

void GameScene::OnRetire() {
  ChangePhase(eGamePhase::None);
  if (IsSugorokuBattle()) {
    // The second argument tells a plain retire from a retry with a changed deck, which passes
    // true. Returning here skips the friend cleanup, the move home and the losing voice.
    Parts().CallSugorokuFromBattle(0, false);
    return;
  }
  const std::shared_ptr<UserData>& user = UserData::Instance();
  user->FriendState.ClearNotFollowingFriends();
  // Home without a request or a result screen.
  if (std::unique_ptr<BattleEndReport> report = BattleEndReport::CreateForScene())
    report->MoveHomeScene(false, eGamePhase::None);
  // The deck is the one last saved as selected, or deck 0 when nothing was saved. It may not
  // exist, so the voice is played only if it was found.
  const std::shared_ptr<DeckData> deck =
      user->GetFormationData().GetDeckData(cSaveUtl::Load<int>(cSaveUtl::SaveKind::SelectDeck, 0));
  if (deck != nullptr) DeckDataUtil::PlayVoiceAtRandom(*deck, eVoiceType::Lose);
}

void GameScene::OnDeckOrganizationRetry() {
  ChangePhase(eGamePhase::None);
  // Outside a sugoroku battle only the phase changes.
  if (IsSugorokuBattle()) Parts().CallSugorokuFromBattle(0, true);
}

void GameScene::OnReplayFinish() {
  // The report takes care of leaving the replay; when none can be made, the phase is at least set
  // to None.
  if (std::unique_ptr<BattleEndReport> report = BattleEndReport::CreateForScene()) {
    report->OnReplayFinish();
  } else {
    ChangePhase(eGamePhase::None);
  }
}
