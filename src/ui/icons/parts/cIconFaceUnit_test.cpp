/*
 * Checks the unit face on a small hierarchy built by hand, without templates or a loader. The
 * first tests drive the board through ShowStatus and read back the entries, the fade list and the
 * footer base colour. The last one goes through the owning view instead, with no unit set.
 */
#include "ui/icons/parts/cIconFaceUnit.h"

#include <gtest/gtest.h>

#include "engine/testing/World.h"
#include "ui/icons/data/cIconKeysDataUnit.h"
#include "ui/icons/views/UnitIcon.h"

namespace {

using T = eUnitIconFaceType;

// A unit face with Level, HP and Name footer objects (in that order), a footer base and a top
// count image, on a unit view.
class UnitFaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    view = engine::GameObject::Create("UnitIcon")->AddComponent<UnitIcon>();
    face = engine::GameObject::Create("Face", view->transform())->AddComponent<cIconFaceUnit>();
    // Linked by hand because no template fills the field here; the last test reaches the face
    // through the view.
    view->m_face = face;
    for (T type : {T::Level, T::HP, T::Name}) {
      auto obj = engine::GameObject::Create("Status", face->transform());
      // No canvas group is assigned, so the base class shows and hides the entry's own game
      // object.
      auto status = obj->AddComponent<cIconFaceUnit::IconObject>();
      status->m_type = type;
      status->m_text = engine::GameObject::Create("Text", obj->transform())->AddComponent<engine::Text>();
      status->m_label = engine::GameObject::Create("Label", obj->transform())->AddComponent<engine::Text>();
      // The list must be complete before the first ShowStatus or FindObject, which Status() calls
      // too, as the board takes it once.
      face->m_footer.push_back(status);
    }
    face->m_footerBase = engine::GameObject::Create("FooterBase", face->transform())->AddComponent<engine::Image>();
    face->m_topIconNumImage = engine::GameObject::Create("TopImage", face->transform())->AddComponent<engine::Image>();
  }
  engine::Ref<cIconFaceUnit::IconObjectBase> Status(T type) { return face->FindObject(type); }

  engine::testing::World world;
  engine::Ref<UnitIcon> view;
  engine::Ref<cIconFaceUnit> face;
};

TEST_F(UnitFaceTest, ShownStatusesFormTheFadeListInBoardOrder) {
  // Name is shown before Level, yet Level comes first in the fade list, because the list is
  // rebuilt by walking m_footer: Level, HP, Name.
  face->ShowStatus(T::Name, true, std::string("n"));
  face->ShowStatus(T::Level, true, std::string("3"));
  ASSERT_EQ(face->GetFadeObjects().size(), 2u);
  EXPECT_EQ(face->GetFadeObjects()[0].get(), Status(T::Level).get());
  EXPECT_EQ(face->GetFadeObjects()[1].get(), Status(T::Name).get());
  EXPECT_EQ(face->m_footerBase->color(), engine::Color::white());
  face->ShowStatus(T::Level, false);
  EXPECT_EQ(face->GetFadeObjects().size(), 1u);
}

TEST_F(UnitFaceTest, AnIntegerValueWinsOverATextAndNothingShowsEmpty) {
  // The StatusText overload has no default label, so nullopt is written out. With both members
  // filled, the number 42 is written and the text is ignored.
  face->ShowStatus(T::HP, true, cIconFaceUnit::StatusText{42, "text"}, std::nullopt);
  EXPECT_EQ(Status(T::HP)->m_text->text(), "42");
  // A call without a text overwrites the old 42 with an empty text instead of keeping it, and a
  // missing label hides the label object.
  face->ShowStatus(T::HP, true);
  EXPECT_EQ(Status(T::HP)->m_text->text(), "");
  EXPECT_FALSE(Status(T::HP)->m_label->gameObject()->activeSelf());
}

TEST_F(UnitFaceTest, AStatusOutsideTheFooterKeepsTheBaseClear) {
  face->ClearStatus();
  // The board has no Cost entry, so no object is toggled and the rebuilt fade list stays empty.
  face->ShowStatus(T::Cost, true, std::string("5"));
  EXPECT_EQ(face->m_footerBase->color(), engine::Color::clear());
  EXPECT_TRUE(face->GetFadeObjects().empty());
}

TEST_F(UnitFaceTest, TheTopCountImageGetsItsColourBack) {
  // The tint is neither white nor clear, so a colour that was put back can be told from a plain
  // reset.
  const engine::Color tint{0.2f, 0.4f, 0.6f, 1.f};
  face->m_topIconNumImage->SetColor(tint);
  face->SetTopIconNum(false, -1, "Icon/x.png");
  EXPECT_EQ(face->m_topIconNumImage->color(), engine::Color::clear());
  // Setting the path by hand lets the colour be checked right after the call, without a loader or
  // a step of the world.
  face->m_topIconNumStatus.nowSpritePath = "Icon/x.png";  // the sprite is already there
  face->SetTopIconNum(true, 7, "Icon/x.png");
  EXPECT_EQ(face->m_topIconNumImage->color(), tint);
}

TEST_F(UnitFaceTest, AFooterValueWithoutUnitShowsItsLabelAndNoValue) {
  view->ShowFooterStatus(T::HP);
  const auto hp = Status(T::HP);
  EXPECT_TRUE(hp->m_status);
  EXPECT_EQ(hp->m_text->text(), "");
  EXPECT_EQ(face->m_footerBase->color(), engine::Color::white());
  // A unit key without a unit leaves the view unchanged.
  view->Setup(std::make_shared<cIconKeysDataUnit>(eIconType::Unit, nullptr, 1));
  EXPECT_TRUE(hp->m_status);
}

}  // namespace
