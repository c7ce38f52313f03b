/*
 * Shows the ending of a watched replay and passes control back through one close action. Open
 * chooses between a kill-count page and the replay page; a win also plays a victory animation
 * page. Pages arrive through callbacks, and each route lowers the canvas cover itself, including
 * those where a page could not be created. The close action is wrapped so that several holders can
 * call it but it runs once.
 */
#include "quest/result/WindowPageResultReplay.h"

#include "battle/core/system/GameSystem.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "quest/result/ResultPages.h"
#include "quest/result/killcount/WindowPageResultTargetCount.h"
#include "quest/result/victory/ResultCanvas.h"
#include "quest/result/victory/WindowPageResultVictory.h"

namespace {

void LowerCover() {
  if (engine::Ref<CanvasCoverManager> covers = CanvasCoverManager::Instance()) {
    covers->SetActiveCover(CanvasCoverManager::Type::CanvasCover, false);
  }
}

// Runs the close action once.
std::function<void()> Once(std::function<void()> action) {
  // Copies of the returned function share this holder, so a call through one copy also uses up the
  // others.
  auto held = std::make_shared<std::function<void()>>(std::move(action));
  return [held] {
    // Emptied before the action runs, so a nested call from inside the action finds nothing to
    // run.
    std::function<void()> run = std::move(*held);
    *held = nullptr;
    if (run) run();
  };
}

void OpenKillCount(const char* path, int killCount, int maxKillCount, std::function<void()> onClose) {
  ResultPages::CreateFree<WindowPageResultTargetCount>(path, [killCount, maxKillCount, onClose](auto page) {
    LowerCover();
    if (page == nullptr) {
      // With no page to close, the close action is called here so that the replay does not get
      // stuck.
      if (onClose) onClose();
      return;
    }
    const GameSystem& battle = *GameSystem::Instance();
    page->Setup(battle.QuestMode(), killCount, maxKillCount, std::nullopt, onClose);
    if (battle.IsForceBattleEnd()) page->SetBattleEndResult();
  });
}

}  // namespace

void WindowPageResultReplay::Open(const QuestData& questData, bool victory, std::function<void()> onClose) {
  std::function<void()> close = Once(std::move(onClose));
  const GameSystem& battle = *GameSystem::Instance();
  if (questData.IsEndless()) {
    // Endless quests pass TargetKillCount while the everyone's-kill event passes KillCount; the
    // maximum comes from the quest data in both.
    OpenKillCount(EndlessPrefabPath, battle.TargetKillCount(), questData.TargetMaxKillCount(), close);
    return;
  }
  if (questData.IsEveryoneKillEvent()) {
    OpenKillCount(KillEventPrefabPath, battle.KillCount(), questData.TargetMaxKillCount(), close);
    return;
  }
  // Read now, because questData is a reference and may no longer be valid when the load callback
  // runs.
  const bool training = questData.IsTrainingEvent();
  ResultPages::LoadFree(ReplayPrefabPath, [victory, training, close](engine::Ref<engine::GameObject> obj) {
    engine::Ref<WindowPageResultReplay> replay = obj != nullptr ? obj->GetComponent<WindowPageResultReplay>() : nullptr;
    if (obj != nullptr && replay == nullptr) replay = obj->AddComponent<WindowPageResultReplay>();
    if (replay == nullptr) {
      // Without the replay page the replay is left at once.
      LowerCover();
      if (close) close();
      return;
    }
    if (engine::Ref<engine::Transform> main = ResultCanvas::SceneCanvas(UICanvasType::Main)) {
      replay->transform()->SetParent(main.get(), false);
    }
    replay->onClose = close;
    if (!victory) {
      LowerCover();
    } else if (training) {
      // On a win the cover stays up until the victory page calls this action, or goes down at once
      // if that page is missing. A loss has no animation and lowers it directly.
      PlayTrainingEventVictory(LowerCover);
    } else {
      PlayVictory(LowerCover);
    }
  });
}

void WindowPageResultReplay::PlayVictory(std::function<void()> onCompleted) {
  ResultPages::CreateFree<WindowPageResultVictory>(
      cResultPagePrefabDataExpand::GetPrefabPath(eResultPagePrefabData::Victory), [onCompleted](auto page) {
        if (page == nullptr) {
          if (onCompleted) onCompleted();
          return;
        }
        page->Setup(true, onCompleted);
      });
}

void WindowPageResultReplay::PlayTrainingEventVictory(std::function<void()> onCompleted) {
  ResultPages::CreateFree<WindowPageResultTrainingEventVictory>(
      cResultPagePrefabDataExpand::GetPrefabPath(eResultPagePrefabData::TrainingEventVictory), [onCompleted](auto page) {
        if (page == nullptr) {
          if (onCompleted) onCompleted();
          return;
        }
        page->Setup(onCompleted);
      });
}

void WindowPageResultReplay::OnClose() {
  // The local copy keeps the function alive while it runs, even if it destroys this page and its
  // member.
  std::function<void()> close = onClose;
  if (close) close();
}
