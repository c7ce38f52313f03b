/*
 * Tests the marker editor and the designer screen touch in a stepped engine world with a map
 * manager set on the GameSystem singleton. Markers are created from a small template written to
 * disk, edit the values of an in-memory record, and are dragged by calling their pointer handlers
 * directly. Checks then compare three places that have to agree: the record, the marker's
 * transform and, where one is given, the drawn object. The screen touch test uses injected mouse
 * input and the same camera.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/core/system/GameSystem.h"
#include "battle/scene/designer/DesignerViewerRoot.h"
#include "battle/scene/designer/DrawEditorObject.h"
#include "battle/scene/designer/MapEditorScreenTouch.h"
#include "battle/stage/map/manager/MapManager.h"
#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics2d/Physics2DTemplateTypes.h"
#include "engine/testing/World.h"
#include "engine/ui/Camera.h"
#include "foundation/draw/GeneralDrawObject.h"

namespace {

// A record with named 2-vectors and 2-vector arrays.
class PointRecord : public IMapEditorRecord {
 public:
  // Uses find, not the index operator, so asking for an unknown name yields null and does not add
  // a property; a later test relies on the number of points staying the same.
  engine::Vector2* FindVector2(const std::string& name) override {
    auto it = points.find(name);
    return it == points.end() ? nullptr : &it->second;
  }
  std::vector<engine::Vector2>* FindVector2Array(const std::string& name) override {
    auto it = arrays.find(name);
    return it == arrays.end() ? nullptr : &it->second;
  }
  std::map<std::string, engine::Vector2> points;
  std::map<std::string, std::vector<engine::Vector2>> arrays;
};

// Half and Double undo each other and leave z alone, so a value that goes to the scene and back
// must come out unchanged. Converting in the wrong direction is off by a factor of four.
engine::Vector3 Half(engine::Vector3 p) { return {p.x / 2.f, p.y / 2.f, p.z}; }
engine::Vector3 Double(engine::Vector3 p) { return {p.x * 2.f, p.y * 2.f, p.z}; }

class DesignerMapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Screen::SetResolution(1280, 720);
    // The template below contains a BoxCollider2D, so the physics types are registered before any
    // marker is instantiated from it.
    engine::RegisterPhysics2DTemplateTypes();
    const std::filesystem::path root = w.dataDir() / "designer_resources";
    std::filesystem::create_directories(root / "Editor");
    std::ofstream(root / "Editor" / "Marker.prefab")
        << R"({"name": "Marker", "components": [{"type": "BoxCollider2D", "fields": {"size": [1, 1]}}]})";
    engine::Resources::SetRoot(root);

    engine::Ref<engine::GameObject> cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    camera = cameraObject->AddComponent<engine::Camera>();
    // At z -10 the camera is 10 units from the plane z = 0, which is why the drag test passes 10
    // as the depth to ScreenToWorldPoint.
    cameraObject->transform()->SetPosition({0.f, 0.f, -10.f});

    map = std::make_shared<MapManager>();
    GameSystem::Instance()->SetMapManager(map);
    editor = engine::GameObject::Create("Editor")->AddComponent<DrawEditorObject>();
    field = engine::GameObject::Create("Field");
    // The parent's depth of 2 differs from the 0 of the map plane and from the 7 of the drawn
    // object used later, so a mixed-up depth shows in the checks.
    field->transform()->SetLocalPosition({0.f, 0.f, 2.f});
    record = std::make_shared<PointRecord>();
  }
  // GameSystem is a singleton that outlives the fixture, so the map set in SetUp has to be taken
  // out again before the next test.
  void TearDown() override { GameSystem::Instance()->Clear(); }

  // Every marker made here converts with Half and Double and counts its property callback in
  // setCount. Tests that need the map's own conversion, or no counting, call Setup directly.
  std::shared_ptr<DrawEditorObject::TouchObject> Mark(const std::string& name, const std::string& property, int index = 0,
                                                      DrawEditorObject::TargetDrawFunction target = nullptr) {
    return editor->Setup(
        name, record, property, field->transform(), "Editor/Marker", std::move(target), index, [this] { ++setCount; }, Half,
        Double);
  }
  // Null both for a name that is not filed and for an entry whose marker has been destroyed, so it
  // cannot tell the two apart; tests that care look at Objects().
  engine::Ref<DrawEditorObject::CommonEditObjectTouch> Marker(const std::string& name) const {
    auto it = editor->Objects().find(name);
    return it == editor->Objects().end() ? engine::Ref<DrawEditorObject::CommonEditObjectTouch>() : it->second;
  }
  // Drags the marker to a screen point as the event system would.
  void DragTo(const engine::Ref<DrawEditorObject::CommonEditObjectTouch>& marker, engine::Vector2 screen) {
    // Begin, drag and end share one position, so the end of the drag must not move the marker any
    // further.
    engine::PointerEventData e;
    e.position = screen;
    e.dragging = true;
    marker->OnBeginDrag(e);
    marker->OnDrag(e);
    marker->OnEndDrag(e);
  }

  engine::testing::World w;
  engine::Ref<engine::Camera> camera;
  std::shared_ptr<MapManager> map;
  engine::Ref<DrawEditorObject> editor;
  engine::Ref<engine::GameObject> field;
  std::shared_ptr<PointRecord> record;
  int setCount = 0;
};

TEST_F(DesignerMapTest, SetupPlacesTheMarkerAndADragWritesThePositionBack) {
  // Half turns the stored (4, -2) into (2, -1), the local position expected below.
  record->points["Pos"] = {4.f, -2.f};
  engine::Ref<engine::GameObject> drawn = engine::GameObject::Create("Drawn");
  drawn->transform()->SetPosition({0.f, 0.f, 7.f});
  engine::Ref<GeneralDrawObject> draw = drawn->AddComponent<GeneralDrawObject>();
  int endCount = 0;
  std::shared_ptr<DrawEditorObject::TouchObject> touch = Mark("route_1", "Pos", 0, [draw] { return draw; });
  touch->OnEndDrag = [&endCount] { ++endCount; };

  engine::Ref<DrawEditorObject::CommonEditObjectTouch> marker = Marker("route_1");
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->gameObject()->name(), "route_1");
  EXPECT_EQ(marker->transform()->parent(), field->transform());
  ASSERT_NE(touch->TouchPoint, nullptr);
  EXPECT_EQ(touch->TouchPoint->transform()->parent(), marker->transform());
  EXPECT_NE(touch->TouchCollider, nullptr);
  EXPECT_EQ(marker->m_data, touch);
  // Placed at the converted position in its parent's plane, keeping its depth.
  EXPECT_FLOAT_EQ(marker->transform()->localPosition().x, 2.f);
  EXPECT_FLOAT_EQ(marker->transform()->localPosition().y, -1.f);
  EXPECT_FLOAT_EQ(marker->transform()->position().z, 2.f);
  // The drawn object is placed at the marker's depth, not its own.
  EXPECT_FLOAT_EQ(drawn->transform()->localPosition().x, 2.f);
  EXPECT_FLOAT_EQ(drawn->transform()->localPosition().z, marker->transform()->localPosition().z);
  // Placing gave the drawn object the marker's depth of 2. It is put back to 7 so that the drag
  // can be seen to keep the object's own depth.
  drawn->transform()->SetLocalPosition({2.f, -1.f, 7.f});

  const engine::Vector3 target = camera->ScreenToWorldPoint({900.f, 500.f, 10.f});
  DragTo(marker, {900.f, 500.f});
  EXPECT_TRUE(w.HasLog("マウスドラッグが開始された"));
  EXPECT_TRUE(w.HasLog("マウスドラッグされている"));
  EXPECT_TRUE(w.HasLog("マウスドラッグが終了"));
  EXPECT_NEAR(marker->transform()->position().x, target.x, 1e-4);
  EXPECT_NEAR(marker->transform()->position().y, target.y, 1e-4);
  EXPECT_FLOAT_EQ(marker->transform()->position().z, 2.f);
  EXPECT_NEAR(marker->m_worldPosition.x, target.x, 1e-4);
  // The reported world position lies in the plane z = 0, while the marker itself stays at its
  // parent's depth of 2.
  EXPECT_FLOAT_EQ(marker->m_worldPosition.z, 0.f);
  // Written back through the inverse conversion; the drawn object follows at its own depth.
  EXPECT_NEAR(record->points["Pos"].x, target.x * 2.f, 1e-3);
  EXPECT_NEAR(record->points["Pos"].y, target.y * 2.f, 1e-3);
  EXPECT_NEAR(drawn->transform()->position().x, target.x, 1e-4);
  EXPECT_FLOAT_EQ(drawn->transform()->position().z, 7.f);
  EXPECT_EQ(endCount, 1);
  EXPECT_EQ(setCount, 2);  // the drag and its end
}

TEST_F(DesignerMapTest, MarkersFollowTheRecordEachFrame) {
  record->points["Pos"] = {2.f, 2.f};
  Mark("a", "Pos");
  engine::Ref<DrawEditorObject::CommonEditObjectTouch> marker = Marker("a");
  // The record is changed behind the marker's back, with no call to the editor; one step must be
  // enough to bring (6, 8) to the scene as (3, 4).
  record->points["Pos"] = {6.f, 8.f};
  w.Step();
  EXPECT_FLOAT_EQ(marker->transform()->localPosition().x, 3.f);
  EXPECT_FLOAT_EQ(marker->transform()->localPosition().y, 4.f);
}

TEST_F(DesignerMapTest, ArrayElementsAreEditedOnlyWhenTheyExist) {
  struct Case {
    int index;
    bool exists;
  };
  // The array has two elements, so 0 and 1 are its valid ends, 3 lies past the end and -1 before
  // the start.
  for (const Case c : {Case{0, true}, Case{1, true}, Case{3, false}, Case{-1, false}}) {
    SCOPED_TRACE(c.index);
    // Filled anew on each pass, because the drag of the pass before may have overwritten an
    // element.
    record->arrays["Points"] = {{2.f, 4.f}, {6.f, 8.f}};
    const std::string name = "p" + std::to_string(c.index);
    Mark(name, "Points", c.index);
    engine::Ref<DrawEditorObject::CommonEditObjectTouch> marker = Marker(name);
    const engine::Vector3 placed = marker->transform()->localPosition();
    if (c.exists) {
      EXPECT_FLOAT_EQ(placed.x, record->arrays["Points"][c.index].x / 2.f);
    } else {
      // Without an element there is no position to take over, so the marker stays at its parent's
      // origin.
      EXPECT_FLOAT_EQ(placed.x, 0.f);
      EXPECT_FLOAT_EQ(placed.y, 0.f);
    }
    DragTo(marker, {1000.f, 200.f});
    const std::vector<engine::Vector2> expectedOthers = {{2.f, 4.f}, {6.f, 8.f}};
    for (int i = 0; i < 2; ++i) {
      // Only the edited element may change, to twice the marker's position through Double. For a
      // missing index both elements must keep their values.
      if (c.exists && i == c.index) {
        EXPECT_NEAR(record->arrays["Points"][i].x, marker->transform()->position().x * 2.f, 1e-3);
      } else {
        EXPECT_EQ(record->arrays["Points"][i].x, expectedOthers[i].x);
        EXPECT_EQ(record->arrays["Points"][i].y, expectedOthers[i].y);
      }
    }
    // Writing to a missing index must not grow the array either.
    EXPECT_EQ(record->arrays["Points"].size(), 2u);
  }
}

TEST_F(DesignerMapTest, WithoutConversionsTheMapManagerConverts) {
  record->points["Pos"] = {300.f, 200.f};
  // No parent, draw function, callback or conversions are passed, so both directions go through
  // the map manager of the running battle.
  editor->Setup("m", record, "Pos", nullptr, "Editor/Marker");
  engine::Ref<DrawEditorObject::CommonEditObjectTouch> marker = Marker("m");
  const engine::Vector3 expected = map->ConvertOriginalPosToOperatePos({300.f, 200.f, 0.f});
  EXPECT_FLOAT_EQ(marker->transform()->position().x, expected.x);
  EXPECT_FLOAT_EQ(marker->transform()->position().y, expected.y);
  marker->transform()->SetPosition({1.f, 1.f, 0.f});
  // Written back without a step in between: a step would first move the marker to the stored value
  // again and lose the position set here.
  editor->SetVector3ToProperty(*marker);
  const engine::Vector3 back = map->InversConvertOriginalPosToOperatePos({1.f, 1.f, 0.f});
  EXPECT_FLOAT_EQ(record->points["Pos"].x, back.x);
  EXPECT_FLOAT_EQ(record->points["Pos"].y, back.y);
}

TEST_F(DesignerMapTest, BadInputIsLoggedAndLeavesTheRecordAlone) {
  record->points["Pos"] = {2.f, 2.f};
  std::shared_ptr<DrawEditorObject::TouchObject> noTemplate =
      editor->Setup("t", record, "Pos", nullptr, "Editor/Missing", nullptr, 0, nullptr, Half, Double);
  EXPECT_EQ(noTemplate->TouchPoint, nullptr);
  // A missing template costs the marker only its visible child; the marker itself is still created
  // and filed.
  EXPECT_NE(Marker("t"), nullptr);
  Mark("u", "Nowhere");
  EXPECT_TRUE(w.HasLog(engine::LogType::Error, "Nowhere"));
  // The property does not exist, so the drag has nowhere to write. The record must neither gain an
  // entry nor have its other point changed.
  DragTo(Marker("u"), {100.f, 100.f});
  EXPECT_EQ(record->points.size(), 1u);
  EXPECT_FLOAT_EQ(record->points["Pos"].x, 2.f);
}

TEST_F(DesignerMapTest, MarkersDestroyThemselvesOnceTheBattleMapHasGone) {
  record->points["Pos"] = {2.f, 2.f};
  Mark("a", "Pos");
  Mark("b", "Pos");
  // With the map still there, a step must leave the markers alone; only then does the later loss
  // prove that the missing map is the cause.
  w.Step();
  EXPECT_NE(Marker("a"), nullptr);
  GameSystem::Instance()->SetMapManager(nullptr);
  w.Step(2);
  EXPECT_EQ(Marker("a"), nullptr);
  GameSystem::Instance()->SetMapManager(map);
  // This marker belongs to the battle that is closed next, whose map is replaced by a different
  // one and not merely removed.
  editor->Setup("c", record, "Pos", nullptr, "Editor/Marker", nullptr, 0, nullptr, Half, Double);
  // A later battle with its own map does not keep a marker of a closed one.
  GameSystem::Instance()->Clear();
  GameSystem::Instance()->SetMapManager(std::make_shared<MapManager>());
  w.Step(2);
  EXPECT_EQ(Marker("c"), nullptr);
  // Filed markers whose objects went are dropped by the next re-filing.
  editor->Rename({});
  EXPECT_TRUE(editor->Objects().empty());
}

TEST_F(DesignerMapTest, DeleteRemovesEveryMarkerWithThePrefix) {
  record->points["Pos"] = {2.f, 2.f};
  Mark("route_1_a", "Pos");
  Mark("route_1_b", "Pos");
  Mark("route_2_a", "Pos");
  // Held directly, since after the deletion the name no longer leads to the marker and its
  // destruction could not be checked.
  engine::Ref<DrawEditorObject::CommonEditObjectTouch> gone = Marker("route_1_a");
  editor->Delete("route_1");
  w.Step();
  EXPECT_EQ(gone, nullptr);
  // Both names starting with route_1 are gone, and route_2_a shows that the match is on the prefix
  // and not on the shared ending.
  ASSERT_EQ(editor->Objects().size(), 1u);
  EXPECT_EQ(editor->Objects().begin()->first, "route_2_a");
}

TEST_F(DesignerMapTest, RenameRefilesMarkers) {
  record->points["Pos"] = {2.f, 2.f};
  std::shared_ptr<DrawEditorObject::TouchObject> a = Mark("a", "Pos");
  std::shared_ptr<DrawEditorObject::TouchObject> b = Mark("b", "Pos");
  std::shared_ptr<DrawEditorObject::TouchObject> c = Mark("c", "Pos");
  Mark("d", "Pos");
  engine::Ref<DrawEditorObject::CommonEditObjectTouch> bMarker = Marker("b");
  engine::Ref<DrawEditorObject::CommonEditObjectTouch> cMarker = Marker("c");
  // Entries are matched by touch object and not by name. The marker paired with nullopt is
  // destroyed, while d, which is not listed, keeps its name.
  editor->Rename({{a, "z"}, {b, std::nullopt}, {c, ""}});
  w.Step();
  EXPECT_EQ(bMarker, nullptr);
  std::vector<std::string> names;
  for (const auto& [name, marker] : editor->Objects()) {
    names.push_back(name);
    // The scene object must carry the same name as the key it is filed under.
    EXPECT_EQ(marker->gameObject()->name(), name);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"", "d", "z"}));
  EXPECT_EQ(Marker(""), cMarker);
}

TEST_F(DesignerMapTest, SetVisibleShowsAndHidesOneMarker) {
  record->points["Pos"] = {2.f, 2.f};
  Mark("a", "Pos");
  Mark("b", "Pos");
  editor->SetVisible("a", false);
  // An unknown name has to be ignored without touching the other markers.
  editor->SetVisible("missing", false);
  // A redraw request must not make a hidden marker visible again.
  editor->MovePositionReDraw("a");
  EXPECT_FALSE(Marker("a")->gameObject()->activeSelf());
  EXPECT_TRUE(Marker("b")->gameObject()->activeSelf());
  editor->SetVisible("a", true);
  EXPECT_TRUE(Marker("a")->gameObject()->activeSelf());
}

TEST_F(DesignerMapTest, PointerDownWritesBackAndClicksOnlyWhenNotDragging) {
  record->points["Pos"] = {2.f, 2.f};
  Mark("a", "Pos");
  engine::Ref<DrawEditorObject::CommonEditObjectTouch> marker = Marker("a");
  int clicks = 0;
  marker->m_onPointerClick = [&clicks](auto, auto, engine::InputButton) { ++clicks; };
  // Moved away from its stored place, so that the pointer press has something to write: 5 goes
  // through Double and arrives as 10.
  marker->transform()->SetPosition({5.f, 5.f, 0.f});
  engine::PointerEventData e;
  marker->OnPointerDown(e);
  EXPECT_FLOAT_EQ(record->points["Pos"].x, 10.f);
  // Creating the marker does not count; the one call comes from the press.
  EXPECT_EQ(setCount, 1);
  marker->OnPointerClick(e);
  // The same event with dragging set is the click that follows a drag, and it must not reach the
  // handler.
  e.dragging = true;
  marker->OnPointerClick(e);
  EXPECT_EQ(clicks, 1);
}

TEST_F(DesignerMapTest, ScreenTouchReportsTheWorldPointOfAReleasedClick) {
  engine::Ref<engine::GameObject> root = engine::GameObject::Create("viewer_designer");
  root->AddComponent<DesignerViewerRoot>();
  engine::Ref<MapEditorScreenTouch> touch = root->AddComponent<MapEditorScreenTouch>();
  std::vector<engine::Vector3> points;
  touch->OnMouseUp = [&points](engine::Vector3 p) { points.push_back(p); };
  touch->MouseUpType = "Route";

  engine::Input::SetMousePosition({640.f, 360.f});
  engine::Input::PressMouseButton(0);
  w.Step();
  touch->OnClick();  // held, not released
  engine::Input::ReleaseMouseButton(0);
  w.Step();
  touch->IsEnable = false;
  // The button has been released by now, so only the disabled flag can hold this click back.
  touch->OnClick();
  touch->IsEnable = true;
  // The one click that may report: enabled, with the release seen in the latest step.
  touch->OnClick();
  ASSERT_EQ(points.size(), 1u);
  const engine::Vector3 expected = camera->ScreenToWorldPoint({640.f, 360.f, 0.f});
  EXPECT_FLOAT_EQ(points[0].x, expected.x);
  EXPECT_FLOAT_EQ(points[0].y, expected.y);

  touch->Clear();
  EXPECT_EQ(touch->MouseUpType, "None");
  // No step has run since the click that reported, so the release still stands and the silence
  // comes from Clear.
  touch->OnClick();
  EXPECT_EQ(points.size(), 1u);
}

}  // namespace
