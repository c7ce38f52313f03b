/*
 * Tests the weather manager together with its visual, the HUD icon view and the camera follower,
 * on small tables and bundles built in memory. The fixture loads the tables, builds the bundles
 * and runs Setup to its end, so a test begins with resources ready but no weather set. Weather
 * ticks are made by calling Action directly, while steps of md.world move fades and pending
 * destruction along.
 */
#include "battle/stage/weather/WeatherManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/hud/WeatherIconView.h"
#include "battle/scene/camera/CameraAdjuster.h"
#include "battle/scene/draw/DrawObjectArtFactory.h"
#include "battle/scene/draw/WeatherFollowsCamera.h"
#include "battle/stage/map/MapTestSupport.h"
#include "battle/talents/abilities/Ability.h"
#include "battle/talents/lifecycle/TalentExecutor.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Transform.h"
#include "engine/ui/Camera.h"
#include "foundation/draw/ParticleDrawObject.h"
#include "foundation/draw/SpriteDrawObject.h"
#include "masterdata/battle/cWeatherDataTable.h"
#include "masterdata/talents/cAbilityDataTable.h"

namespace {

// The single talent has the passive timing, the one Action offers, so the ability answers the
// weather's tick.
cAbilityData ExAbility(int id, const std::string& name) {
  cAbilityTalent talent;
  talent.talentId = 1128;
  talent.timing = static_cast<int>(TalentDefine::TriggerTiming::Passive);
  talent.range = static_cast<int>(TalentDefine::RangeType::Owner);
  talent.AddParam({1});
  cAbilityData row;
  row.id = id;
  row.name = name;
  row.text = "text of " + name;
  row.talentList = {talent};
  return row;
}

// Weathers 1 and 2 have a visual and an icon, weather 3 nothing; ex abilities 10 and 11.
class WeatherManagerTest : public map_test::MapWorld {
 protected:
  void SetUp() override {
    MapWorld::SetUp();
    cWeatherDataTable weathers;
    weathers.table = {{1, "晴れ"}, {2, "雨"}, {3, "霧"}};
    md.source->AddTable("weather_list.asset", weathers);
    cAbilityDataTable abilities;
    abilities.table = {ExAbility(10, "sun"), ExAbility(11, "rain")};
    md.source->AddTable("ex_ability_data.asset", abilities);
    // The tables must be in the cache before Setup and SetWeather, which read them through
    // LoadFromCache.
    ASSERT_TRUE(md.Run(md.manager->LoadAsync<cWeatherDataTable>("weather_list.asset", nullptr)));
    ASSERT_TRUE(md.Run(md.manager->LoadAsync<cAbilityDataTable>("ex_ability_data.asset", nullptr)));
    // Weather 3 gets no pack, so both its loads bring nothing and Setup keeps no entry for it.
    for (int id : {1, 2}) {
      const std::string n = std::to_string(id);
      packs["Weather/we_" + n]["we_" + n + ".prefab"] = R"({"name":"weather)" + n + R"("})";
      packs["Weather/we_" + n]["we_" + n + "_Icon.png"] = R"({"width": 64, "height": 32})";
    }
    BuildBundles();
    iconHolder = engine::GameObject::Create("WeatherIcon");
    // Holder and image start switched off, so finding them on later proves that the HUD reacted.
    iconHolder->SetActive(false);
    iconImage = iconHolder->AddComponent<engine::Image>();
    iconImage->SetEnabled(false);
    nameText = engine::GameObject::Create("WeatherName")->AddComponent<engine::Text>();
    // The HUD shows the weather's icon and name.
    WeatherIconView::Install(iconHolder, iconImage, nameText);
    ASSERT_TRUE(md.Run(Weather().Setup()));
    // The visual is drawn by the scene's draw objects.
    BattleArtFactory::Set(std::make_unique<DrawObjectArtFactory>());
  }
  // The art factory is set through a static call and would carry over into the next test, so it is
  // taken out once the weather has been cleared.
  void TearDown() override {
    WeatherManager::Instance()->Clear();
    BattleArtFactory::Set(nullptr);
  }
  template <class T>
  static engine::Ref<T> As(const engine::Ref<BattleArt>& art) {
    return engine::RefCast<T>(art);
  }

