/*
 * Fills a side story's banner with its picture, star count and date, and opens the outline popup
 * from its story button. Setup looks up the event behind the story, and most of what is shown
 * depends on that lookup succeeding. The banner button and the popup's challenge button share one
 * stored callback, m_onBanner, so both lead to the same event. Pictures and the popup arrive later
 * through callbacks, which therefore carry copies or references they can test for null.
 */
#include "quest/banner/SubStoryBanner.h"

#include "account/units/GameDataFactory.h"
#include "engine/core/Debug.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "foundation/utils/cDisplayUtl.h"
#include "masterdata/event/EventDataBase.h"
#include "masterdata/messages/cMessageExpand.h"
#include "masterdata/quest/QuestDataBase.h"
#include "quest/banner/QuestResourceId.h"
#include "ui/pages/WindowPageManager.h"

// The id becomes a folder name, so one with other characters than letters, digits and '_' is
// logged and gives an empty path, which Setup takes as no picture to load.
std::string SubStoryBanner::BannerPath(const std::string& resourceId) {
  if (!IsQuestResourceId(resourceId)) {
    engine::Debug::LogError("quest: the side story's resource id \"" + resourceId + "\" is not a plain name");
    return {};
  }
  return "Banner/" + resourceId + "/banner_subevent.png";
}

// Same check as BannerPath but without a log entry; the path also goes through
// GetResourceChangePath before it is returned.
std::string SubStoryBanner::SdPath(const std::string& resourceId) {
  if (!IsQuestResourceId(resourceId)) return {};
  return GeneralResourceLoader::GetResourceChangePath("Event/" + resourceId + "/event_sd.png");
}

// Meant to run once per banner, since each call adds listeners to the buttons.
void SubStoryBanner::Setup(const cSubStoryData& data, std::function<void(const cEventData&)> onClick) {
  const cEventData* found = EventDataBase::Instance()->GetEventData(data.event_id);
  if (found == nullptr) engine::Debug::LogError("quest: the side story " + std::to_string(data.id) + " names no event");
  // A copy, so the callbacks below do not depend on the table entry. Without an event it is a
  // default value, and found guards its use.
  const cEventData event = found != nullptr ? *found : cEventData{};
  if (bannerImage != nullptr) {
    // The picture stays hidden until its sprite has loaded, and for good if there is no event or
    // no usable path.
    bannerImage->SetEnabled(false);
    const std::string path = found != nullptr ? BannerPath(event.resource_id) : std::string();
    if (!path.empty()) {
      cImageUtl::LoadStockOfImageSprite(
          bannerImage, path,
          [](engine::Ref<engine::Image> image) {
            if (image != nullptr) image->SetEnabled(true);
          },
          false);
    }
  }
  // Does nothing when the event is unknown, so both buttons can call it without checking.
  m_onBanner = [onClick, event, found = found != nullptr] {
    if (onClick && found) onClick(event);
  };
  engine::Ref<SubStoryBanner> self(this);
  if (bannerButton != nullptr) {
    bannerButton->onClick().AddListener([self] {
      if (self != nullptr && self->m_onBanner) self->m_onBanner();
    });
  }
  const std::string outline = data.outline_text;
  if (storyButton != nullptr) {
    storyButton->onClick().AddListener([self, outline] {
      if (self == nullptr) return;
      // Read at the tap and not during Setup, because the sprite is loaded asynchronously and may
      // not have been there yet.
      const std::string sprite = self->bannerImage != nullptr ? self->bannerImage->sprite() : std::string();
      OpenSubStoryOutlinePopup(sprite, outline, self->m_onBanner);
    });
  }
  // Stars over the released quests of the event's chapter; a chapter without any shows 0/0.
  int stars = 0;
  int count = 0;
  if (found != nullptr) {
    if (const std::optional<std::vector<QuestData>> quests =
            QuestDataBase::Instance()->GetDataListByChapter(event.chapter)) {
      // Each quest's Rank() adds to the sum and counts for three stars at most in the total: four
      // quests ranked 3, 3, 2 and 0 show "8/12".
      for (const QuestData& quest : *quests) stars += quest.Rank();
      count = static_cast<int>(quests->size());
    }
  }
  if (starText != nullptr) starText->SetText(std::to_string(stars) + "/" + std::to_string(3 * count));
  // In that example 8 is below 12, so the story is not completed. With no quests 0 >= 0 holds and
  // the flag is true.
  m_isCompleted = stars >= 3 * count;
  const std::optional<engine::DateTime> date = engine::DateTime::TryParse(data.event_date);
  // Only a text that is present but unreadable is logged; an empty one quietly gives the default
  // date.
  if (!date && !data.event_date.empty())
    engine::Debug::LogError("quest: the side story " + std::to_string(data.id) + " has no date in \"" + data.event_date +
                            "\"");
  m_eventDate = date.value_or(engine::DateTime());
  if (found != nullptr) SetupSdImage(event.resource_id);
}

