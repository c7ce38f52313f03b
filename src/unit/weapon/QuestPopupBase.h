#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/widgets/toast/ToastObject.h"
#include "masterdata/quest/QuestData.h"
#include "quest/state/QuestViewController.h"
#include "ui/pages/WindowCreatePage.h"

// A popup that lists the quests where something can be obtained and jumps to one of them; a
// locked quest is refused with a toast.
class QuestPopupBase : public engine::Cloneable<QuestPopupBase, WindowCreatePage> {
 public:
  using QuestAction = std::function<void(const QuestData&)>;

  // May be called again on an open popup. externalToast: where the locked-quest toast plays; the
  // popup's own toast without one.
  void Setup(const std::string& explanationText, const std::vector<QuestData>& targetQuest,
             QuestAction changeQuestStateAction, engine::Ref<ToastFastObject> externalToast);
  // The row template of a quest; none for the list's default row.
  virtual engine::Ref<cQuestContent> GetQuestScrollCustomContent(const QuestData& quest) const;
  // A row's start: an unlocked quest runs the action, then the home screen moves to its detail.
  void ChangeQuestState(const std::shared_ptr<cQuestContentData>& questContentData);

  // The quest list of a popup: these quests with their row templates and start action, every
  // unlocked one selected.
  static void FillQuestList(QuestViewController& list, std::vector<QuestData> quests,
                            QuestViewController::ContentOriginGetter rowTemplate,
                            std::function<void(const std::shared_ptr<cQuestContentData>&)> start);
  // Moves the home screen to the quest's state with its detail shown.
  static void OpenQuestDetail(int questId);

  engine::Ref<QuestViewController> m_questViewController;
  engine::Ref<engine::GameObject> m_questNoneText;
  engine::Ref<ToastFastObject> m_canNotQuestStartToast;
  engine::Ref<engine::Text> m_explanationText;
  engine::Ref<cQuestContent> m_dungeonAttackContentPrefab;
  engine::Ref<cQuestContent> m_characterEnhanceContentPrefab;

 protected:
  QuestAction m_changeQuestStateAction;
  engine::Ref<ToastFastObject> m_externalToast;
  bool m_isFirstSetup = true;
};
