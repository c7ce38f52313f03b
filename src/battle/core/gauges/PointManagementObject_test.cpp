/*
 * Exercises the battle gauge through its public calls: first value, maximum and percent
 * arithmetic, then showing and hiding, the mirrored step, the slots of a skill template, and
 * requests for slots that are not there. Most tests build a bare one-slot gauge with Plain, which
 * leaves it hidden so that any later showing comes from the call under test. Only the skill test
 * caches a template, and it must do so before the gauge is created. The mirrored step is checked
 * by playing the same scripts twice, once through the mirror and once directly, and comparing the
 * logs.
 */
#include "battle/core/gauges/PointManagementObject.h"

#include <algorithm>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/core/system/GameSystem.h"
#include "battle/scene/camera/BattleSizeChangeManager.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/World.h"
#include "engine/ui/UiTemplateTypes.h"

namespace {

class PointGaugeTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::RegisterUiTemplateTypes(); }
  // GameSystem is reached through a static Instance, so what one test caches there has to be
  // cleared before the next. The world is a fixture member and is destroyed only after this has
  // run.
  void TearDown() override { GameSystem::Instance()->Clear(); }

  // A gauge on an empty object (no template in the cache): one slot, no parts.
  static engine::Ref<PointManagementObject> Plain(int point, int max) {
    engine::Ref<PointManagementObject> gauge = PointManagementObject::Create(eBarType::Player, nullptr);
    // The order matters. A change of maximum rescales the value, so the maximum is set before the
    // point; the point is forced so that it is taken as given; and the gauge is hidden last
    // because setting a point can show it.
    gauge->SetMaxPoint(max);
    gauge->SetPoint(point, true);
    gauge->ChangeDrawState(false);
    return gauge;
  }

  // Stores a parsed template under the path GetPrefabPath gives for the type, so both sides use
  // one spelling of the key. The assertion leaves only this helper: after a parse error the
  // calling test still runs on.
  static void CacheTemplate(eBarType type, const std::string& json) {
    std::string error;
    const std::string path = cBarTypeExpand::GetPrefabPath(type);
    GameSystem::Instance()->SetCacheObject(path, engine::Template::ParseText("bar", path, json, &error));
    ASSERT_TRUE(error.empty()) << error;
  }

  engine::testing::World w;
};

TEST_F(PointGaugeTest, SetMaxPointKeepsTheFillAndNeverLowersTheValue) {
  struct Case {
    int point, max, newMax, expected;
    bool hidden;
  };
  const Case cases[] = {
      {100, 100, 200, 200, true},   // full: follows the maximum, ends hidden
      {150, 200, 100, 150, false},  // 75 % of 100 would be 75: the value stays above the maximum
      {30, 200, 400, 60, false},    // 15 % of 400
      {100, 100, 100, 100, true},   // the same maximum (each tick from the stats) changes nothing
      {30, 200, 200, 30, true},
  };
  for (const Case& c : cases) {
    auto gauge = Plain(c.point, c.max);
    // Plain left the gauge hidden, so IsShown below reports what this one call did. 30 of 200 is
    // 15 %, which gives 60 of 400 and shows the gauge, while 100 of 100 becomes 200 of 200 and
    // stays hidden because it is full again.
    gauge->SetMaxPoint(c.newMax);
    EXPECT_EQ(gauge->Point(), c.expected) << c.point << "/" << c.max << " -> " << c.newMax;
    EXPECT_EQ(gauge->MaxPoint(), c.newMax);
    EXPECT_EQ(gauge->IsShown(), !c.hidden) << c.point << "/" << c.max;
  }
}

