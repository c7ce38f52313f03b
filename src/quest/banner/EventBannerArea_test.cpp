#include "quest/banner/EventBannerArea.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "masterdata/quest/QuestTestSupport.h"
#include "quest/QuestRoadTestSupport.h"

namespace {

class FixedAreaBanners : public IBannerDataRepository {
 public:
  void UpdateAsync(std::function<void(IBannerDataRepository&)> onComplete,
                   std::function<void(std::exception_ptr)> onError) override {
    if (fail) {
      if (onError) onError(std::make_exception_ptr(std::runtime_error("no banners")));
      return;
    }
    if (onComplete) onComplete(*this);
  }
  std::vector<BannerData> GetTermBannerDataList() override { return banners; }
  void Add(int id, const std::string& tag, BannerLocation location, TransitionCategory transition) {
    cBannerData row;
    row.id = id;
    row.option = tag;
    row.imagePath = "Banner/" + tag + "/banner_event";
    row.location = location;
    row.transition = transition;
    banners.emplace_back(row);
  }
  std::vector<BannerData> banners;
  bool fail = false;
};

class EventBannerAreaTest : public quest_test::QuestWorld {
 protected:
  void SetUp() override {
    QuestWorld::SetUp();
    questroad_test::UseLocalSettings();
    // Story chapter 1 is the prologue's; the welcome event and one more event have a chapter each.
    quests.table = {Quest(1), Quest(9001, eQuestCategory::Event, 90), Quest(9101, eQuestCategory::Event, 91)};
    for (auto [id, tag, chapter] :
         {std::tuple{1, "prologue_event", 1}, std::tuple{9, "welcome_event", 90}, std::tuple{10, "ev_a", 91}}) {
      cEventData event = Event(id, chapter);
      event.tag = tag;
      events.table.push_back(event);
    }
    Load();
  }
  engine::Ref<EventBannerArea> Area(TransitionCategory category, BannerLocation location) {
    auto obj = engine::GameObject::Create("Area");
    auto area = obj->AddComponent<EventBannerArea>();
    area->m_Category = category;
    area->m_Location = location;
    auto model = engine::GameObject::Create("BannerButton");
    model->SetActive(false);
    model->AddComponent<engine::Image>();
    area->ButtonPrefab = model->AddComponent<engine::Button>();
    area->SetBannerRepository(repository);
    return area;
  }
  std::shared_ptr<FixedAreaBanners> repository = std::make_shared<FixedAreaBanners>();
};

// Banners of the area's kind and place sit one offset apart from the first; the others leave no gap.
TEST_F(EventBannerAreaTest, BannersSitOneOffsetApartAndSkippedOnesLeaveNoGap) {
  using L = BannerLocation;
  using T = TransitionCategory;
  repository->Add(1, "boss_a", L::HomeTopRight, T::QuestBossChallenge);
  repository->Add(2, "elsewhere", L::HomeBottomLeft, T::QuestBossChallenge);
  repository->Add(3, "boss_b", L::HomeTopRight, T::QuestBossChallenge);
  repository->Add(4, "other_kind", L::HomeTopRight, T::QuestEvent);
  repository->Add(5, "boss_c", L::HomeTopRight, T::QuestBossChallenge);
  auto area = Area(T::QuestBossChallenge, L::HomeTopRight);
  auto keep = engine::GameObject::Create("Lock", area->transform());
  auto old = engine::GameObject::Create("OldBanner", area->transform());
  area->Setup(nullptr);
  w.world.Step();
  EXPECT_NE(keep, nullptr);
  EXPECT_EQ(old, nullptr);
  ASSERT_EQ(area->Banners().size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(area->Banners()[i]->transform()->localPosition().y, 100.f * static_cast<float>(i));
    EXPECT_EQ(area->Banners()[i]->transform()->parent(), area->transform());
  }
  // A rebuild starts over: the old banners go, the new ones take their places.
  area->Setup(nullptr);
  w.world.Step();
  EXPECT_EQ(area->Banners().size(), 3u);
  EXPECT_EQ(area->transform()->childCount(), 4);  // "Lock" and three banners
  // Banner data that cannot be read leaves the area empty.
  repository->fail = true;
  area->Setup(nullptr);
  w.world.Step();
  EXPECT_TRUE(area->Banners().empty());
}

// The home screen's bottom-right event banners follow the player: the prologue's alone, then the
// welcome event's alone, then every other one.
TEST_F(EventBannerAreaTest, ANewPlayerSeesOnlyThePrologueThenTheWelcomeEventThenTheRest) {
  using L = BannerLocation;
  using T = TransitionCategory;
  for (auto [id, tag] : {std::pair{1, "prologue_event"}, std::pair{2, "welcome_event"}, std::pair{3, "ev_a"}})
    repository->Add(id, tag, L::HomeBottomRight, T::QuestEvent);
  auto area = Area(T::QuestEvent, L::HomeBottomRight);
  auto shown = [&] {
    area->Setup(nullptr);
    std::vector<std::string> tags;
    for (const BannerData& banner : repository->banners)
      if (area->IsBannerEnabled(banner)) tags.push_back(banner.Option());
    EXPECT_EQ(area->Banners().size(), tags.size());
    return tags;
  };
  EXPECT_EQ(shown(), (std::vector<std::string>{"prologue_event"}));
  Record(1, 1, 1);
  EXPECT_EQ(shown(), (std::vector<std::string>{"welcome_event"}));
  Record(9001, 1, 1);
  EXPECT_EQ(shown(), (std::vector<std::string>{"ev_a"}));
  // Elsewhere every event banner with a released event shows.
  EXPECT_TRUE(Area(T::QuestEvent, L::QuestBottomLeft)->IsBannerEnabled(repository->banners[0]));
}

// An event banner whose quests are all locked gets the lock overlay and takes no tap; a banner
// naming no event is left out.
TEST_F(EventBannerAreaTest, ALockedEventBannerShowsTheOverlayAndAnUnknownEventIsLeftOut) {
  quests.table[2].needQuestIndex = 9001;  // ev_a's quest waits for the welcome quest
  Load();
  repository->Add(1, "ev_a", BannerLocation::HomeTopRight, TransitionCategory::QuestEvent);
  repository->Add(2, "no_such_event", BannerLocation::HomeTopRight, TransitionCategory::QuestEvent);
  auto area = Area(TransitionCategory::QuestEvent, BannerLocation::HomeTopRight);
  area->m_NoQuestText = true;
  auto overlay = engine::GameObject::Create("LockText");
  overlay->SetActive(false);
  engine::GameObject::Create("Label", overlay->transform())->AddComponent<engine::Text>();
  area->m_NoTextPrefab = overlay;
  area->Setup(nullptr);
  ASSERT_EQ(area->Banners().size(), 1u);
  EXPECT_FALSE(area->Banners()[0]->interactable());
  EXPECT_EQ(area->Banners()[0]->transform()->childCount(), 1);
}

}  // namespace

