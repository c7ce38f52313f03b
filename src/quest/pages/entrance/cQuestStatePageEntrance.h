#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "masterdata/quest/eQuestCategory.h"
#include "masterdata/tables/cTextTables.h"
#include "quest/banner/QuestGuideMessageSet.h"
#include "quest/pages/entrance/QuestEntranceEventButton.h"
#include "quest/state/cQuestStatePageBase.h"

class IBannerDataRepository;
class StandingPicture;

// The first page of the Quest state: a button per quest category, the side story (or the welcome
// event), the event banners and the resident event buttons, with the navigator's guide line. The
// choices go to the controller's callbacks; the page itself starts no quest.
class cQuestStatePageEntrance : public engine::Cloneable<cQuestStatePageEntrance, cQuestStatePageBase> {
 public:
  static constexpr int NavigatorResource = 30005;
  static constexpr const char* WelcomeEventTag = "welcome_event";

  class EntranceButton : public engine::Cloneable<EntranceButton> {
   public:
    void OnCloned(const engine::CloneMap& map) override {
      m_button = map(m_button);
      m_text = map(m_text);
    }
    eQuestCategory m_category = eQuestCategory::None;
    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::Text> m_text;
  };
  class ResidentEventButton : public engine::Cloneable<ResidentEventButton> {
   public:
    void OnCloned(const engine::CloneMap& map) override {
      m_button = map(m_button);
      m_text = map(m_text);
    }
    engine::Ref<engine::Button> m_button;
    std::string m_eventTag;
    TransitionCategory m_transition = TransitionCategory::None;
    engine::Ref<engine::Text> m_text;
  };

  void SetSelectPanelEvent(std::function<void(eQuestCategory)> f) { m_selectCategory = std::move(f); }
  void SetSelectSubStoryEvent(std::function<void()> f) { m_selectSubStory = std::move(f); }
  void SetSelectEvent(std::function<void(const std::string&)> f) { m_selectEvent = std::move(f); }
  void SetSelectResidentEvent(std::function<void(const std::string&, TransitionCategory)> f) {
    m_selectResidentEvent = std::move(f);
  }
  bool HasSelectPanelEvent() const { return static_cast<bool>(m_selectCategory); }

  void OnBannerButton(eQuestCategory category);
  void OnSubStoryButton();
  void OnWelcomeEventButton();
  void OnEventButton(int index);
  void OnResidentEventButton(const std::string& tag, TransitionCategory transition);

  void SetGuideMessage(eQuestGuideType type);
  void InitializeEventButtons();
  void AfterTutorialAction();
  bool TutorialStepAction();
  static std::pair<bool, std::string> IsSubStoryUnlocked();
  static std::pair<bool, std::string> IsEventUnlocked(const std::string& eventTag);

  // The category button of a category; null without one.
  engine::Ref<engine::Button> CategoryButton(eQuestCategory category) const;
  // Where the banners come from; the asset repository unless a test sets another.
  void SetBannerRepository(std::shared_ptr<IBannerDataRepository> repository) { m_bannerRepository = std::move(repository); }
  const std::vector<std::string>& EventTags() const { return eventTags; }
  std::string GuideText() const { return guideMessageText != nullptr ? guideMessageText->text() : std::string(); }
  // For a test of the once-a-process line.
  static void ResetFirstTimeRecommendedForTest() { HasShowedFirstTimeRecommended() = false; }

  void OnCloned(const engine::CloneMap& map) override;

  engine::Ref<StandingPicture> m_unitViwer;
  std::vector<engine::Ref<EntranceButton>> m_status;
  engine::Ref<QuestEntranceEventButton> subStoryButton;
  engine::Ref<QuestEntranceEventButton> welcomeEventButton;
  std::vector<engine::Ref<ResidentEventButton>> residentEventButton;
  std::vector<engine::Ref<QuestEntranceEventButton>> eventButtons;
  engine::Ref<engine::GameObject> guideRoot;
  engine::Ref<engine::Text> guideMessageText;

 protected:
  void Awake() override;
  void ActStartOpenFunction() override;
  void ActFinishOpenFunction() override;

 private:
  void ShowEventBanners(IBannerDataRepository& repository);

  std::function<void(eQuestCategory)> m_selectCategory;
  std::function<void()> m_selectSubStory;
  std::function<void(const std::string&)> m_selectEvent;
  std::function<void(const std::string&, TransitionCategory)> m_selectResidentEvent;
  std::optional<QuestGuideMessageSet> guideMessageSet;
  std::vector<std::string> eventTags;
  std::shared_ptr<IBannerDataRepository> m_bannerRepository;
  bool m_tutorialRunning = false;
  // The thread's, set back by a reset of its statics.
  static bool& HasShowedFirstTimeRecommended();
};