TEST_F(PointGaugeTest, SetPointClampsUnlessForcedAndPlusHonoursTheLimit) {
  auto gauge = Plain(100, 200);
  gauge->SetPoint(-5);
  EXPECT_EQ(gauge->Point(), 0);
  gauge->SetPoint(500);
  EXPECT_EQ(gauge->Point(), 200);
  gauge->SetPoint(500, true);
  EXPECT_EQ(gauge->Point(), 500);
  // 500 of 200 is 250 %. GetPercent stops at 100, GetRealPercent reports the overfill.
  EXPECT_EQ(gauge->GetPercent(0), 100);
  EXPECT_EQ(gauge->GetRealPercent(0), 250);

  // Setting 200 without force ends the overfill, so the additions below start from exactly the
  // maximum. The second argument of Plus is how far the value may rise above it.
  gauge->SetPoint(200);
  gauge->Plus(10, 0, 0);
  EXPECT_EQ(gauge->Point(), 200) << "a full gauge without limit takes nothing";
  gauge->Plus(10, 20, 0);
  EXPECT_EQ(gauge->Point(), 210);
  // 210 + 50 would be 260, but the ceiling is 200 + 20.
  gauge->Plus(50, 20, 0);
  EXPECT_EQ(gauge->Point(), 220) << "at most maximum + limit";
  gauge->Minus(1000);
  EXPECT_EQ(gauge->Point(), 0);
  EXPECT_TRUE(gauge->IsZero());

  // 30 % of the maximum of 200 is 60; the value of 0 before the call plays no part.
  gauge->SetPercent(30);
  EXPECT_EQ(gauge->Point(), 60);
  gauge->MaxReset();
  EXPECT_EQ(gauge->Point(), 200);
  EXPECT_TRUE(gauge->IsMax());
}

TEST_F(PointGaugeTest, APercentOfAZeroMaximumIsZero) {
  // With a maximum of 0 a percentage would divide by zero, so both reads have to answer 0 without
  // doing the division.
  auto gauge = Plain(0, 0);
  EXPECT_EQ(gauge->GetPercent(0), 0);
  EXPECT_EQ(gauge->GetRealPercent(0), 0);
}

TEST_F(PointGaugeTest, AChangeShowsTheGaugeAndOnlyAFullOneHidesAfterTheViewTime) {
  auto gauge = Plain(200, 200);
  ASSERT_FALSE(gauge->IsShown());
  gauge->SetPoint(150);  // damaged: shown until its owner hides it
  EXPECT_TRUE(gauge->IsShown());
  // 500 steps are more than four times ViewTime, so a countdown running on a gauge that is not
  // full would have ended by now.
  for (int i = 0; i < 500; ++i) gauge->Action();
  EXPECT_TRUE(gauge->IsShown());

  gauge->SetPoint(200);  // healed to full: hides after 120 ticks
  // One step short of ViewTime: after 119 steps the gauge must still show, and the single step
  // that follows, the 120th, hides it.
  for (int i = 0; i < PointManagementObject::ViewTime - 1; ++i) gauge->Action();
  EXPECT_TRUE(gauge->IsShown());
  gauge->Action();
  EXPECT_FALSE(gauge->IsShown());

  // The drop to 100 and the return to 200 repeat the healing that hid the gauge above. 200 steps
  // exceed ViewTime, so only the passive mode can be what keeps it shown.
  gauge->SetPassiveDrawMode(true);
  gauge->SetPoint(100);
  gauge->SetPoint(200);
  for (int i = 0; i < 200; ++i) gauge->Action();
  EXPECT_TRUE(gauge->IsShown()) << "passive draw mode keeps it shown";
  // Hides at once, without a step and although passive draw mode is still on.
  gauge->SetForceInactiveBar();
  EXPECT_FALSE(gauge->IsShown());
}

// Holds a gauge the way a battle object does: a public handle and the gauge's quiet mirror.
class GaugeOwner : public engine::Cloneable<GaugeOwner> {
 public:
  // Tests assign this handle directly and tell the mirror nothing. StepMirrored therefore has to
  // cope with a mirror that belongs to an earlier gauge, or to none.
  engine::Ref<PointManagementObject> gauge;
  PointManagementObject::QuietMirror mirror;
  // One tick for the owner's gauge. The direct branch is the reference behaviour: it calls Action
  // on whatever the handle names at that moment and does nothing without a gauge. The mirrored
  // branch must have the same visible effect.
  void Step(bool mirrored) {
    if (mirrored) {
      PointManagementObject::StepMirrored(gauge, mirror, *this);
    } else if (PointManagementObject* g = gauge.get()) {
      g->Action();
    }
  }
};

