/*
 * Fills a strip with banner buttons and turns a tap on one into a menu state change. Setup clears
 * the strip and asks the banner repository for data; when that arrives, PlaceBanners filters it by
 * category, location and player progress and places one button per remaining banner. Whether an
 * event's quests are unlocked is worked out at that moment and travels with the button's listener
 * to OnBannerTap, where BannerCommand picks the target. The state manager given to Setup is kept
 * for those later taps, so Setup has to come before a tap can lead anywhere.
 */
#include "quest/banner/EventBannerArea.h"

#include "boot/jumps/StateCommandBuilder.h"
#include "boot/menustate/WindowStateManager.h"
#include "engine/core/Debug.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/utils/cDisplayUtl.h"
#include "home/tutorial/TutorialManager.h"
#include "masterdata/event/EventDataBase.h"
#include "masterdata/messages/cMessageExpand.h"
#include "masterdata/quest/QuestDataBase.h"
#include "ui/pages/TemplateRegistration.h"

namespace {

// Multiplies component by component, so a scale of (2, 2, 1) with (0.5, 1, 1) gives (1, 2, 1).
engine::Vector3 BannerAreaTimes(engine::Vector3 a, engine::Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

}  // namespace

void EventBannerArea::Setup(std::shared_ptr<WindowStateManager> manager) {
  m_stateManager = std::move(manager);
  // The models may themselves be children of this area, so their addresses are taken first to
  // spare them in the clean-up below; destroying them would leave nothing to copy from.
  const engine::GameObject* buttonModel = ButtonPrefab != nullptr ? ButtonPrefab->gameObject() : nullptr;
  const engine::GameObject* lockModel = m_NoTextPrefab.get();
  // Children are collected first and destroyed afterwards, so the child list is not changed while
  // it is being walked by index.
  std::vector<engine::Ref<engine::GameObject>> old;
  for (int i = 0; i < transform()->childCount(); ++i) {
    engine::Transform* child = transform()->GetChild(i);
    if (child == nullptr || child->gameObject()->name() == "Lock") continue;
    if (child->gameObject() == buttonModel || child->gameObject() == lockModel) continue;
    old.emplace_back(child->gameObject());
  }
  for (const engine::Ref<engine::GameObject>& object : old) engine::Destroy(object);
  m_banners.clear();
  // Event banners need the event table for their lookups. This check comes after the clean-up, so
  // without the table the strip ends up empty, not outdated.
  if (m_Category == TransitionCategory::QuestEvent && EventDataBase::Instance()->GetEventDataTable() == nullptr) return;
  // The default repository is made once and kept for later rebuilds; one set beforehand is left in
  // place.
  if (m_repository == nullptr) m_repository = std::make_shared<AssetBannerDataRepository>();
  std::shared_ptr<IBannerDataRepository> repository = m_repository;
  // The answer may come after this area is destroyed, so the callback holds a reference it can
  // test for null. It also holds the repository, which keeps that alive until the answer is in.
  engine::Ref<EventBannerArea> self(this);
  repository->UpdateAsync(
      [self, repository](IBannerDataRepository& updated) {
        if (self != nullptr) self->PlaceBanners(updated);
      },
      [](std::exception_ptr) {
        engine::Debug::LogError("quest: the banner data could not be read; the banner strip stays empty");
      });
}

void EventBannerArea::PlaceBanners(IBannerDataRepository& repository) {
  // Counts placed banners only, so a skipped one takes up no position.
  int counter = 0;
  const QuestDataBase& quests = *QuestDataBase::Instance();
  for (const BannerData& banner : repository.GetTermBannerDataList()) {
    if (banner.Transition() != m_Category || banner.Location() != m_Location || !IsBannerEnabled(banner)) continue;
    bool enabled = true;
    const cEventData* event = nullptr;
    // The prologue banner skips the event lookup: its event stays null and it counts as enabled.
    if (m_Category == TransitionCategory::QuestEvent && banner.Option() != PrologueEventTag) {
      event = EventDataBase::Instance()->GetEventDataFromTag(banner.Option());
      if (event == nullptr || !event->IsReleased()) continue;
      std::vector<QuestData> open;
      // Only quests within their playable term count. A chapter without quest data leaves the list
      // empty, and the banner is then left out altogether, not shown as locked.
      if (const std::optional<std::vector<QuestData>> inChapter = quests.GetDataListByChapter(event->chapter)) {
        for (const QuestData& quest : *inChapter)
          if (quest.IsWithinPlayableTerm()) open.push_back(quest);
      }
      if (open.empty()) continue;
      // One unlocked quest is enough: with three open quests of which only the second is unlocked,
      // the banner is enabled.
      enabled = false;
      for (const QuestData& quest : open) enabled |= quest.IsUnlocked();
    }
    if (ButtonPrefab == nullptr) break;
    engine::Ref<engine::Button> button = engine::Instantiate(ButtonPrefab, transform());
    if (button == nullptr) continue;
    // The model may be kept inactive, so the copy is switched on explicitly.
    button->gameObject()->SetActive(true);
    const float step = static_cast<float>(counter);
    // With the default offsets the first banner sits at y 0, the second at 100 and the third at
    // 200.
    button->transform()->SetLocalPosition(
        {DefaultOffset.x + SetOffset.x * step, DefaultOffset.y + SetOffset.y * step, DefaultOffset.z + SetOffset.z * step});
    engine::Ref<engine::GameObject> overlay;
    // A locked banner gets the overlay only if the area asks for it and has a model for it; it
    // then has no listener at all. Otherwise it stays tappable and the listener passes enabled as
    // false.
    if (!enabled && m_NoQuestText && m_NoTextPrefab != nullptr) {
      button->SetInteractable(false);
      overlay = engine::Instantiate(m_NoTextPrefab, button->transform());
      if (overlay != nullptr) overlay->SetActive(true);
    } else {
      engine::Ref<EventBannerArea> self(this);
      // The banner is captured by value because the list it comes from is gone by the time of a
      // tap.
      button->onClick().AddListener([self, banner, enabled] {
        if (self != nullptr) self->OnBannerTap(banner, enabled);
      });
    }
    engine::Ref<engine::Image> image = button->GetComponent<engine::Image>();
    if (image != nullptr) {
      // Hidden until its sprite has loaded, so the model's own picture does not show in the
      // meantime.
      image->SetEnabled(false);
      button->transform()->SetLocalScale(BannerAreaTimes(button->transform()->localScale(), Scale));
      // Only the chapter number goes into the load callback, so no pointer into the event table
      // has to outlive this call. Zero stands for a banner without an event.
      const int needChapter = event != nullptr ? event->need_chapter : 0;
      cImageUtl::LoadStockOfImageSprite(
          image, banner.ImagePath(),
          [overlay, needChapter](engine::Ref<engine::Image> shown) {
            if (shown == nullptr) return;
            shown->SetEnabled(true);
            // Only a banner with an overlay is darkened to half brightness and labelled; if the
            // chapter or the label is missing, the overlay keeps the text it has.
            if (overlay == nullptr) return;
            shown->SetColor(engine::Color(0.5f, 0.5f, 0.5f, 1));
            const cQuestChapterBaseData* chapter = QuestDataBase::Instance()->GetQuestChapterData(needChapter);
            engine::Ref<engine::Text> label = overlay->GetComponentInChildren<engine::Text>(true);
            if (chapter != nullptr && label != nullptr)
              label->SetText(
                  cMessageExpand::GetMessage(eMessage::CHAPTER_CLEAR_UNLOCK_CONDITION, {chapter->title}).message());
          },
          true);
    } else {
      button->transform()->SetLocalScale(BannerAreaTimes(button->transform()->localScale(), Scale));
    }
    m_banners.push_back(button);
    ++counter;
  }
}

// The target's command is built first even for a locked banner, so a transition that builds none
// gives null in both cases. The locked command carries no option, as it leads to the entrance and
// not to an event.
std::shared_ptr<WindowStateManager::SceneStateCmd> EventBannerArea::BannerCommand(const IBannerData& banner, bool enabled) {
  StateCommandFactory factory;
  WindowStateManager::Cmd cmd = StateCommandBuilder::BuildStateCommand(banner.Transition(), factory, banner.Option());
  if (cmd == nullptr) return nullptr;
  if (!enabled) return std::make_shared<QuestStateCmd>(eQuestCategory::None);
  cmd->Option = banner.Option();
  return cmd;
}

void EventBannerArea::OnBannerTap(const BannerData& banner, bool enabled) {
  WindowStateManager::Cmd cmd = BannerCommand(banner, enabled);
  if (cmd == nullptr) return;
  if (m_stateManager == nullptr) {
    engine::Debug::LogError("quest: a banner was tapped before its area was set up");
    return;
  }
  m_stateManager->ChangeState(cmd);
}

// Player progress limits the banners only at the bottom right of the home screen; other locations
// accept them all here.
bool EventBannerArea::IsBannerEnabled(const IBannerData& data) const {
  if (m_Location != BannerLocation::HomeBottomRight) return true;
  if (m_Category == TransitionCategory::QuestBossChallenge) return IsQuestBossChallengeBannerEnabled(data);
  if (m_Category == TransitionCategory::QuestEvent) return IsQuestEventBannerEnabled(data);
  return true;
}

bool EventBannerArea::IsQuestBossChallengeBannerEnabled(const IBannerData&) {
  return TutorialManager::Instance()->IsBossChallengeUnlocked();
}

// The stages are checked in order: until the prologue is cleared only its banner passes, then only
// the welcome event's, and after both neither of the two does.
bool EventBannerArea::IsQuestEventBannerEnabled(const IBannerData& data) {
  const EventDataBase& events = *EventDataBase::Instance();
  if (!events.IsPrologueEventCleared()) return data.Option() == PrologueEventTag;
  if (!events.IsWelcomeEventCleared()) return data.Option() == WelcomeEventTag;
  return data.Option() != PrologueEventTag && data.Option() != WelcomeEventTag;
}

// Passes the object references through the clone map; a new reference member that must follow a
// clone needs a line here too.
void EventBannerArea::OnCloned(const engine::CloneMap& map) {
  ButtonPrefab = map(ButtonPrefab);
  m_NoTextPrefab = map(m_NoTextPrefab);
}

void RegisterEventBannerAreaTemplateType() {
  using T = EventBannerArea;
  using F = engine::FieldsOf<T>;
  using template_registration::Member;
  using TC = TransitionCategory;
  using BL = BannerLocation;
  // The two enum fields list the values offered to templates; None, the members' default, is in
  // neither list.
  engine::ComponentRegistry::Register<T>(
      "EventBannerArea",
      {Member<T>("setOffset", &T::SetOffset), Member<T>("buttonPrefab", &T::ButtonPrefab),
       F::Enum<TC>("category", {TC::QuestEvent, TC::QuestBossChallenge}, [](T& c, TC v) { c.m_Category = v; }),
       F::Enum<BL>("location", {BL::News, BL::HomeBottomLeft, BL::HomeTopRight, BL::HomeBottomRight, BL::QuestBottomLeft},
                   [](T& c, BL v) { c.m_Location = v; }),
       Member<T>("noQuestText", &T::m_NoQuestText), Member<T>("noTextPrefab", &T::m_NoTextPrefab),
       Member<T>("scale", &T::Scale), Member<T>("defaultOffset", &T::DefaultOffset)});
}