// A missing image or unusable id leaves things as they are. Unlike the banner, this image is not
// hidden while loading, so no callback is needed.
void SubStoryBanner::SetupSdImage(const std::string& resourceId) {
  if (m_sdImage == nullptr) return;
  const std::string path = SdPath(resourceId);
  if (path.empty()) return;
  cImageUtl::LoadStockOfImageSprite(m_sdImage, path, nullptr, false);
}

// The popup is created asynchronously, so its contents are captured by value. It is filled before
// OpenPage, so it never opens with the prefab's placeholder contents.
void SubStoryBanner::OpenSubStoryOutlinePopup(const std::string& bannerSprite, const std::string& outline,
                                              std::function<void()> onClick) {
  WindowPageManager::CreateWindowAsync<cPopupSubStoryOutline>(
      OutlinePopupPath,
      [bannerSprite, outline, onClick](engine::Ref<cPopupSubStoryOutline> popup) {
        if (popup == nullptr) return;
        popup->Setup(bannerSprite, outline, onClick);
        if (engine::Ref<WindowPageManager> pages = WindowPageManager::Instance())
          pages->OpenPage(engine::Ref<WindowPage>(popup.get()), WindowPageManager::Adjunct::PanelBack,
                          WindowPageManager::ParentType::Main);
      },
      CanvasCoverManager::Type::None, true);
}

// Goes from event to unit id to unit card, then puts the card's nickname and character name into
// the message. A gap at any step gives an empty text.
std::string SubStoryBanner::GetEventUnitName(int eventId) {
  const std::optional<int> unitId = EventDataBase::Instance()->GetEventUnitId(eventId);
  const auto& factory = GameDataFactory::Instance();
  if (!unitId || factory == nullptr) return {};
  const std::shared_ptr<const cUnitCard> card = factory->GetUnitCard(*unitId, eBattleObjectType::Player);
  if (card == nullptr) return {};
  return cMessageExpand::GetMessage(eMessage::QUEST_REWARD_EVENT_UNIT_TEXT, {card->nickname, card->charaName}).message();
}

// Passes each of the banner's object references through the clone map; add new ones here as well.
void SubStoryBanner::OnCloned(const engine::CloneMap& map) {
  starText = map(starText);
  bannerImage = map(bannerImage);
  bannerButton = map(bannerButton);
  storyButton = map(storyButton);
  m_sdImage = map(m_sdImage);
}

void cPopupSubStoryOutline::Setup(const std::string& bannerSprite, const std::string& outline,
                                  std::function<void()> challenge) {
  // An empty sprite name, as when the banner has no image, leaves the popup's own picture in
  // place.
  if (bannerImage != nullptr && !bannerSprite.empty()) bannerImage->SetSprite(bannerSprite);
  if (outlineText != nullptr) outlineText->SetText(outline);
  onChallenge = std::move(challenge);
}

// Runs the callback given to Setup, if there is one; closing the popup is not done here.
void cPopupSubStoryOutline::OnChallenge() {
  if (onChallenge) onChallenge();
}