TEST_F(PointGaugeTest, AMirroredStepStepsEveryGaugeAsTheDirectStepDoesOnEveryPath) {
  // The steps a script can be made of. StepAll and Flush ignore the target, and only Step, StepAll
  // and Assign read the argument.
  enum class Op { Step, StepAll, Show, Hide, Assign, CloneGauge, CloneOwner, DestroyGauge, DestroyOwner, Flush };
  struct Action {
    Op op;
    int target = 0;  // an owner for Step, Assign, CloneOwner, DestroyOwner; a gauge otherwise
    int arg = 1;     // the steps; for Assign the gauge (-1: none)
  };
  struct Case {
    const char* name;
    std::vector<Action> actions;
  };
  // Gauges 0 to 2 and owners 0 and 1 exist at the start (full, hidden, unbound); copies are added
  // after them.
  const Case cases[] = {
      {"quiet, shown, counted down and hidden again",
       {{Op::Assign, 0, 0},
        {Op::Step, 0, 3},
        {Op::Show, 0},
        {Op::Step, 0, 130},
        {Op::Show, 0},
        {Op::Step, 0, 5},
        {Op::Hide, 0},
        {Op::Step, 0, 3},
        {Op::Show, 0},
        {Op::Step, 0, 2}}},
      {"shown before it is bound", {{Op::Show, 0}, {Op::Assign, 0, 0}, {Op::Step, 0, 130}}},
      {"the handle assigned anew while the old gauge lives on and changes",
       {{Op::Assign, 0, 0},
        {Op::Step, 0, 2},
        {Op::Assign, 0, 1},
        {Op::Show, 0},
        {Op::Step, 0, 2},
        {Op::Show, 1},
        {Op::Step, 0, 3},
        {Op::Hide, 0},
        {Op::Step, 0, 2},
        {Op::Assign, 0, 0},
        {Op::Step, 0, 2},
        {Op::Show, 0},
        {Op::Step, 0, 3},
        {Op::Assign, 0, 1},
        {Op::Step, 0, 2}}},
      {"the handle set to none and back",
       {{Op::Assign, 0, 0},
        {Op::Step, 0, 2},
        {Op::Assign, 0, -1},
        {Op::Show, 0},
        {Op::Step, 0, 2},
        {Op::Assign, 0, 0},
        {Op::Step, 0, 3}}},
      {"one gauge behind two owners",
       {{Op::Assign, 0, 0},
        {Op::Assign, 1, 0},
        {Op::StepAll, 0, 2},
        {Op::Show, 0},
        {Op::StepAll, 0, 70},
        {Op::Show, 0},
        {Op::Step, 1, 3},
        {Op::StepAll, 0, 3},
        {Op::Assign, 1, 1},
        {Op::Show, 0},
        {Op::StepAll, 0, 4}}},
      {"a gauge moved to another owner",
       {{Op::Assign, 0, 0},
        {Op::Step, 0, 2},
        {Op::Assign, 1, 0},
        {Op::Assign, 0, 1},
        {Op::Step, 1, 2},
        {Op::Show, 0},
        {Op::StepAll, 0, 3},
        {Op::Assign, 0, 0},
        {Op::StepAll, 0, 2}}},
      {"the gauge destroyed before its owner, quiet and shown",
       {{Op::Assign, 0, 0},
        {Op::Assign, 1, 1},
        {Op::StepAll, 0, 2},
        {Op::Show, 1},
        {Op::StepAll, 0, 2},
        {Op::DestroyGauge, 0},
        {Op::DestroyGauge, 1},
        {Op::StepAll, 0, 2},
        {Op::Flush},
        {Op::StepAll, 0, 2},
        {Op::Assign, 0, 2},
        {Op::Show, 2},
        {Op::Step, 0, 3}}},
      {"the owner destroyed before its gauge",
       {{Op::Assign, 0, 0},
        {Op::Step, 0, 2},
        {Op::DestroyOwner, 0},
        {Op::Show, 0},
        {Op::Flush},
        {Op::Hide, 0},
        {Op::Assign, 1, 0},
        {Op::Step, 1, 2},
        {Op::Show, 0},
        {Op::Step, 1, 3}}},
      {"a copy of a bound gauge starts unbound",
       {{Op::Assign, 0, 0},
        {Op::Step, 0, 2},
        {Op::Show, 0},
        {Op::CloneGauge, 0},
        {Op::Step, 0, 3},
        {Op::Hide, 3},
        {Op::Step, 0, 2},
        {Op::Assign, 0, 3},
        {Op::Step, 0, 3},
        {Op::Hide, 0},
        {Op::Step, 0, 2},
        {Op::Show, 3},
        {Op::Step, 0, 2}}},
      {"a copy of an owner steps the gauge its handle names",
       {{Op::Assign, 0, 0},
        {Op::Step, 0, 2},
        {Op::CloneOwner, 0},
        {Op::Show, 0},
        {Op::Step, 2, 3},
        {Op::Step, 0, 3},
        {Op::Hide, 0},
        {Op::Step, 2, 2},
        {Op::Show, 0},
        {Op::StepAll, 0, 2}}},
  };

  // Each gauge's view count (or that it is gone) and whether it shows, after every action.
  const auto play = [&](const Case& c, bool mirrored) {
    std::vector<engine::Ref<PointManagementObject>> gauges;
    std::vector<engine::Ref<GaugeOwner>> owners;
    // Full gauges are used because only those count down and hide by themselves. A script that
    // shows one and steps it 130 times thus passes the end of the 120-tick view time.
    for (int i = 0; i < 3; ++i) gauges.push_back(Plain(200, 200));
    for (int i = 0; i < 2; ++i) owners.push_back(engine::GameObject::Create("owner")->AddComponent<GaugeOwner>());
    std::string log;
    for (const Action& a : c.actions) {
      // Both look-ups index the vectors anew at each call and return a copy of the handle, because
      // the clone operations append to these vectors while the script runs.
      const auto owner = [&] { return owners[static_cast<std::size_t>(a.target)]; };
      const auto gauge = [&] { return gauges[static_cast<std::size_t>(a.target)]; };
      switch (a.op) {
        case Op::Step:
          for (int i = 0; i < a.arg; ++i) owner()->Step(mirrored);
          break;
        case Op::StepAll:
          // Destroyed owners keep their place so that indices in the script stay valid, and the
          // null test passes over them. A gauge held by two owners takes two steps per round: 70
          // rounds make 140 steps, which is past the view time.
          for (int i = 0; i < a.arg; ++i)
            for (const auto& o : owners)
              if (o != nullptr) o->Step(mirrored);
          break;
        case Op::Show: gauge()->ChangeDrawState(true); break;
        case Op::Hide: gauge()->ChangeDrawState(false); break;
        // Changes only the public handle. The owner's mirror is deliberately left as it was, since
        // noticing the change is what the mirrored step is tested for.
        case Op::Assign: owner()->gauge = a.arg < 0 ? nullptr : gauges[static_cast<std::size_t>(a.arg)]; break;
        // The first copy of a gauge gets index 3 and the first copy of an owner index 2, right
        // after the ones made at the start. The scripts address the copies by these numbers.
        case Op::CloneGauge: gauges.push_back(engine::Instantiate(gauge())); break;
        case Op::CloneOwner: owners.push_back(engine::Instantiate(owner())); break;
        // Destroys the whole object the gauge sits on. The handles in the vector and in the owners
        // are not reset, so later steps meet a handle to a destroyed gauge.
        case Op::DestroyGauge: engine::DestroyImmediate(engine::Ref<engine::GameObject>(gauge()->gameObject())); break;
        case Op::DestroyOwner: engine::DestroyImmediate(engine::Ref<engine::GameObject>(owner()->gameObject())); break;
        // Scripts step both before and after this call, so a destroyed gauge is tried in each of
        // the two states.
        case Op::Flush: engine::detail::FlushReleased(); break;
      }
      // All gauges are logged, not just the target, so a step that reaches the wrong gauge shows
      // up too. A line "5+ 0- gone" would mean a shown gauge at count 5, a hidden one at 0 and a
      // destroyed one.
      for (const auto& g : gauges) {
        log += g == nullptr ? std::string("gone") : std::to_string(g->ViewCount()) + (g->IsShown() ? "+" : "-");
        log += ' ';
      }
      log += '\n';
    }
    // Each case is played twice in the same world, so everything still alive is destroyed and
    // flushed here. Otherwise objects of the first run would be around during the second.
    for (const auto& o : owners)
      if (o != nullptr) engine::DestroyImmediate(engine::Ref<engine::GameObject>(o->gameObject()));
    for (const auto& g : gauges)
      if (g != nullptr) engine::DestroyImmediate(engine::Ref<engine::GameObject>(g->gameObject()));
    engine::detail::FlushReleased();
    return log;
  };
  // The direct run supplies the expected log. The two are compared as whole strings, so any action
  // after which they differ fails the case.
  for (const Case& c : cases) EXPECT_EQ(play(c, true), play(c, false)) << c.name;
}

