/*
 * Drives the result flow after a battle: it opens one base screen, picks a page by the record's
 * call type, and finally runs the record's finish action. OpenResult instantiates the screen and
 * calls Setup, which hands the page service a closing action. Victory and kill-event records come
 * back through HandOver, which turns the record into a summary and enters Setup again; the other
 * paths end in OnClose. Retry and GoBattle leave the flow differently, by starting the quest
 * again. The m_closed flag is shared by both exits, so FinishCallback cannot run after a new
 * battle has taken over.
 */
#include "quest/result/WindowPageResult.h"

#include "account/mirror/UserData.h"
#include "account/possessions/cWalletManager.h"
#include "battle/scene/game/GameScene.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "foundation/core/ServiceLocator.h"
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/save/cSaveUtl.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "home/open/IShopPages.h"
#include "masterdata/messages/cMessageExpand.h"
#include "masterdata/quest/QuestDataBase.h"
#include "quest/result/cResultRetryConfirm.h"
#include "quest/result/victory/ResultCanvas.h"
#include "server/access/ServerAccessManager.h"
#include "ui/dialogs/WindowMessagePopupManager.h"
#include "ui/pages/WindowPageManager.h"
#include "ui/pages/cPageTemplateLoader.h"

namespace {

// The null result is passed on after the log line, so the caller has to check it; Setup does and
// closes the results.
std::shared_ptr<IResultPages> Pages() {
  std::shared_ptr<IResultPages> pages = ServiceLocator::Find<IResultPages>();
  if (pages == nullptr) engine::Debug::LogError("result: no result pages are bound");
  return pages;
}

void SetCover(bool set) {
  if (engine::Ref<CanvasCoverManager> covers = CanvasCoverManager::Instance()) {
    covers->SetActiveCover(CanvasCoverManager::Type::CanvasCover, set);
  }
}

}  // namespace

std::string cResultPagePrefabDataExpand::GetPrefabPath(eResultPagePrefabData callType) {
  // The cases are the enum's integer values and have to stay in step with the numbers in Setup's
  // switch. For example, 10 gives the Sugoroku defeat prefab here and goes to ShowDefeat there.
  switch (static_cast<int>(callType)) {
    case 2: return "UI/Result/Result_Victory.prefab";
    case 3: return "UI/Result/Result_Defeat.prefab";
    case 4: return "UI/Result/Result_Summary_skip.prefab";
    case 5: return "UI/Result/Result_Summary.prefab";
    case 6: return "UI/Result/Result_EndlessVictory.prefab";
    case 7: return "UI/Result/Result_TrainingEventVictory.prefab";
    case 8: return "UI/Result/Result_KillEventVictory.prefab";
    case 9: return "UI/Result/Result_DungeonAttackVictory.prefab";
    case 10: return "UI/Result/Result_DefeatSugoroku.prefab";
    case 11: return "UI/Result/Result_Victory_Finish.prefab";
    default: return {};
  }
}

std::string cResultPopupDataExpand::GetPrefabPath(eResultPopupData popup) {
  // Enumerator names run one ahead of their values: PopUp_4 has the value 3 and gives the retry
  // confirmation used by Retry. A value outside the enum falls through the switch to the empty
  // path.
  switch (popup) {
    case eResultPopupData::PopUp_1: return "UI/Result/Result_Confirm_Delegate.prefab";
    case eResultPopupData::PopUp_2: return "UI/Result/Result_Popup_2.prefab";
    case eResultPopupData::PopUp_3: return "UI/Result/Result_Popup_3.prefab";
    case eResultPopupData::PopUp_4: return "UI/Result/Result_Confirm_Retry.prefab";
    case eResultPopupData::PopUp_5: return "UI/Result/Result_Popup_5.prefab";
  }
  return {};
}

