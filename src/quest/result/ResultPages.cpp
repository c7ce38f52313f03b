/*
 * Builds the result pages from the template path that belongs to the record's call type, sets them
 * up and ties their end to the caller's callback. Victory and kill-count pages are loaded as free
 * objects through CreateFree and LoadFree, while the summary and defeat pages are created by the
 * page manager and then opened by OpenOnResult. A page that comes back null runs the callback at
 * once, so the sequence moves on without it. The record is shared with the callbacks that need it,
 * which keeps it alive while a template loads.
 */
#include "quest/result/ResultPages.h"

#include "account/states/units/DeckDataUtil.h"
#include "battle/core/system/GameSystem.h"
#include "engine/core/Debug.h"
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/screen/UICanvasType.h"
#include "foundation/voices/eVoiceType.h"
#include "quest/result/WindowPageResultSummary.h"
#include "quest/result/defeat/WindowPageResultDefeat.h"
#include "quest/result/killcount/WindowPageResultTargetCount.h"
#include "quest/result/victory/ResultCanvas.h"
#include "quest/result/victory/WindowPageResultVictory.h"
#include "ui/pages/WindowPageManager.h"
#include "ui/pages/cPageTemplateLoader.h"

namespace {

// Plays one of the deck's voices for the occasion; a record without a deck stays silent.
void Speak(const cResultData& data, eVoiceType voice) {
  if (data.Deck != nullptr) DeckDataUtil::PlayVoiceAtRandom(*data.Deck, voice);
}

// A page the page manager would never deliver leaves the results instead of holding them.
bool HasTemplate(const std::string& path) {
  // Used before the page manager is asked, so a missing template is found while the caller can
  // still run its callback directly.
  if (cPageTemplateLoader::Preload(path) != nullptr) return true;
  engine::Debug::LogError("result: no page template " + path);
  return false;
}

}  // namespace

void ResultPages::LoadFree(const std::string& path, std::function<void(engine::Ref<engine::GameObject>)> made) {
  // Handed to the stock and to the loading routine alike, so a ready template and a freshly loaded
  // one end the same way. Path and made are copied in because loading can outlast this call.
  auto deliver = [path, made](std::shared_ptr<const engine::Template> loaded) {
    if (loaded == nullptr) {
      engine::Debug::LogError("result: no page template " + path);
      if (made) made(nullptr);
      return;
    }
    // Instantiated without a parent, which is what makes it a free object: the page manager
    // neither places nor closes it.
    if (made) made(loaded->Instantiate(nullptr));
  };
  // True means the stock has taken over the delivery. Going on to load as well would run made a
  // second time and create a second page.
  if (cPageTemplateLoader::TryFromStock(path, deliver)) return;
  CoroutineRunner::Run(cPageTemplateLoader::Load(path, deliver));
}

void ResultPages::OpenOnResult(engine::Ref<WindowPage> page) {
  engine::Ref<WindowPageManager> pages = WindowPageManager::Instance();
  // Nothing is reported back from here, so a page without a manager is simply not opened.
  if (page == nullptr || pages == nullptr) return;
  // The Result parent is pointed at the scene's canvas before the page opens under it. If the
  // scene has no such canvas, the parent stays as it was.
  if (engine::Ref<engine::Transform> canvas = ResultCanvas::SceneCanvas(UICanvasType::BattleResult)) {
    pages->SetPageParent(WindowPageManager::ParentType::Result, canvas.get());
  }
  pages->OpenPage(page, WindowPageManager::Adjunct::PanelBack, WindowPageManager::ParentType::Result);
}