TEST_F(PointGaugeTest, AGaugeIsSizeImmutable) {
  auto gauge = Plain(1, 1);
  // Plain uses no template, so the object has to count as immutable through what creating the
  // gauge gives it, not through template data.
  EXPECT_TRUE(BattleSizeChangeManager::IsImmutable(engine::Ref<engine::GameObject>(gauge->gameObject())));
}

TEST_F(PointGaugeTest, ASkillTemplateGivesTwoSlotsBarsAndMasksDrawnByFill) {
  // Bars 0 and 1 lie in the first group and share its mask; bar 2 lies in the second group with a
  // mask of its own. Three bars therefore make two slots, and bar index and slot index differ from
  // bar 2 on.
  CacheTemplate(eBarType::Skill, R"({"name": "Skill", "children": [
      {"name": "TypeIcon", "components": [{"type": "SpriteRenderer"}]},
      {"name": "MainSortingGroup", "children": [
          {"name": "Bar_Main", "components": [{"type": "SpriteRenderer"}]},
          {"name": "Bar_Main2", "components": [{"type": "SpriteRenderer"}]},
          {"name": "Bar_Mask"}]},
      {"name": "Main2SortingGroup", "children": [
          {"name": "Bar_Main3", "components": [{"type": "SpriteRenderer"}]},
          {"name": "Bar_Mask2"}]}]})");
  engine::Ref<PointManagementObject> got;
  auto gauge = PointManagementObject::Create(eBarType::Skill, [&](engine::Ref<PointManagementObject> g) { got = g; });
  // The callback must have run, with the same gauge, by the time Create returns. These checks are
  // assertions because the code below indexes the bars and masks without testing their sizes.
  ASSERT_EQ(got, gauge);
  ASSERT_EQ(gauge->SlotCount(), 2);
  ASSERT_EQ(gauge->BarObjects().size(), 3u);
  ASSERT_EQ(gauge->MaskObjects().size(), 2u);
  EXPECT_NE(gauge->TypeSpriteRenderer(), nullptr);
  for (const auto& mask : gauge->MaskObjects()) EXPECT_FLOAT_EQ(mask->transform()->localScale().x, 0.f);

  // The last argument is a bar index, so 0 reaches slot 0 and 2 reaches slot 1. The mask's x scale
  // is the fill: 150 / 300 = 0.5 and 25 / 100 = 0.25.
  gauge->SetMaxPoint(300, 0);
  gauge->SetPoint(150, false, 0);
  gauge->SetMaxPoint(100, 2);
  gauge->SetPoint(25, false, 2);
  EXPECT_FLOAT_EQ(gauge->MaskObjects()[0]->transform()->localScale().x, 0.5f);
  EXPECT_FLOAT_EQ(gauge->MaskObjects()[1]->transform()->localScale().x, 0.25f);
  EXPECT_EQ(gauge->GetPoint(1), 25) << "bar index 2 addresses slot 1";
  // 500 / 300 would scale the mask to about 1.67; the drawn fill stops at 1 although the stored
  // value does not.
  gauge->SetPoint(500, true, 0);
  EXPECT_FLOAT_EQ(gauge->MaskObjects()[0]->transform()->localScale().x, 1.f) << "a forced overfill draws a full mask";

  // Selecting bar 2 hides the other bars and also swaps the masks, as slot 1 is now the one in
  // view.
  gauge->ChangeMainBar(2);
  EXPECT_FALSE(gauge->BarObjects()[0]->activeSelf());
  EXPECT_TRUE(gauge->BarObjects()[2]->activeSelf());
  EXPECT_FALSE(gauge->MaskObjects()[0]->activeSelf());
  EXPECT_TRUE(gauge->MaskObjects()[1]->activeSelf());
  // Turns bar flags into mask flags: bars 0 and 1 both map to mask 0, giving 0b01, while bars 0
  // and 2 need both masks, giving 0b11.
  EXPECT_EQ(gauge->GetUseMaskIndexFlags(0b011), 0b01);
  EXPECT_EQ(gauge->GetUseMaskIndexFlags(0b101), 0b11);

  // All three bars flicker first, so the check on bar 1 shows that hiding it turned its flickering
  // off, and bar 0, still visible, keeps its own.
  gauge->EnableBarFlickeringByIndexFlags(0b111, true);
  gauge->ChangeMainBarByIndexFlags(0b001);
  EXPECT_TRUE(gauge->BarFlickeringObjects()[0]->IsEnabled());
  EXPECT_FALSE(gauge->BarFlickeringObjects()[1]->IsEnabled()) << "a hidden bar stops flickering";
}