void WindowPageResult::OpenResult(std::shared_ptr<cResultData> data, PopupMessage popupMessage) {
  // The handler captures the record and message by value because the coroutine path may call it
  // after OpenResult has returned.
  auto made = [data, popupMessage](std::shared_ptr<const engine::Template> loaded) {
    engine::Ref<engine::GameObject> obj;
    if (loaded != nullptr) obj = loaded->Instantiate(ResultCanvas::SceneCanvas(UICanvasType::Main).get());
    engine::Ref<WindowPageResult> screen = obj != nullptr ? obj->GetComponent<WindowPageResult>() : nullptr;
    if (screen == nullptr) {
      // Without its screen the player would be held after the battle: the flow runs on a bare one.
      engine::Debug::LogError(std::string("result: no result screen in ") + BasePrefabPath);
      // An instance without the component is destroyed first, so it does not stay on the canvas
      // beside the bare replacement.
      if (obj != nullptr) engine::Destroy(obj.get());
      screen = engine::GameObject::Create("Result_Base")->AddComponent<WindowPageResult>();
    }
    screen->Setup(data, popupMessage);
  };
  // A true result ends the call here; starting the coroutine as well would build a second screen
  // for the same record.
  if (cPageTemplateLoader::TryFromStock(BasePrefabPath, made)) return;
  CoroutineRunner::Run(cPageTemplateLoader::Load(BasePrefabPath, made));
}

void WindowPageResult::Setup(std::shared_ptr<cResultData> data, PopupMessage popupMessage) {
  // Stored before the check, so that OnClose can still find FinishCallback when the record exists
  // but no pages are bound.
  m_data = std::move(data);
  std::shared_ptr<IResultPages> pages = Pages();
  if (m_data == nullptr || pages == nullptr) {
    OnClose();
    return;
  }
  engine::Ref<WindowPageResult> self(this);
  auto close = [self] {
    if (self != nullptr) self->OnClose();
  };
  // Traced for type 2: the cover goes up and ShowVictory runs, its finish calls HandOver, which
  // lowers the cover and changes the type to Summary, and the second Setup shows the summary with
  // the popup message. That page's close action then reaches OnClose.
  switch (static_cast<int>(m_data->CallType)) {
    case 3:   // Defeat
    case 10:  // DefeatSugoroku
      pages->ShowDefeat(m_data, popupMessage, close);
      break;
    case 4:  // Delegate
      pages->ShowSummary(m_data, std::nullopt, close);
      break;
    case 5:  // Summary
      pages->ShowSummary(m_data, popupMessage, close);
      break;
    case 6:  // EndlessVictory: the kill count is the last page.
      pages->ShowTargetCount(m_data, popupMessage, close);
      break;
    case 8:  // KillEventVictory: the popup message waits for the summary.
      pages->ShowTargetCount(m_data, std::nullopt, [self, popupMessage] {
        if (self != nullptr) self->HandOver(popupMessage, false);
      });
      break;
    case 2:   // Victory
    case 7:   // TrainingEventVictory
    case 9:   // DungeonAttackVictory
    case 11:  // Victory_Finish
      // Raised before the victory page is requested; the matching call is the lowerCover argument
      // of true in the finish action below. The kill-event path does not raise it and therefore
      // passes false.
      SetCover(true);
      pages->ShowVictory(m_data, [self, popupMessage] {
        if (self != nullptr) self->HandOver(popupMessage, true);
      });
      break;
    default:
      // Nothing to show: the results end at once.
      engine::Debug::LogWarning("result: a record with nothing to show");
      OnClose();
      break;
  }
}

void WindowPageResult::HandOver(PopupMessage popupMessage, bool lowerCover) {
  if (lowerCover) SetCover(false);
  if (m_data == nullptr) return;
  // The type has to change before Setup runs again, otherwise the switch would choose the same
  // first page once more. Setup takes its argument by value, so moving from it does not empty the
  // m_data passed here.
  m_data->ChangeType(cResultData::Summary);
  Setup(m_data, popupMessage);
}

void WindowPageResult::OnClose() {
  // Several callbacks can end up here, so the flag makes a second call do nothing: FinishCallback
  // runs at most once.
  if (m_closed) return;
  m_closed = true;
  UserData::Instance()->FriendState.ClearNotFollowingFriends();
  // Copied out before the object is destroyed, because the record is reached through this screen's
  // member. The callback runs last, when nothing here needs the screen any more.
  std::function<void()> finish = m_data != nullptr ? m_data->FinishCallback : nullptr;
  engine::Destroy(gameObject());
  if (finish) finish();
}

