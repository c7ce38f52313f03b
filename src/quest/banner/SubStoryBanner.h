#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/time/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "masterdata/event/cEventDataTable.h"
#include "masterdata/story/StoryData.h"
#include "ui/pages/WindowCreatePage.h"

// One side story of the side-story list: its banner, its stars over the event's quests, the
// button into its quests and the one that shows its outline.
class SubStoryBanner : public engine::Cloneable<SubStoryBanner> {
 public:
  static constexpr const char* OutlinePopupPath = "UI/Quest/SubStoryOutlinePopup.prefab";

  void Setup(const cSubStoryData& data, std::function<void(const cEventData&)> onClick);
  void SetupSdImage(const std::string& resourceId);
  static void OpenSubStoryOutlinePopup(const std::string& bannerSprite, const std::string& outline,
                                       std::function<void()> onClick);
  static std::string GetEventUnitName(int eventId);
  // "Banner/{id}/banner_subevent.png" and "Event/{id}/event_sd.png"; empty for an unsafe id.
  static std::string BannerPath(const std::string& resourceId);
  static std::string SdPath(const std::string& resourceId);

  bool IsCompleted() const { return m_isCompleted; }
  engine::DateTime EventDate() const { return m_eventDate; }
  void OnCloned(const engine::CloneMap& map) override;

  engine::Ref<engine::Text> starText;
  engine::Ref<engine::Image> bannerImage;
  engine::Ref<engine::Button> bannerButton;
  engine::Ref<engine::Button> storyButton;
  engine::Ref<engine::Image> m_sdImage;

 private:
  bool m_isCompleted = false;
  engine::DateTime m_eventDate;
  std::function<void()> m_onBanner;
};

// The outline of a side story, with a button into its quests.
class cPopupSubStoryOutline : public engine::Cloneable<cPopupSubStoryOutline, WindowCreatePage> {
 public:
  void Setup(const std::string& bannerSprite, const std::string& outline, std::function<void()> onChallenge);
  void OnChallenge();
  void OnCloned(const engine::CloneMap& map) override {
    WindowCreatePage::OnCloned(map);
    bannerImage = map(bannerImage);
    outlineText = map(outlineText);
  }

  engine::Ref<engine::Image> bannerImage;
  engine::Ref<engine::Text> outlineText;
  std::function<void()> onChallenge;
};