TEST_F(PointGaugeTest, AMissingSlotIsLoggedNotRead) {
  auto gauge = Plain(10, 10);
  // Bar 2 belongs to slot 1, which a gauge without a template lacks. The call must not fall back
  // to slot 0, and reading the missing slot gives 0.
  gauge->SetPoint(5, false, 2);
  EXPECT_EQ(gauge->Point(), 10);
  EXPECT_EQ(gauge->GetPoint(1), 0);
  EXPECT_TRUE(w.HasLog("slot 1 does not exist"));
  // Asked again (each tick, for a gauge without its template): reported once per slot.
  const auto reports = [&](const std::string& text) {
    return std::count_if(w.Logs().begin(), w.Logs().end(),
                         [&](const engine::LogEntry& e) { return e.message.find(text) != std::string::npos; });
  };
  // With the set and the read above this makes five requests for slot 1, still with one log entry.
  // Slot 4 then gets an entry of its own.
  for (int i = 0; i < 3; ++i) gauge->SetPoint(5, false, 2);
  EXPECT_EQ(reports("slot 1 does not exist"), 1);
  gauge->GetPoint(4);
  gauge->GetPoint(4);
  EXPECT_EQ(reports("slot 4 does not exist"), 1);
  // A maximum for the missing slot, the same as slot 0's or not, leaves slot 0 alone.
  for (const int max : {10, 0}) gauge->SetMaxPoint(max, 2);
  EXPECT_EQ(gauge->MaxPoint(), 10);
  EXPECT_EQ(gauge->Point(), 10);
  EXPECT_EQ(reports("slot 1 does not exist"), 1);
}