void ResultPages::ShowVictory(const std::shared_ptr<cResultData>& data, std::function<void()> finish) {
  const std::string path = cResultPagePrefabDataExpand::GetPrefabPath(data->CallType);
  // A page that cannot be made hands over at once: the summary still comes.
  switch (static_cast<int>(data->CallType)) {
    // This page's Setup takes just the callback, unlike the other two victory pages.
    case 7:  // TrainingEventVictory
      CreateFree<WindowPageResultTrainingEventVictory>(path, [finish](auto page) {
        if (page == nullptr) {
          if (finish) finish();
          return;
        }
        page->Setup(finish);
      });
      return;
    case 9: {  // DungeonAttackVictory
      std::vector<int> achieved;
      // The list is copied before loading, so the callback needs no hold on the record. Without a
      // confirmation or a list it stays empty, and the page then hides its reward lines.
      if (auto growth = cResultData::GrowthConfirmation(*data); growth != nullptr && growth->achievedList) {
        achieved.assign(growth->achievedList->begin(), growth->achievedList->end());
      }
      CreateFree<WindowPageDungeonAttackResultVictory>(path, [finish, achieved](auto page) {
        if (page == nullptr) {
          if (finish) finish();
          return;
        }
        page->Setup(true, finish);
        page->SetResultRewardText(achieved);
      });
      return;
    }
    // Any call type other than 7 and 9 gets the ordinary victory page, on the template path of its
    // own type.
    default:
      CreateFree<WindowPageResultVictory>(path, [finish](auto page) {
        if (page == nullptr) {
          if (finish) finish();
          return;
        }
        page->Setup(true, finish);
      });
      return;
  }
}

void ResultPages::ShowTargetCount(const std::shared_ptr<cResultData>& data, PopupMessage popupMessage,
                                  std::function<void()> finish) {
  const std::string path = cResultPagePrefabDataExpand::GetPrefabPath(data->CallType);
  CreateFree<WindowPageResultTargetCount>(path, [data, popupMessage, finish](engine::Ref<WindowPageResultTargetCount> page) {
    if (page == nullptr) {
      if (finish) finish();
      return;
    }
    // The page does not remove itself, so its callback keeps a reference to destroy it by.
    engine::Ref<WindowPageResultTargetCount> made = page;
    page->Setup(data->QuestMode, data->TargetKillCount, data->TargetMaxKillCount, popupMessage, [made, finish] {
      // The kill-count page goes before the next page or the end of the results.
      if (made != nullptr) engine::Destroy(made->gameObject());
      if (finish) finish();
    });
    // Comes after Setup, so the forced end is applied to a page that already has its counts.
    if (GameSystem::Instance()->IsForceBattleEnd()) page->SetBattleEndResult();
  });
}

void ResultPages::ShowSummary(const std::shared_ptr<cResultData>& data, PopupMessage popupMessage,
                              std::function<void()> close) {
  const std::string path = cResultPagePrefabDataExpand::GetPrefabPath(data->CallType);
  // Other call types can use this page too, but only Summary gets a victory voice.
  const bool isSummary = data->CallType == cResultData::Summary;
  if (!HasTemplate(path)) {
    if (close) close();
    return;
  }
  WindowPageManager::CreateWindowAsync<WindowPageResultSummary>(
      path, [data, popupMessage, close, isSummary](engine::Ref<WindowPageResultSummary> page) {
        if (page == nullptr) {
          if (close) close();
          return;
        }
        page->Setup(data, popupMessage, close);
        if (isSummary) {
          // Victory_1 is kept for the maximum evaluation; a lower one gets Victory_2.
          Speak(*data, GameSystem::Instance()->IsMaxEvaluation() ? eVoiceType::Victory_1 : eVoiceType::Victory_2);
        }
        // Opened last, so the page is already filled when it appears.
        OpenOnResult(engine::Ref<WindowPage>(page.get()));
      });
}

void ResultPages::ShowDefeat(const std::shared_ptr<cResultData>& data, PopupMessage popupMessage,
                             std::function<void()> finish) {
  const std::string path = cResultPagePrefabDataExpand::GetPrefabPath(data->CallType);
  if (!HasTemplate(path)) {
    if (finish) finish();
    return;
  }
  WindowPageManager::CreateWindowAsync<WindowPageResultDefeat>(
      path, [data, popupMessage, finish](engine::Ref<WindowPageResultDefeat> page) {
        if (page == nullptr) {
          if (finish) finish();
          return;
        }
        page->Setup(data, popupMessage, finish);
        // Unlike the summary, the defeat page speaks for whatever call type brought it here.
        Speak(*data, eVoiceType::Lose);
        OpenOnResult(engine::Ref<WindowPage>(page.get()));
      });
}
