/*
 * Checks a range's hit tests, the values it stores, the binding of its centre to an owner, and the
 * sprites it draws. One fixture loads a property table and sets the size rate to 1; a second adds
 * a bundle of small templates on top of it. Most checks build a record with style None, so no
 * sprite routine runs, then ask it about points given in world units. The drawing checks must step
 * the world until the routine ends before they read the sprites. The size rate is static state
 * shared by the tests.
 */
#include "battle/core/ranges/RangeData.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "battle/core/math/BattleMath.h"
#include "battle/scene/camera/BattleSizeChangeManager.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleBuilder.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiTemplateTypes.h"
#include "foundation/resources/AssetBundleLoadExecuter.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "masterdata/ExtraDefine.h"
#include "masterdata/MasterDataTestSupport.h"
#include "masterdata/Property.h"

namespace {

// The property sheet gives a cross arm width of 40.
class RangeTest : public ::testing::Test {
 protected:
  // The rate is static and some tests leave it at 1.5, so it is set back to 1 here. The table must
  // be loaded before a cross is made, since a new cross reads its arm width from it.
  void SetUp() override {
    Property p;
    p.m_propertyInt = {{ExtraDefine::Int::Game_PlayerProp_CrossCenterRange, 40}};
    w.source->AddTable("property_sheet.asset", p);
    ASSERT_TRUE(w.Run(w.manager->PreloadBeforeTitle()));
    BattleSizeChangeManager::SetSizeRate(1.f);
  }
  // The two-argument SetRange runs after Create, so the breadth given here replaces the one the
  // shape starts with, such as a cross's 40.
  static std::shared_ptr<RangeData> Make(eRangeShape shape, int range, int breadth, int angle = 0) {
    auto r = RangeData::Create(shape, eRangeStyle::None);
    r->SetRange(range, breadth);
    r->SetAngle(angle);
    return r;
  }
  masterdata_test::MasterDataWorld w;
};

// Range and breadth act as half sides: 200 by 50 reaches 2.0 along x and 0.5 along y from the
// centre.
TEST_F(RangeTest, HitTestsOfEveryShape) {
  struct Case {
    const char* name;
    eRangeShape shape;
    int range, breadth, angle;
    engine::Vector3 target;
    int receive;
    bool inside;
  };
  // The circle's diagonal row has a squared distance of 0.64 + 0.64 = 1.28, within (1.0 + 0.2)
  // squared = 1.44. A receive range of 20 moves a rect's sides out to 2.2 and 0.7, which takes in
  // (2.1, 0.6). Turning the cross by 45 puts (1, 1) on an arm's axis, 1.41 from the centre.
  const std::vector<Case> cases = {
      {"circle reaches receive 50 at exactly 1.5", eRangeShape::Circle, 100, 0, 0, {1.5f, 0.f, 0.f}, 50, true},
      {"circle not beyond", eRangeShape::Circle, 100, 0, 0, {1.5001f, 0.f, 0.f}, 50, false},
      {"circle diagonal, z ignored", eRangeShape::Circle, 100, 0, 0, {0.8f, -0.8f, 9.f}, 20, true},
      {"rect along x", eRangeShape::Rect, 200, 50, 0, {1.9f, 0.4f, 0.f}, 0, true},
      {"rect outside y", eRangeShape::Rect, 200, 50, 0, {0.f, 0.6f, 0.f}, 0, false},
      {"rect grown by the body", eRangeShape::Rect, 200, 50, 0, {0.f, 0.6f, 0.f}, 20, true},
      {"rect grown corner", eRangeShape::Rect, 200, 50, 0, {2.1f, 0.6f, 0.f}, 20, true},
      {"rect turned 90 reaches y", eRangeShape::Rect, 200, 50, 90, {0.f, 1.8f, 0.f}, 0, true},
      {"rect turned 90 misses x", eRangeShape::Rect, 200, 50, 90, {1.8f, 0.f, 0.f}, 0, false},
      {"laser is a rect", eRangeShape::Laser, 300, 20, 0, {2.9f, -0.1f, 0.f}, 0, true},
      {"square from its range", eRangeShape::Square, 100, 100, 0, {0.9f, 0.9f, 0.f}, 0, true},
      {"cross arm x", eRangeShape::Cross, 200, 50, 0, {1.9f, 0.3f, 0.f}, 0, true},
      {"cross arm y", eRangeShape::Cross, 200, 50, 0, {0.3f, -1.9f, 0.f}, 0, true},
      {"cross between arms", eRangeShape::Cross, 200, 50, 0, {1.f, 1.f, 0.f}, 0, false},
      {"cross turned 45", eRangeShape::Cross, 200, 50, 45, {1.f, 1.f, 0.f}, 0, true},
  };
  for (const Case& c : cases) {
    auto r = Make(c.shape, c.range, c.breadth, c.angle);
    EXPECT_EQ(r->InRange(c.target, c.receive), c.inside) << c.name;
  }
}

TEST_F(RangeTest, AShapeChangedOnALiveRangeTestsTheNewShapeAtOnce) {
  // Range 100 at the origin; the cross keeps the property's arm width of 40.
  struct Step {
    eRangeShape shape;
    bool corner;  // (0.9, 0.9)
    bool side;    // (0.9, 0.3)
    bool far;     // (1.05, 0)
  };
  // The corner is at a squared distance of 1.62, beyond the circle's 1; the side point is at 0.90,
  // within it. The cross's arms are 0.4 to either side of their axes, so they hold 0.3 but not
  // 0.9. The last step goes back to the circle, so anything left over from the other shapes would
  // show.
  const Step steps[] = {
      {eRangeShape::Circle, false, true, false}, {eRangeShape::Square, true, true, false},
      {eRangeShape::Cross, false, true, false},  {eRangeShape::Rect, true, true, false},
      {eRangeShape::Circle, false, true, false},
  };
  auto r = RangeData::Create(eRangeShape::Circle, eRangeStyle::None);
  r->SetRange(100);
  for (const Step& k : steps) {
    r->SetShape(k.shape);
    // A rect takes its breadth from the caller. With the cross's 40 its half side would be 0.4 and
    // the corner at 0.9 would miss.
    if (k.shape == eRangeShape::Rect) r->SetBreadth(100);
    const int shape = static_cast<int>(k.shape);
    EXPECT_EQ(r->InRange({0.9f, 0.9f, 0.f}, 0), k.corner) << shape;
    EXPECT_EQ(r->InRange({0.9f, 0.3f, 0.f}, 0), k.side) << shape;
    EXPECT_EQ(r->InRange({1.05f, 0.f, 0.f}, 0), k.far) << shape;
  }
}

TEST_F(RangeTest, TheShapeTestTakesTheReceiveRangeAlreadyScaledAfterEveryShapeChange) {
  // Battle objects test through InRange, the summon points through InShape with the receive
  // range already scaled: both must give the same answer, also on a live range whose shape changes.
  BattleSizeChangeManager::SetSizeRate(1.5f);
  // The points lie on both sides of the scaled edges. The circle reaches 1.5 + 0.49 = 1.99, so 1.9
  // is in and 2.05 is out. The point (1.4, 1.4) has a squared distance of 3.92 against 3.96 and is
  // in, while a rect of breadth 60 ends at 0.9 + 0.49 = 1.39 along y and leaves it out.
  const engine::Vector3 targets[] = {{1.9f, 0.f, 0.f}, {2.05f, 0.f, 0.f}, {2.2f, 0.2f, 0.f},
                                     {0.f, 2.3f, 0.f}, {1.4f, 1.4f, 0.f}, {0.5f, -0.9f, 0.f}};
  const eRangeShape shapes[] = {eRangeShape::Circle, eRangeShape::Square, eRangeShape::Rect,
                                eRangeShape::Cross,  eRangeShape::Laser,  eRangeShape::Circle};
  auto r = Make(eRangeShape::Circle, 100, 60);
  for (eRangeShape shape : shapes) {
    r->SetShape(shape);
    // Setting a shape can rewrite the breadth: a circle drops it to 0 and a square takes its
    // range. Both numbers are therefore given again after each change.
    r->SetRange(100, 60);
    for (const engine::Vector3& t : targets) {
      // 33 scales to 49 (truncated); InShape does not scale it again.
      EXPECT_EQ(r->InShape(t, 49), r->InRange(t, 33)) << static_cast<int>(shape) << " " << t.x << "," << t.y;
    }
  }
  auto circle = Make(eRangeShape::Circle, 100, 0);
  // The range itself is still scaled: 1.5 + 0.49 reaches 1.99 but not 2.
  EXPECT_TRUE(circle->InShape({1.99f, 0.f, 0.f}, 49));
  EXPECT_FALSE(circle->InShape({2.f, 0.f, 0.f}, 49));
}

// The target is the centre itself and the receive range is 1000, so a test that merely added the
// two ranges would reach 9.99 units and hit.
TEST_F(RangeTest, ARangeBelowZeroReachesNothingInEveryShape) {
  for (eRangeShape shape :
       {eRangeShape::Circle, eRangeShape::Square, eRangeShape::Rect, eRangeShape::Cross, eRangeShape::Laser}) {
    // The breadth lies below the range because a cross is kept longer than its breadth, as 20 with
    // 30 is stored as 31. A breadth of 0 would lift the cross's range above 0.
    auto r = Make(shape, -1, -5);
    EXPECT_FALSE(r->InRange({0.f, 0.f, 0.f}, 1000)) << static_cast<int>(shape);
  }
}

TEST_F(RangeTest, TheSizeRateScalesRangeAndBodyUnlessSwitchedOff) {
  BattleSizeChangeManager::SetSizeRate(1.5f);
  auto r = Make(eRangeShape::Circle, 100, 0);
  // (50 x 1.5 + 100 x 1.5) / 100 = 2.25.
  EXPECT_TRUE(r->InRange({2.25f, 0.f, 0.f}, 50));
  EXPECT_FALSE(r->InRange({2.26f, 0.f, 0.f}, 50));
  // This value stays a float, while GetRangeLargeSizeRateInfluence() gives whole units: 33 x 1.5 =
  // 49.5 becomes 49.
  EXPECT_FLOAT_EQ(r->LargeSizeAppliedRange(), 150.f);
  r->SetRange(33);
  EXPECT_EQ(r->GetRangeLargeSizeRateInfluence(), 49);
  // With the switch off the record's rate is 1 although the battle's is still 1.5, so the reach
  // falls back to (50 + 100) / 100 = 1.5.
  r->m_useLargeSizeRate = false;
  r->SetRange(100);
  EXPECT_TRUE(r->InRange({1.5f, 0.f, 0.f}, 50));
  EXPECT_FALSE(r->InRange({1.6f, 0.f, 0.f}, 50));
}

TEST_F(RangeTest, ScalingByARateTruncatesTheFloatProductAtEveryRateAndSize) {
  // Against the plain float steps, across the sizes a float holds exactly and those it rounds.
  const int values[] = {
      0,         1,         -1,       150, -150, (1 << 24) - 1, 1 << 24, -(1 << 24), (1 << 24) + 1, -(1 << 24) - 1,
      123456789, INT32_MAX, INT32_MIN};
  // The two rates closest to 1 are its neighbouring floats and must not take the shortcut for
  // exactly 1: 1 << 24 gives 16777218 at the upper one and 16777215 at the lower. NaN compares
  // unequal to 1, so it goes through the float steps too.
  const float rates[] = {1.f, 1.5f, 0.5f, 0.f, -1.f, 1.0000001f, 0.99999994f, std::nanf("")};
  for (float rate : rates) {
    for (int value : values) {
      // The expected value goes through the same truncation helper, so products outside the int
      // range, such as INT32_MAX x 1.5, must follow that helper's rule.
      EXPECT_EQ(RangeData::ScaleByRate(value, rate), BattleTruncToInt(static_cast<float>(value) * rate))
          << value << " x " << rate;
    }
  }
  EXPECT_EQ(RangeData::ScaleByRate((1 << 24) + 1, 1.f), 1 << 24);  // rounded to the float it is
}

TEST_F(RangeTest, StoredValuesFollowTheShapeRules) {
  // A cross no longer than its breadth would have no arms beyond its middle, so the stored range
  // is raised to 30 + 1 and the breadth is kept.
  auto cross = Make(eRangeShape::Cross, 20, 30);
  EXPECT_EQ(cross->Range(), 31);
  EXPECT_EQ(cross->Breadth(), 30);

  // A new cross starts with the property's arm width; shapes without breadth drop it.
  auto fresh = RangeData::Create(eRangeShape::Cross, eRangeStyle::None);
  EXPECT_EQ(fresh->Breadth(), 40);
  fresh->SetShape(eRangeShape::Circle);
  EXPECT_EQ(fresh->Breadth(), 0);

  auto square = RangeData::Create(eRangeShape::Circle, eRangeStyle::None);
  square->SetRange(120);
  square->SetShape(eRangeShape::Square);
  EXPECT_EQ(square->Breadth(), 120);
  // The one-argument SetRange passes on the stored breadth, so this square is now 200 by 120 until
  // its shape or breadth is set again.
  square->SetRange(200);
  EXPECT_EQ(square->Breadth(), 120) << "the breadth follows the range only when the shape is set";
  square->SetRange(200, 40);
  // The square is tested with both of its numbers: half sides of 2.0 and 0.4 hold (1.9, 0.3) but
  // not (0, 1).
  EXPECT_TRUE(square->InRange({1.9f, 0.3f, 0.f}, 0));
  EXPECT_FALSE(square->InRange({0.f, 1.f, 0.f}, 0));
}

TEST_F(RangeTest, AnglesKeepTheRemainderAndItsSign) {
  struct Case {
    int given, stored;
  };
  // C++ remainders take the sign of the dividend, so -450 leaves -90 and not 270, while 450 leaves
  // 90.
  for (const Case& c : {Case{450, 90}, Case{-90, -90}, Case{720, 0}, Case{-450, -90}, Case{359, 359}}) {
    auto r = RangeData::Create(eRangeShape::Rect, eRangeStyle::None);
    r->SetAngle(c.given);
    EXPECT_EQ(r->Angle(), c.stored) << c.given;
  }
  auto r = RangeData::Create(eRangeShape::Rect, eRangeStyle::None);
  r->SetAngle(30);
  auto center = r->GetCenterObject();
  EXPECT_FLOAT_EQ(center->transform()->localRotationZ(), 30.f);
  // Turned by hand to a value that differs from the stored 30, so that a second write of the angle
  // would be seen.
  center->transform()->SetLocalRotationZ(5.f);
  r->SetAngle(30);
  EXPECT_FLOAT_EQ(center->transform()->localRotationZ(), 5.f) << "setting the stored angle again does nothing";
}

// A record bound to an owner's position answers every test from where the owner stands, to the
// bit, until anyone places or draws it: it then keeps that centre and tells the owner, whose
// moves must write it from then on.
TEST_F(RangeTest, ABoundCentreFollowsItsOwnerUntilPlacedOrDrawn) {
  // Compares the raw bits because == holds for 0 and -0 and would let a lost sign through.
  const auto bits = [](engine::Vector2 v) { return std::pair{std::bit_cast<uint32_t>(v.x), std::bit_cast<uint32_t>(v.y)}; };
  struct Case {
    const char* name;
    eRangeShape shape;
    std::function<void(RangeData&)> leave;
  };
  // Two of the ways out give a new centre; the other three must keep the owner's last position.
  // SetParent ends the binding even when the parent is null.
  const std::vector<Case> cases{
      {"placed", eRangeShape::Circle, [](RangeData& r) { r.SetCenterPosition(1.f, 2.f); }},
      {"placed, staying drawn where it is", eRangeShape::Rect, [](RangeData& r) { r.SetCenterPosition(1.f, 2.f, true); }},
      {"drawn", eRangeShape::Circle, [](RangeData& r) { r.GetCenterObject(); }},
      {"drawn through its parent", eRangeShape::Cross, [](RangeData& r) { r.SetParent(nullptr); }},
      {"let go", eRangeShape::Rect, [](RangeData& r) { r.LeaveOwner(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = Make(c.shape, 100, 40, 30);
    // Gives the record a centre of its own first, so an answer of (9, 9) after the binding would
    // show that the owner is not being read.
    r->SetCenterPosition(9.f, 9.f);
    engine::Vector3 owner{-0.f, 3.25f, 7.f};
    bool ownerPlaces = false;
    // The record keeps the addresses of both locals, so they must stay alive for as long as it is
    // bound.
    r->FollowOwner(&owner, &ownerPlaces);
    EXPECT_TRUE(r->FollowsOwner());
    EXPECT_EQ(bits(r->CenterPosition()), bits({-0.f, 3.25f}));
    // Moves the owner without any call on the record; the next answers must already use the new
    // place.
    owner = {4.f, -1.5f, 0.f};
    EXPECT_EQ(bits(r->CenterPosition()), bits({4.f, -1.5f}));
    // The target is (0.2, 0.1) from the owner, inside all three shapes used here even when turned
    // by 30. The origin is more than 4 units away and outside them.
    EXPECT_TRUE(r->InRange({4.2f, -1.4f, 0.f}, 0));
    EXPECT_FALSE(r->InRange({0.f, 0.f, 0.f}, 0));
    RangeData::RectParts parts;
    // The circle cases give false here and skip the check. For a rect or a cross the parts hold a
    // copy of the centre as it stood at the call.
    if (r->MakeRectParts(1.f, parts)) {
      EXPECT_EQ(bits(parts.center), bits({4.f, -1.5f}));
    }
    EXPECT_FALSE(ownerPlaces);

    c.leave(*r);
    EXPECT_FALSE(r->FollowsOwner());
    EXPECT_TRUE(ownerPlaces);
    const engine::Vector2 kept = r->CenterPosition();
    // Moves the owner once more after the record has left it; a centre still read through the
    // pointer would jump to (-8, 8).
    owner = {-8.f, 8.f, 0.f};
    EXPECT_EQ(bits(r->CenterPosition()), bits(kept)) << "the owner's moves no longer reach it";
    // A prefix test on the case name picks the expected centre, so cases that place the record at
    // (1, 2) need a name beginning with "placed".
    if (std::string(c.name).rfind("placed", 0) == 0) {
      EXPECT_EQ(bits(kept), bits({1.f, 2.f}));
    } else {
      EXPECT_EQ(bits(kept), bits({4.f, -1.5f})) << "it keeps where the owner stood";
    }
  }
  // Drawn while bound, the centre object stands where the owner does.
  auto r = Make(eRangeShape::Circle, 100, 0);
  engine::Vector3 owner{2.5f, -0.5f, 1.f};
  bool ownerPlaces = false;
  r->FollowOwner(&owner, &ownerPlaces);
  EXPECT_FLOAT_EQ(r->GetCenterObject()->transform()->localPosition().x, 2.5f);
  EXPECT_FLOAT_EQ(r->GetCenterObject()->transform()->localPosition().y, -0.5f);
}

TEST_F(RangeTest, ShapeRangesForBlastsAndFields) {
  struct Case {
    eRangeShape shape;
    int range, breadth, rotate;
    int wantRange, wantBreadth, wantAngle;
  };
  // A breadth of 7 marks the shapes that ignore what is given: the square takes its range of 100
  // and the cross the property's 40. The rect's 400 is stored as 40, the circle keeps no breadth
  // or turn, and shape None stays at 0 throughout.
  const std::vector<Case> cases = {
      {eRangeShape::Circle, 150, 80, 45, 150, 0, 0},    {eRangeShape::Rect, 300, 60, 400, 300, 60, 40},
      {eRangeShape::Laser, 500, 20, -30, 500, 20, -30}, {eRangeShape::Square, 100, 7, 90, 100, 100, 90},
      {eRangeShape::Cross, 200, 7, 0, 200, 40, 0},      {eRangeShape::None, 200, 7, 90, 0, 0, 0},
  };
  for (const Case& c : cases) {
    auto r = RangeData::CreateShapeRange(c.shape, eRangeStyle::None, c.range, c.breadth, c.rotate);
    EXPECT_EQ(r->Shape(), c.shape);
    EXPECT_EQ(r->Range(), c.wantRange) << static_cast<int>(c.shape);
    EXPECT_EQ(r->Breadth(), c.wantBreadth) << static_cast<int>(c.shape);
    EXPECT_EQ(r->Angle(), c.wantAngle) << static_cast<int>(c.shape);
  }
}

TEST_F(RangeTest, TemplatePathsByShapeAndStyle) {
  struct Case {
    eRangeShape shape;
    eRangeStyle style;
    const char* path;
    int sprites;
  };
  // The digit in the path is not the style's enum value: OutRange is 2 but gives 0. Shape and
  // style None still yield a path, so it is the sprite count of 0 that tells there is nothing to
  // draw.
  const std::vector<Case> cases = {
      {eRangeShape::Circle, eRangeStyle::Normal, "Battle/Btl_Range/Btl_Range_Circle_1.prefab", 1},
      {eRangeShape::Square, eRangeStyle::OutRange, "Battle/Btl_Range/Btl_Range_Rect_0.prefab", 1},
      {eRangeShape::Rect, eRangeStyle::SkillRange, "Battle/Btl_Range/Btl_Range_Rect_2.prefab", 1},
      {eRangeShape::Cross, eRangeStyle::SpecialRange, "Battle/Btl_Range/Btl_Range_CrossEnd_3.prefab", 4},
      {eRangeShape::Laser, eRangeStyle::SpecialActionRange, "Battle/Btl_Range/Btl_Range_Rect_4.prefab", 1},
      {eRangeShape::CrossCenter, eRangeStyle::EnemyNormal, "Battle/Btl_Range/Btl_Range_CrossCenter_5.prefab", 1},
      {eRangeShape::Circle, eRangeStyle::EnemySpecial, "Battle/Btl_Range/Btl_Range_Circle_6.prefab", 1},
      {eRangeShape::None, eRangeStyle::None, "Battle/Btl_Range/Btl_Range_.prefab", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cRangeStypeExpand::GetTemplatePath(c.shape, c.style), c.path);
    EXPECT_EQ(cRangeStypeExpand::GetNeedSpriteCount(c.shape), c.sprites) << c.path;
  }
  EXPECT_TRUE(cRangeStypeExpand::IsNeedBreadth(eRangeShape::Rect));
  EXPECT_TRUE(cRangeStypeExpand::IsNeedBreadth(eRangeShape::Laser));
  EXPECT_FALSE(cRangeStypeExpand::IsNeedBreadth(eRangeShape::Square));
  EXPECT_FALSE(cRangeStypeExpand::IsNeedBreadth(eRangeShape::Cross));
}

// The range templates of style 1 in their bundle; the rect one draws through a sliced child.
class RangeDrawTest : public RangeTest {
 protected:
  // The base part must run first, as it loads the tables and sets the rate. A failed ASSERT in
  // here keeps the test body from running, so the tests may rely on the bundle.
  void SetUp() override {
    RangeTest::SetUp();
    engine::RegisterUiTemplateTypes();
    loader = engine::GameObject::Create("Loader")->AddComponent<GeneralResourceLoader>();
    // The bundle is named after the folder part of the template path, and its assets after the
    // rest, such as Btl_Range_Circle_1.prefab. Both must agree with what GetTemplatePath() builds.
    engine::BundleBuilder builder(AssetBundleLoadExecuter::GetAssetBundleFileName("Battle/Btl_Range"));
    std::string error;
    for (const char* name : {"Btl_Range_Circle_1", "Btl_Range_CrossEnd_1", "Btl_Range_CrossCenter_1"}) {
      ASSERT_TRUE(builder.AddAsset(std::string(name) + ".prefab", std::string(R"({"name": ")") + name + R"("})", &error))
          << error;
    }
    ASSERT_TRUE(builder.AddAsset("Btl_Range_Rect_1.prefab", R"({"name": "Btl_Range_Rect_1", "children": [
        {"name": "frame", "rectTransform": {}, "components": [{"type": "Image", "fields": {"type": 1}}]}]})",
                                 &error))
        << error;
    auto bytes = builder.Build(&error);
    ASSERT_TRUE(bytes) << error;
    bundle = engine::AssetBundle::LoadFromMemory(*bytes);
    ASSERT_NE(bundle, nullptr);
  }
  // The sprites are made by a routine that advances as the world steps, so DrawObjects() is read
  // after this returns true. The limit of 200 ends the wait if the routine does not finish.
  bool Drawn(const std::shared_ptr<RangeData>& r) {
    return w.world.StepUntil([&] { return !r->IsSetupSpriteRunning(); }, 200);
  }
  engine::Ref<GeneralResourceLoader> loader;
  std::shared_ptr<engine::AssetBundle> bundle;
};

TEST_F(RangeDrawTest, ACircleIsOneSpriteScaledToItsRange) {
  auto r = RangeData::Create(eRangeShape::Circle, eRangeStyle::Normal);
  // The template is 512 units wide and the range is a radius, so the scale is 2 x 128 / 512 = 0.5.
  r->SetRange(128);
  ASSERT_TRUE(Drawn(r));
  ASSERT_EQ(r->DrawObjects().size(), 1u);
  auto sprite = r->DrawObjects()[0];
  EXPECT_EQ(sprite->name().rfind("Btl_Range_Circle_1", 0), 0u);
  EXPECT_EQ(sprite->transform()->parent(), r->GetCenterObject()->transform());
  EXPECT_FLOAT_EQ(sprite->transform()->localScale().x, 0.5f);
  EXPECT_FLOAT_EQ(sprite->transform()->localScale().y, 0.5f);
  // Later changes rescale the sprites that exist.
  r->SetRange(256);
  EXPECT_FLOAT_EQ(sprite->transform()->localScale().x, 1.f);
  EXPECT_FLOAT_EQ(r->GetCenterObject()->transform()->localPosition().z, 250.f);
  EXPECT_TRUE(BattleSizeChangeManager::IsImmutable(r->GetCenterObject()));
}

TEST_F(RangeDrawTest, ACrossHasFourArmsAndItsCentrePiece) {
  auto r = RangeData::Create(eRangeShape::Cross, eRangeStyle::Normal);
  r->SetRange(296, 40);
  ASSERT_TRUE(Drawn(r));
  const auto& sprites = r->DrawObjects();
  ASSERT_EQ(sprites.size(), 5u);
  EXPECT_EQ(sprites[4]->name().rfind("Btl_Range_CrossCenter_1", 0), 0u);
  // L = 296 / 256, W = 40 / 256, A = (L - W) / 2 = 0.5; arms lie 0.4 + 0.5 x 5.12 / 2 = 1.68 out.
  struct Arm {
    float rotation, x, y;
  };
  // Each arm is 0.5 x 5.12 = 2.56 long around its middle at 1.68, so it runs from 0.4, the edge of
  // the centre piece, to 2.96, the full range. Turning by 90 carries the point (0, 1.68) to
  // (-1.68, 0).
  const std::vector<Arm> arms = {{0.f, 0.f, 1.68f}, {90.f, -1.68f, 0.f}, {180.f, 0.f, -1.68f}, {270.f, 1.68f, 0.f}};
  for (size_t i = 0; i < arms.size(); ++i) {
    const engine::Transform* t = sprites[i]->transform();
    EXPECT_FLOAT_EQ(t->localRotationZ(), arms[i].rotation) << i;
    EXPECT_NEAR(t->localPosition().x, arms[i].x, 1e-5f) << i;
    EXPECT_NEAR(t->localPosition().y, arms[i].y, 1e-5f) << i;
    // An arm's own y axis points outwards whatever its turn, so x carries the width and y the
    // length.
    EXPECT_FLOAT_EQ(t->localScale().x, 40.f / 256.f) << i;
    EXPECT_FLOAT_EQ(t->localScale().y, 0.5f) << i;
  }
  EXPECT_FLOAT_EQ(sprites[4]->transform()->localScale().x, 40.f / 256.f);
}

TEST_F(RangeDrawTest, SlicedChildrenAreSizedAndMissingTemplatesLeaveEmptyObjects) {
  auto rect = RangeData::Create(eRangeShape::Rect, eRangeStyle::Normal);
  rect->SetRange(256, 128);
  ASSERT_TRUE(Drawn(rect));
  ASSERT_EQ(rect->DrawObjects().size(), 1u);
  auto* frame = dynamic_cast<engine::RectTransform*>(rect->DrawObjects()[0]->transform()->GetChild(0));
  ASSERT_NE(frame, nullptr);
  // A sliced child is given a size in world units in place of a scale: 2 x 256 / 100 = 5.12 and 2
  // x 128 / 100 = 2.56.
  EXPECT_FLOAT_EQ(frame->sizeDelta().x, 5.12f);
  EXPECT_FLOAT_EQ(frame->sizeDelta().y, 2.56f);

  // The bundle has no template for this style. The routine must still end and leave one object,
  // named after the path it asked for.
  auto other = RangeData::Create(eRangeShape::Circle, eRangeStyle::EnemySpecial);
  ASSERT_TRUE(Drawn(other));
  ASSERT_EQ(other->DrawObjects().size(), 1u);
  ASSERT_NE(other->DrawObjects()[0], nullptr);
  EXPECT_EQ(other->DrawObjects()[0]->name(), "Battle/Btl_Range/Btl_Range_Circle_6.prefab");
}

TEST_F(RangeDrawTest, AShapeChangeReplacesTheSpritesAndDestroyObjectsDropsThem) {
  auto r = RangeData::Create(eRangeShape::Circle, eRangeStyle::Normal);
  ASSERT_TRUE(Drawn(r));
  auto first = r->DrawObjects().at(0);
  r->SetShape(eRangeShape::Rect);
  ASSERT_TRUE(Drawn(r));
  // The extra step lets the destruction take effect; the Ref to the old sprite then compares equal
  // to null.
  w.world.Step();
  EXPECT_EQ(first, nullptr);
  ASSERT_EQ(r->DrawObjects().size(), 1u);
  EXPECT_EQ(r->DrawObjects()[0]->name().rfind("Btl_Range_Rect_1", 0), 0u);
  auto center = r->GetCenterObject();
  // The centre object goes together with the sprites, and the list is emptied so that no dead
  // entries stay in it.
  r->DestroyObjects(true);
  w.world.Step();
  EXPECT_EQ(center, nullptr);
  EXPECT_TRUE(r->DrawObjects().empty());
  // Ranges of style None draw nothing.
  auto plain = RangeData::Create(eRangeShape::Circle, eRangeStyle::None);
  EXPECT_FALSE(plain->IsSetupSpriteRunning());
  EXPECT_TRUE(plain->DrawObjects().empty());
}

}  // namespace