TEST_F(PointGaugeTest, EveryWayOfAskingForAMissingSlotLogsItOnceAndLeavesTheGauge) {
  using Ask = void (*)(PointManagementObject&);
  const struct {
    const char* name;
    Ask ask;
    const char* log;
  } cases[] = {
      {"maximum of bar 2", [](PointManagementObject& g) { g.SetMaxPoint(7, 2); }, "slot 1 does not exist"},
      {"point of bar 2", [](PointManagementObject& g) { g.SetPoint(3, true, 2); }, "slot 1 does not exist"},
      {"read of slot 1", [](PointManagementObject& g) { (void)g.GetMaxPoint(1); }, "slot 1 does not exist"},
      {"slot -1", [](PointManagementObject& g) { (void)g.GetPoint(-1); }, "slot -1 does not exist"},
      {"slot 31", [](PointManagementObject& g) { (void)g.GetIsMax(31); }, "slot 31 does not exist"},
  };
  const auto reports = [&](const std::string& text) {
    // Matching from the word "slot" keeps the text for slot 1 from also counting entries about
    // slots -1 and 31.
    return std::count_if(w.Logs().begin(), w.Logs().end(),
                         [&](const engine::LogEntry& e) { return e.message.find(text) != std::string::npos; });
  };
  for (const auto& c : cases) {
    // The world's log spans the whole test, so it is emptied for each case. The new gauge has
    // reported nothing yet and must log again.
    w.ClearLogs();
    auto gauge = Plain(4, 10);
    for (int i = 0; i < 3; ++i) c.ask(*gauge);
    // The other ways after the first find it reported.
    for (const auto& other : cases) other.ask(*gauge);
    // Three cases share slot 1, so a single entry shows that setting a maximum, setting a point
    // and reading all use one record of what was reported.
    EXPECT_EQ(reports(c.log), 1) << c.name;
    EXPECT_EQ(gauge->MaxPoint(), 10) << c.name;
    EXPECT_EQ(gauge->Point(), 4) << c.name;
    // Asking for a slot must not create it.
    EXPECT_EQ(gauge->SlotCount(), 1) << c.name;
  }
}

TEST_F(PointGaugeTest, BarTypePaths) {
  // Compared in full because these strings also serve as the keys of cached templates.
  EXPECT_EQ(cBarTypeExpand::GetPrefabPath(eBarType::Enemy), "Battle/Btl_LifeBar/Btl_LifeBar_Enemy.prefab");
  EXPECT_EQ(cBarTypeExpand::GetPrefabPath(eBarType::ClassAction), "Battle/Btl_LifeBar/Btl_LifeBar_ClassAction.prefab");
  EXPECT_EQ(cBarTypeExpand::GetPrefabPath(eBarType::None), "Battle/Btl_LifeBar/");
}

}  // namespace
