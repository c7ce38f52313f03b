#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/states/shop/eShopWindowType.h"
#include "masterdata/event/cEventDataTable.h"
#include "quest/pages/portal/EventPortalButtons.h"
#include "quest/state/cQuestStatePageBase.h"

class WindowStateManager;

// The quest page of a large event: the event's portal template places buttons, each leading to one
// part of the event; a newly opened chapter is announced once and then its quest list opens.
class cQuestStatePageEventPortal : public engine::Cloneable<cQuestStatePageEventPortal, cQuestStatePageBase> {
 public:
  static constexpr int ChapterNoticeOrder = 610;
  static constexpr int PageOverSceneOrder = 50;

  // Where the page's taps lead. Production opens the real screens (see DefaultOpeners); tests
  // may record the calls instead.
  struct Openers {
    std::function<void(int shopTabId, eShopWindowType windowType, bool isSingleTab)> shop;
    std::function<void(const std::string& prefabPath, int chapter, int selectQuestId)> chapterQuestList;
    std::function<void(std::shared_ptr<WindowStateManager> stateManager, std::optional<int> collectiveId)> missionPopup;
    std::function<void(int bingoId)> bingo;
    std::function<void(int eventId)> stageSelect;
    std::function<void(int passId)> bonusPass;
    std::function<void(const std::string& prefabPath, const std::string& title, const std::string& message,
                       std::function<void()> onOk)>
        chapterNotice;
  };
  static Openers DefaultOpeners();
  // The board game's stage select of an event; set by the composition root.
  static std::function<void(int eventId)>& OpenStageSelectPageHook();

  void Setup(int chapterId, int questId, engine::Ref<cHeader> header) override;
  void ActLateSetup(const std::shared_ptr<QuestStateCmd>& cmd, eLateSetupInstruction instruction) override;
  void SetupStateManager(const std::shared_ptr<WindowStateManager>& stateManager) override { m_stateManager = stateManager; }
  eQuestStateType GetQuestStateOnBackAction() override;
  void ActSetupQuestSelectStateData(const QuestData& questData, cQuestSelectStateData& stateData) override;
  void SetTag(const std::string& tag) override { m_tag = tag; }
  virtual void OnButton(EventPortalButtonBase& button);

  bool OpenNewChapter();
  bool OpenTargetChapter();
  void OpenChapterQuestList(const std::string& prefabPath, int chapter, int selectQuestId);
  void OpenShopByTabId(int shopTabId, eShopWindowType windowType, bool isSingleTab);

  const std::optional<cEventData>& EventData() const { return m_eventData; }
  Openers& PageOpeners() { return m_openers; }

  std::vector<engine::Ref<EventPortalButtonBase>> m_buttons;
  std::string m_chapterNoticePrefabPath;

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  // Loads the chapter's quest list popup; a quest tapped in it opens the detail window stepping
  // through the popup's list.
  void OpenChapterQuestListPopup(const std::string& prefabPath, int chapter, int selectQuestId);

  std::shared_ptr<WindowStateManager> m_stateManager;
  std::string m_tag;
  std::optional<cEventData> m_eventData;
  int m_setupQuestId = 0;
  int m_setupChapterId = 0;
  Openers m_openers = DefaultOpeners();
};

// The portal page and its buttons as template types.
void RegisterEventPortalTemplateTypes();