// Checks the playable term, then the cost if isStamina is set, and then asks for confirmation; the
// popup's action leads to GoBattle. With isStamina false the cost checks are skipped, but the flag
// is still passed to the popup.
void WindowPageResult::Retry(bool isStamina) {
  const int questId = cSaveUtl::Load<int32_t>(cSaveUtl::SaveKind::SelectQuest, 0);
  const QuestData quest = QuestDataBase::Instance()->GetDataFromId(questId);
  engine::Ref<WindowPageResult> self(this);
  if (!quest.IsWithinPlayableTerm()) {
    WindowMessagePopupManager::BaseOkWindow(
        1400, cMessageExpand::GetMessage(eMessage::TERM_IS_ALREADY_END),
        cMessageExpand::GetMessage(eMessage::COMMON_BUTTON_OK).message(),
        [self] {
          if (self != nullptr) self->OnClose();
        },
        nullptr);
    return;
  }
  if (isStamina) {
    // A quest paid with an item is checked against the wallet and other quests against stamina,
    // both using mana() as the price. With a price of 20, holding 15 stops here and holding
    // exactly 20 goes on. Without a wallet manager the held count is 0, and the item's own key
    // stands in for its name.
    if (const auto item = quest.ConsumptionItem()) {
      engine::Ref<cWalletManager> wallets = cWalletManager::Instance();
      const int64_t held = wallets != nullptr ? wallets->GetPossessCount(item->first, item->second) : 0;
      if (held < quest.mana()) {
        const std::string name =
            wallets != nullptr ? wallets->GetWalletName(item->first, item->second).value_or(item->second) : item->second;
        WindowMessagePopupManager::OpenNotEnoughItem(1400, name, nullptr, nullptr);
        return;
      }
    } else if (UserData::Instance()->StaminaLevel.Stamina() < quest.mana()) {
      if (auto shop = ServiceLocator::Find<IShopPages>()) {
        shop->OpenStaminaConfirm(
            [self] {
              // Starts over from the top after the shop, so the term and the new stamina value are
              // both checked again.
              if (self != nullptr) self->Retry(true);
            },
            610, 610, nullptr, IShopPages::ParentType::Result);
      }
      return;
    }
  }
  WindowPageManager::CreateWindowAsync<cResultRetryConfirm>(
      cResultPopupDataExpand::GetPrefabPath(eResultPopupData::PopUp_4),
      [self, quest, isStamina](engine::Ref<cResultRetryConfirm> popup) {
        engine::Ref<WindowPageManager> pages = WindowPageManager::Instance();
        if (popup == nullptr || pages == nullptr) return;
        // The quest is captured by value since the window is created asynchronously, after this
        // function's local copy is gone.
        popup->Setup(quest, 0, 0, isStamina, false, [self] {
          if (self != nullptr) self->GoBattle();
        });
        pages->OpenPage(engine::Ref<WindowPage>(popup.get()), WindowPageManager::Adjunct::PanelBack,
                        WindowPageManager::ParentType::Result);
      });
}

void WindowPageResult::GoBattle() {
  const int questId = cSaveUtl::Load<int32_t>(cSaveUtl::SaveKind::SelectQuest, 0);
  const int deckNumber = cSaveUtl::Load<int32_t>(cSaveUtl::SaveKind::SelectDeck, 0);
  UserData& user = *UserData::Instance();
  // Stays empty when no friend is selected, so the request then carries no owner code.
  std::optional<std::string> ownerCode;
  if (user.FriendState.SelectedFriend != nullptr) ownerCode = user.FriendState.SelectedFriend->UserCode;
  engine::Ref<ServerAccessManager> access = ServerAccessManager::Instance();
  if (access == nullptr) {
    engine::Debug::LogError("result: no server access to start the quest again");
    return;
  }
  engine::Ref<WindowPageResult> self(this);
  access->StartQuest(
      questId, deckNumber, ownerCode, 0,
      [self, questId](std::shared_ptr<ServerData::StartQuestResponseData> answer) {
        // Without an answer the screen stays open and m_closed stays false, so the results can
        // still be closed normally.
        if (answer == nullptr) return;
        // The record's finish action would change the scene itself; the new battle is the way on,
        // so the screen closes without it.
        if (self != nullptr) {
          // Setting the flag directly makes a later OnClose return early. The friend clean-up is
          // repeated here because that early return would skip it.
          self->m_closed = true;
          UserData::Instance()->FriendState.ClearNotFollowingFriends();
          engine::Destroy(self->gameObject());
        }
        // Points into the answer, so it is valid only while the answer is alive; null means that
        // the answer carried no sub-skill list.
        const std::vector<ServerData::PlayerSubSkill>* subSkills =
            answer->sub_skill_list ? &*answer->sub_skill_list : nullptr;
        GameScene::CallGameScene(questId, false, answer->txid, subSkills, false, false, true, 0, nullptr);
      },
      nullptr);
}
