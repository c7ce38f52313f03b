/*
 * Runs the shared part of the quest popups: it fills the list, shows a text when there are no
 * quests, and handles the start of a row. Setup stores the caller's action and passes the list two
 * callbacks, one to pick a row template and one that leads to ChangeQuestState. That method either
 * runs the action and opens the quest's detail, or plays a toast with the locked message.
 */
#include "unit/weapon/QuestPopupBase.h"

#include "foundation/widgets/toast/cToastUtl.h"
#include "home/HomeScene.h"
#include "masterdata/messages/cMessageExpand.h"
#include "quest/state/QuestStateController.h"

void QuestPopupBase::Setup(const std::string& explanationText, const std::vector<QuestData>& targetQuest,
                           QuestAction changeQuestStateAction, engine::Ref<ToastFastObject> externalToast) {
  m_changeQuestStateAction = std::move(changeQuestStateAction);
  m_externalToast = std::move(externalToast);
  // Runs on the first Setup only. The flag is cleared below even when the toast is null, so a
  // toast assigned after that is not prepared by a later call.
  if (m_isFirstSetup && m_canNotQuestStartToast != nullptr) cToastUtl::Setup(*m_canNotQuestStartToast);
  if (m_questViewController != nullptr) {
    engine::Ref<QuestPopupBase> self(this);
    FillQuestList(
        *m_questViewController, targetQuest,
        [self](const QuestData& quest) {
          return self != nullptr ? self->GetQuestScrollCustomContent(quest) : engine::Ref<cQuestContent>();
        },
        [self](const std::shared_ptr<cQuestContentData>& content) {
          if (self != nullptr) self->ChangeQuestState(content);
        });
  }
  // FillQuestList takes its vector by value, so targetQuest is still intact here.
  if (m_questNoneText != nullptr) m_questNoneText->SetActive(targetQuest.empty());
  if (m_explanationText != nullptr) m_explanationText->SetText(explanationText);
  m_isFirstSetup = false;
}

engine::Ref<cQuestContent> QuestPopupBase::GetQuestScrollCustomContent(const QuestData& quest) const {
  // The dungeon test comes first, so a quest for which both tests hold gets the dungeon template.
  if (quest.IsDungeonAttack()) return m_dungeonAttackContentPrefab;
  if (quest.IsCharacterEnhance()) return m_characterEnhanceContentPrefab;
  return nullptr;
}

void QuestPopupBase::ChangeQuestState(const std::shared_ptr<cQuestContentData>& questContentData) {
  if (questContentData == nullptr) return;
  const QuestData& quest = questContentData->Data;
  if (quest.IsUnlocked()) {
    // The action runs before the screen change, so whatever it saves is in place when the quest
    // screen is requested.
    if (m_changeQuestStateAction) m_changeQuestStateAction(quest);
    OpenQuestDetail(quest.Id());
    return;
  }
  const std::string locked = cMessageExpand::GetMessage(eMessage::SELECT_QUEST_LOCKED).message();
  // An external toast takes precedence over the popup's own; with neither, the refusal is silent.
  engine::Ref<ToastFastObject> toast = m_externalToast != nullptr ? m_externalToast : m_canNotQuestStartToast;
  if (toast != nullptr) cToastUtl::Play(*toast, locked);
}

void QuestPopupBase::FillQuestList(QuestViewController& list, std::vector<QuestData> quests,
                                   QuestViewController::ContentOriginGetter rowTemplate,
                                   std::function<void(const std::shared_ptr<cQuestContentData>&)> start) {
  list.Setup(std::move(rowTemplate));
  auto info = std::make_shared<QuestViewController::AddInfo>();
  info->QuestDataArray = std::move(quests);
  info->QuestStartAction = std::move(start);
  list.SetData(info);
  // The selection works on the rows' quests, so it follows SetData.
  list.SetAllUnlockedSelected();
}

void QuestPopupBase::OpenQuestDetail(int questId) {
  auto cmd = std::make_shared<QuestStateController::StateCmd>(questId, false);
  cmd->SetShowDetail(true);
  HomeScene::ChangeHomeState(cmd);
}