#include "home/HomeStateController.h"
#include "home/HomeTestSupport.h"
#include "quest/banner/QuestBannerHomeEntryNeighbours.h"

namespace {

// A tap sends the banner's own target with its option; a locked event banner shown without its
// overlay leads to the quest entrance instead.
TEST_F(EventBannerAreaTest, ATapGoesToTheBannersTargetOrALockedOneToTheEntrance) {
  repository->Add(1, "ev_a", BannerLocation::HomeTopRight, TransitionCategory::QuestEvent);
  const BannerData& banner = repository->banners[0];
  auto open = std::dynamic_pointer_cast<QuestStateCmd>(EventBannerArea::BannerCommand(banner, true));
  ASSERT_NE(open, nullptr);
  EXPECT_EQ(open->State, eHomeStateData::Quest);
  EXPECT_EQ(open->Option, std::optional<std::string>("ev_a"));
  auto locked = std::dynamic_pointer_cast<QuestStateCmd>(EventBannerArea::BannerCommand(banner, false));
  ASSERT_NE(locked, nullptr);
  EXPECT_EQ(locked->m_questCategory, eQuestCategory::None);
  EXPECT_EQ(locked->m_questId, 0);
  EXPECT_FALSE(locked->Option.has_value());
}

// The home screen's set-up reaches every banner area of the Home state's screen, with the state
// manager the taps change.
TEST_F(EventBannerAreaTest, TheHomeScreensSetUpBuildsEveryAreaOfItsScreen) {
  repository->Add(1, "boss_a", BannerLocation::HomeTopRight, TransitionCategory::QuestBossChallenge);
  auto manager = std::make_shared<WindowStateManager>();
  auto obj = engine::GameObject::Create("Home_Home");
  obj->SetActive(false);
  auto home = obj->AddComponent<HomeStateController>();
  manager->RegisterState(eHomeStateData::Home, home);
  auto area = Area(TransitionCategory::QuestBossChallenge, BannerLocation::HomeTopRight);
  area->transform()->SetParent(obj->transform(), false);
  auto inner = std::make_shared<home_test::RecordingNeighbours>();
  QuestBannerHomeEntryNeighbours neighbours(inner);
  neighbours.SetupEventBannerAreas(*home);
  EXPECT_EQ(area->Banners().size(), 1u);
  // The rest still goes to the neighbours given.
  neighbours.ShowStoryNum(*home);
  EXPECT_EQ(inner->calls, (std::vector<std::string>{"story badge"}));
}

}  // namespace