  // Asks for the instance each time instead of keeping it, so that after a Clear a test reaches
  // the next manager.
  static WeatherManager& Weather() { return *WeatherManager::Instance(); }

  engine::Ref<engine::GameObject> iconHolder;
  engine::Ref<engine::Image> iconImage;
  engine::Ref<engine::Text> nameText;
};

TEST_F(WeatherManagerTest, ALargerPriorityNumberDoesNotReplaceTheCurrentWeather) {
  struct Case {
    int current;
    int next;
    bool replaces;
  };
  // For {3, 5} the test 3 < 5 turns the new weather away; for {3, 3} it fails and the weather is
  // replaced. The rows with zero and negative numbers show that the comparison is plainly signed,
  // with no special value.
  const Case cases[] = {{3, 5, false}, {3, 3, true}, {3, 1, true}, {0, 1, false}, {-2, -3, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.current << " then " << c.next);
    // Puts the priority back to NoPriority, so the first weather of a case is accepted whatever
    // the last case left.
    Weather().ClearWeather(true);
    Weather().SetWeather(1, 10, -1, c.current);
    // Held, so that a replacing ability cannot be made at the address of the one it replaced.
    const std::shared_ptr<Ability> first = Weather().CurrentAbility();
    Weather().SetWeather(2, 11, -1, c.next);
    EXPECT_EQ(Weather().NowWeatherId(), c.replaces ? 2 : 1);
    EXPECT_EQ(Weather().Priority(), c.replaces ? c.next : c.current);
    EXPECT_EQ(Weather().CurrentAbility() == first, !c.replaces);
  }
  // After a weather ends any priority may set a new one.
  Weather().ClearWeather(false);
  EXPECT_EQ(Weather().Priority(), WeatherManager::NoPriority);
  // Even 1000000 is below NoPriority, so it counts as stronger than no weather.
  Weather().SetWeather(2, 11, -1, 1000000);
  EXPECT_EQ(Weather().NowWeatherId(), 2);
}

TEST_F(WeatherManagerTest, AMissingWeatherOrAbilityRowChangesNothing) {
  Weather().SetWeather(1, 10, 50, 4);
  // Priority 0 would beat the running 4, so only the missing rows can stop these two calls:
  // weather 9 here and ability 99 in the next.
  Weather().SetWeather(9, 10, 5, 0);
  Weather().SetWeather(2, 99, 5, 0);
  EXPECT_EQ(Weather().NowWeatherId(), 1);
  EXPECT_EQ(Weather().DurationCounter(), 50);
  EXPECT_EQ(Weather().Priority(), 4);
  // A clear made before the row check would have dropped the visual, which this would catch.
  ASSERT_NE(Weather().CurrentWeatherObject(), nullptr);
}

TEST_F(WeatherManagerTest, TheAbilityIsOfferedOnTheDurationTicksAndTheWeatherEndsOnTheNext) {
  struct Case {
    int duration;
    int offeredTicks;  // of 6 ticks
  };
  // Duration 3 counts 2, 1, 0 on ticks 1 to 3 with an offer on each, and ends on tick 4. Duration
  // 0 ends on tick 1 without an offer, and -1 is still offered on all six.
  const Case cases[] = {{0, 0}, {1, 1}, {3, 3}, {-1, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.duration);
    Weather().ClearWeather(true);
    // Set by a talent after this tick's weather step.
    Weather().SetWeather(1, 10, c.duration, 0);
    // Held here because the manager lets go of the ability when the weather ends, and IsStop is
    // asked afterwards.
    std::shared_ptr<Ability> ability = Weather().CurrentAbility();
    int offered = 0;
    int endedAt = -1;
    for (int tick = 1; tick <= 6; ++tick) {
      Weather().Action();
      // An ability still present after Action was offered in that call, so its presence counts the
      // offers.
      if (Weather().CurrentAbility() != nullptr) ++offered;
      if (endedAt < 0 && Weather().NowWeatherId() == 0) endedAt = tick;
    }
    EXPECT_EQ(offered, c.offeredTicks);
    EXPECT_EQ(endedAt, c.duration >= 0 ? c.duration + 1 : -1);
    if (c.duration >= 0) {
      EXPECT_TRUE(ability->IsStop());
    }
  }
}

TEST_F(WeatherManagerTest, TheRunningWeatherShowsItsVisualIconNameAndToast) {
  Weather().SetWeather(1, 10, -1, 0);
  engine::Ref<WeatherObject> visual = Weather().CurrentWeatherObject();
  ASSERT_NE(visual, nullptr);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test and
  // a suffix on the instance's name does no harm.
  EXPECT_EQ(visual->gameObject()->name().rfind("weather1", 0), 0u);
  EXPECT_FLOAT_EQ(visual->transform()->localPosition().z, 475.f);
  EXPECT_TRUE(iconHolder->activeSelf());
  EXPECT_TRUE(iconImage->enabled());
  EXPECT_FALSE(iconImage->sprite().empty());
  EXPECT_EQ(nameText->text(), "晴れ");

  // The next weather fades the old visual out and shows its own.
  Weather().SetWeather(2, 11, -1, 0);
  // Two steps are enough despite the 30-update fade: this prefab has no sprite or particle
  // entries, so StopAnimation destroys the visual straight away. The local reference then compares
  // equal to null.
  md.world.Step(2);
  EXPECT_EQ(visual, nullptr);
  ASSERT_NE(Weather().CurrentWeatherObject(), nullptr);
  EXPECT_EQ(nameText->text(), "雨");

  // Clearing hides the icon.
  Weather().ClearWeather(false);
  // No step is needed here, as the hide is raised inside ClearWeather.
  EXPECT_FALSE(iconHolder->activeSelf());
  EXPECT_EQ(Weather().CurrentWeatherObject(), nullptr);
}

TEST_F(WeatherManagerTest, AWeatherWithoutResourcesRunsItsAbilityButShowsNothing) {
  EXPECT_TRUE(Weather().HasResource(1));
  EXPECT_FALSE(Weather().HasResource(3));
  Weather().SetWeather(3, 10, -1, 0);
  EXPECT_EQ(Weather().NowWeatherId(), 3);
  EXPECT_NE(Weather().CurrentAbility(), nullptr);
  EXPECT_EQ(Weather().CurrentWeatherObject(), nullptr);
  // ShowWeather returns before it raises the icon action, so the holder keeps the inactive state
  // from SetUp.
  EXPECT_FALSE(iconHolder->activeSelf());
  EXPECT_TRUE(nameText->text().empty());
}

TEST_F(WeatherManagerTest, ClearingTheManagerEndsTheWeatherAtOnce) {
  Weather().SetWeather(1, 10, -1, 0);
  std::shared_ptr<Ability> ability = Weather().CurrentAbility();
  engine::Ref<WeatherObject> visual = Weather().CurrentWeatherObject();
  WeatherManager::Instance()->Clear();
  // Checked without a step in between: the manager's clear destroys the visual immediately instead
  // of fading it.
  EXPECT_EQ(visual, nullptr);
  EXPECT_TRUE(ability->IsStop());
  // The next battle's manager starts without weather and without resources.
  EXPECT_EQ(Weather().NowWeatherId(), 0);
  // The dictionary belongs to the manager, so the next one needs its own Setup.
  EXPECT_FALSE(Weather().HasResource(1));
}

// The visual's entries fade in and out; it goes once every entry has ended.
TEST_F(WeatherManagerTest, TheVisualGoesWhenEveryEntryHasEnded) {
  auto root = engine::GameObject::Create("weather");
  auto sprite = engine::GameObject::Create("sprite", root->transform());
  auto renderer = sprite->AddComponent<engine::SpriteRenderer>();
  auto particles = engine::GameObject::Create("particles", root->transform());
  auto system = particles->AddComponent<engine::ParticleSystem>();
  auto visual = root->AddComponent<WeatherObject>();
  // The null is an entry left empty in the template. Setup makes no draw object for it, so three
  // entries have two draw objects, and StopAnimation has to report the third itself.
  visual->m_SpriteRendererArray = {renderer, nullptr};
  visual->m_ParticleSystemArray = {system};
  visual->Setup();
  ASSERT_EQ(visual->SpriteDrawObjects().size(), 1u);
  ASSERT_EQ(visual->ParticleDrawObjects().size(), 1u);
  visual->StartAnimation();
  ASSERT_NE(As<SpriteDrawObject>(visual->SpriteDrawObjects()[0]), nullptr);
  ASSERT_NE(As<ParticleDrawObject>(visual->ParticleDrawObjects()[0]), nullptr);
  EXPECT_TRUE(As<SpriteDrawObject>(visual->SpriteDrawObjects()[0])->IsFading());
  EXPECT_TRUE(As<ParticleDrawObject>(visual->ParticleDrawObjects()[0])->GetLoopFlag());
  // The fade-in takes 30 updates; two more steps make sure it is over before the fade-out begins.
  md.world.Step(WeatherObject::SpriteFadeTime + 2);
  visual->StopAnimation();
  EXPECT_FALSE(As<ParticleDrawObject>(visual->ParticleDrawObjects()[0])->GetLoopFlag());
  // The sprite still fades and the particles still run.
  md.world.Step(5);
  // Only 5 of the 30 fade updates have passed, so at least the sprite's end is still to come.
  EXPECT_NE(visual, nullptr);
  // The limit of 600 keeps a visual that never ends from hanging the test; the next check then
  // fails instead.
  md.world.StepUntil([&] { return visual == nullptr; }, 600);
  EXPECT_EQ(visual, nullptr);

  // Without entries it goes at once.
  auto empty = engine::GameObject::Create("empty")->AddComponent<WeatherObject>();
  empty->Setup();
  empty->StopAnimation();
  // The destruction asked for by StopAnimation takes effect during a step.
  md.world.Step(1);
  EXPECT_EQ(empty, nullptr);
}

TEST_F(WeatherManagerTest, WithoutADrawMakerTheVisualDrawsNothingAndGoesAtOnce) {
  // With no factory set, DressOrNone gives nothing, although the sprite entry itself is valid.
  BattleArtFactory::Set(nullptr);
  auto root = engine::GameObject::Create("weather");
  auto renderer = engine::GameObject::Create("sprite", root->transform())->AddComponent<engine::SpriteRenderer>();
  auto visual = root->AddComponent<WeatherObject>();
  visual->m_SpriteRendererArray = {renderer};
  visual->Setup();
  EXPECT_TRUE(visual->SpriteDrawObjects().empty());
  EXPECT_EQ(renderer->gameObject()->GetComponent<SpriteDrawObject>(), nullptr);
  visual->StartAnimation();
  // One entry without a draw object gives one immediate report, which takes the count from 1 to 0.
  visual->StopAnimation();
  md.world.Step(1);
  EXPECT_EQ(visual, nullptr);
}

TEST_F(WeatherManagerTest, AShownWeatherStaysOverTheMainCameraAndScalesWithItsSize) {
  auto cameraObject = engine::GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  auto camera = cameraObject->AddComponent<engine::Camera>();
  camera->SetOrthographicSize(5.f);
  cameraObject->AddComponent<CameraAdjuster>();
  // Has to come before SetWeather: the shown action is raised during that call, and a follower
  // attached later would miss this visual.
  WeatherFollowsCamera::Install();
  Weather().SetWeather(1, 10, -1, 0);
  engine::Ref<WeatherObject> visual = Weather().CurrentWeatherObject();
  ASSERT_NE(visual, nullptr);
  const engine::Vector3 scale = visual->transform()->localScale();
  const float depth = visual->transform()->position().z;
  cameraObject->transform()->SetLocalPosition({3.f, -2.f, -10.f});
  // From size 5 to 10 the view doubles, hence the factor 2 on the scale below.
  camera->SetOrthographicSize(10.f);
  md.world.Step();
  EXPECT_FLOAT_EQ(visual->transform()->position().x, 3.f);
  EXPECT_FLOAT_EQ(visual->transform()->position().y, -2.f);
  EXPECT_FLOAT_EQ(visual->transform()->position().z, depth) << "its depth stays";
  EXPECT_FLOAT_EQ(visual->transform()->localScale().x, scale.x * 2.f);
  EXPECT_FLOAT_EQ(visual->transform()->localScale().y, scale.y * 2.f);
  // This camera is made by the test and not by the fixture, so the test removes it; otherwise its
  // MainCamera tag could be found later.
  engine::Destroy(cameraObject.get());
}

}  // namespace
