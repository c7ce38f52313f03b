/*
 * Checks templates from JSON text to live objects: a document is parsed, copied into a test world
 * and compared with what it asked for. A probe component has a field for each kind of value, and
 * its hooks record what was already set when they ran. The fixture registers the component types
 * before each test and collects asset errors, while messages of the template code are read from
 * the world's log. Two parameterized suites separate documents that are refused from bad values
 * that merely leave a default. The last test exercises the component registry by itself.
 */
#include "engine/assets/Template.h"

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetLog.h"
#include "engine/assets/BundleBuilder.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/core/RectTransform.h"
#include "engine/core/StaticReset.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace engine {
namespace {

// The gap between 1 and 5 tells a membership check from a range check: 2 lies inside the range but
// is not a member.
enum class Mode { A = 0, B = 1, C = 5 };

// The public fields are written by the registered setters, and their initial values are the
// defaults that the wrong-value tests expect to find again.
class Probe : public Behaviour {
 public:
  bool flag = false;
  int count = 0;
  float speed = 0.f;
  std::string label;
  Vector2 offset;
  Vector3 spin;
  Color color;
  Rect area;
  Mode mode = Mode::A;
  std::vector<int> numbers;
  std::vector<Ref<GameObject>> items;
  Ref<GameObject> target;
  Ref<Probe> peer;
  Ref<RectTransform> frame;
  std::string sprite;
  TemplateEvent onClick;

  // What the hooks saw.
  int awakes = 0;
  int enables = 0;
  Ref<GameObject> targetAtAwake;
  Ref<Probe> peerAtAwake;
  // Differs from count's own default of 0, so an Awake that never ran can be told from one that
  // ran too early.
  int countAtAwake = -1;

  // Registered as a member function pointer where the other setters are lambdas, so both forms are
  // used.
  void SetCount(int c) { count = c; }

 protected:
  // Takes copies of the fields, because the test can look only after Instantiate has returned,
  // when the fields would be set in any case.
  void Awake() override {
    ++awakes;
    targetAtAwake = target;
    peerAtAwake = peer;
    countAtAwake = count;
  }
  void OnEnable() override { ++enables; }
};

// Has no fields, so any field given to it is unknown. It also serves as an existing component of
// the wrong class for Probe's peer.
class Other : public Behaviour {};

void RegisterTestTypes() {
  using F = FieldsOf<Probe>;
  // The names given here are the keys of "fields" in the test documents. Each setter writes one
  // member, so a value that lands in the wrong place shows in a comparison.
  ComponentRegistry::Register<Probe>(
      "Probe",
      {
          F::Value<bool>("flag", [](Probe& p, bool v) { p.flag = v; }),
          F::Value<int>("count", &Probe::SetCount),
          F::Value<float>("speed", [](Probe& p, float v) { p.speed = v; }),
          F::Value<std::string>("label", [](Probe& p, const std::string& v) { p.label = v; }),
          F::Value<Vector2>("offset", [](Probe& p, Vector2 v) { p.offset = v; }),
          F::Value<Vector3>("spin", [](Probe& p, Vector3 v) { p.spin = v; }),
          F::Value<Color>("color", [](Probe& p, Color v) { p.color = v; }),
          F::Value<Rect>("area", [](Probe& p, Rect v) { p.area = v; }),
          F::Enum<Mode>("mode", {Mode::A, Mode::B, Mode::C}, [](Probe& p, Mode v) { p.mode = v; }),
          F::List<int>("numbers", [](Probe& p, std::vector<int> v) { p.numbers = std::move(v); }),
          F::List<Ref<GameObject>>("items", [](Probe& p, std::vector<Ref<GameObject>> v) { p.items = std::move(v); }),
          F::Value<Ref<GameObject>>("target", [](Probe& p, Ref<GameObject> v) { p.target = v; }),
          F::Value<Ref<Probe>>("peer", [](Probe& p, Ref<Probe> v) { p.peer = v; }),
          F::Value<Ref<RectTransform>>("frame", [](Probe& p, Ref<RectTransform> v) { p.frame = v; }),
          F::Asset("sprite", "Sprite", [](Probe& p, std::string v) { p.sprite = std::move(v); }),
          F::Event("onClick", [](Probe& p, TemplateEvent e) { p.onClick = std::move(e); }),
      });
  ComponentRegistry::Register<Other>("Other", {});
}

// A screen with references forwards, backwards and across branches.
constexpr const char* kScreen = R"({
  "name": "Root",
  "tag": "Screen",
  "layer": 5,
  "rectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
  "components": [
    {"type": "Probe", "fields": {"target": "Root/Panel/Ok", "peer": "Root/Panel/Ok:Probe", "count": 1,
                                 "items": ["Root/Panel", "Root/Panel/Ok", null], "frame": "Root:RectTransform"}}
  ],
  "children": [
    {"name": "Panel", "transform": {"localPosition": [1, 2, 3], "localScale": [2, 2, 1]},
     "children": [
       {"name": "Ok", "active": false,
        "components": [{"type": "Probe", "fields": {"target": "Root", "peer": "Root:Probe", "count": 2}}]},
       {"name": "Cancel", "components": [{"type": "Other"}]}
     ]}
  ]
})";

// GoogleTest builds a new fixture for every test, so the world and the list of errors start afresh
// each time.
class TemplateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterTestTypes();
    // Errors from loading assets arrive through this sink and are checked with AssetErrorMentions;
    // what the template code logs itself is checked with world.HasLog. Lower levels are dropped.
    SetAssetLogSink([this](AssetLogLevel level, const std::string& message) {
      if (level == AssetLogLevel::Error) assetErrors.push_back(message);
    });
  }

  // The path given here is what messages must mention. When the caller wants no reason, the local
  // string receives it, and a null result is left for the test to judge.
  std::shared_ptr<Template> Parse(const std::string& text, std::string* error = nullptr) {
    std::string local;
    auto t = Template::ParseText("T", "UI/T.prefab", text, error ? error : &local);
    return t;
  }
  bool AssetErrorMentions(const std::string& part) const {
    for (const auto& e : assetErrors)
      if (e.find(part) != std::string::npos) return true;
    return false;
  }

  testing::World world;
  std::vector<std::string> assetErrors;
};

// Makes two copies of one template before checking either, so a reference that crossed from one
// copy to the other would show.
TEST_F(TemplateTest, EachCopyIsAnIndependentTreeWhoseReferencesPointInsideIt) {
  auto t = Parse(kScreen);
  ASSERT_TRUE(t);
  Ref<GameObject> a = t->Instantiate();
  Ref<GameObject> b = t->Instantiate();
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);
  EXPECT_EQ(a->name(), "Root(Clone)");
  EXPECT_EQ(a->tag(), "Screen");
  EXPECT_EQ(a->layer(), 5);

  // Every expected object is fetched from the copy under test, so a reference into the other copy
  // fails the comparison even though the names match.
  for (const Ref<GameObject>& copy : {a, b}) {
    Transform* panel = copy->transform()->Find("Panel");
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->childCount(), 2);
    EXPECT_EQ(panel->GetChild(0)->gameObject()->name(), "Ok");
    EXPECT_EQ(panel->GetChild(1)->gameObject()->name(), "Cancel");
    GameObject* ok = panel->GetChild(0)->gameObject();
    // The object is inactive but still in its place in the tree, and references to it resolve as
    // usual.
    EXPECT_FALSE(ok->activeSelf());
    EXPECT_EQ(panel->localPosition(), (Vector3{1, 2, 3}));
    EXPECT_EQ(panel->localScale(), (Vector3{2, 2, 1}));

    auto rootProbe = copy->GetComponent<Probe>();
    auto okProbe = ok->GetComponent<Probe>();
    ASSERT_TRUE(rootProbe && okProbe);
    EXPECT_EQ(rootProbe->target, ok);
    EXPECT_EQ(rootProbe->peer, okProbe);
    EXPECT_EQ(okProbe->target, copy);
    EXPECT_EQ(okProbe->peer, rootProbe);
    // The "Root:RectTransform" reference has to give the object's own transform, not an additional
    // component.
    EXPECT_EQ(rootProbe->frame.get(), copy->transform());
    ASSERT_EQ(rootProbe->items.size(), 3u);
    EXPECT_EQ(rootProbe->items[0], panel->gameObject());
    EXPECT_EQ(rootProbe->items[1], ok);
    // A null inside a list is an empty reference that keeps its position, so the size above is 3
    // and not 2.
    EXPECT_EQ(rootProbe->items[2], nullptr);
    EXPECT_EQ(rootProbe->count, 1);
    EXPECT_EQ(okProbe->count, 2);
    EXPECT_TRUE(panel->GetChild(1)->gameObject()->GetComponent<Other>());

    auto* rect = dynamic_cast<RectTransform*>(copy->transform());
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->anchorMax(), (Vector2{1, 1}));
    EXPECT_EQ(rect->sizeDelta(), (Vector2{0, 0}));
    // Panel's placement is given as "transform", so it must have a plain Transform although its
    // parent has a RectTransform.
    EXPECT_EQ(dynamic_cast<RectTransform*>(panel), nullptr);
  }

  // Changing or destroying one copy leaves the other as it was.
  a->GetComponent<Probe>()->count = 99;
  a->transform()->Find("Panel")->SetLocalPosition({9, 9, 9});
  // Destroys at once, so the checks on b below run when a is already gone.
  DestroyImmediate(a);
  EXPECT_EQ(b->GetComponent<Probe>()->count, 1);
  EXPECT_EQ(b->transform()->Find("Panel")->localPosition(), (Vector3{1, 2, 3}));
  EXPECT_TRUE(b->GetComponent<Probe>()->target);
  // A document without mistakes must also be silent: neither parsing nor the two copies may log
  // about the template.
  EXPECT_FALSE(world.HasLog(LogType::Warning, "Template"));
  EXPECT_FALSE(world.HasLog(LogType::Error, "Template"));
}

// The references in this screen point both ways, from the root to Ok and back. That works only if
// all objects exist and all fields are set before the first hook runs.
TEST_F(TemplateTest, AwakeSeesEveryValueAndReferenceAlreadySet) {
  auto t = Parse(kScreen);
  ASSERT_TRUE(t);
  Ref<GameObject> root = t->Instantiate();
  ASSERT_TRUE(root);
  auto rootProbe = root->GetComponent<Probe>();
  EXPECT_EQ(rootProbe->awakes, 1);
  EXPECT_EQ(rootProbe->enables, 1);
  // 1 is the template's value; -1 would mean that Awake never ran, and 0 that it ran before the
  // fields were set.
  EXPECT_EQ(rootProbe->countAtAwake, 1);
  GameObject* ok = root->transform()->Find("Panel/Ok")->gameObject();
  EXPECT_EQ(rootProbe->targetAtAwake, ok);
  // Its peer is on an object made after it, and already in place.
  EXPECT_EQ(rootProbe->peerAtAwake, ok->GetComponent<Probe>());

  // The inactive object wakes when it is activated, with its references in place.
  auto okProbe = ok->GetComponent<Probe>();
  // Ok is inactive in the template, so its Awake waits for SetActive instead of running with the
  // root's.
  EXPECT_EQ(okProbe->awakes, 0);
  ok->SetActive(true);
  EXPECT_EQ(okProbe->awakes, 1);
  EXPECT_EQ(okProbe->targetAtAwake, root);
  EXPECT_EQ(okProbe->peerAtAwake, rootProbe);
}

TEST_F(TemplateTest, UnderAParentTheCopyKeepsItsLocalPlacementAndADisabledComponentOnlyWakes) {
  auto t = Parse(R"({"name": "Cell", "transform": {"localPosition": [5, 0, 0]},
                     "components": [{"type": "Probe", "enabled": false}]})");
  ASSERT_TRUE(t);
  Ref<GameObject> holder = GameObject::Create("List");
  // The parent's offset separates the two readings of the placement: local 5 under a parent at 100
  // must give a world position of 105.
  holder->transform()->SetLocalPosition({100, 0, 0});
  Ref<GameObject> cell = t->Instantiate(holder->transform());
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->transform()->parent(), holder->transform());
  EXPECT_EQ(cell->transform()->localPosition(), (Vector3{5, 0, 0}));
  EXPECT_EQ(cell->transform()->position(), (Vector3{105, 0, 0}));
  auto probe = cell->GetComponent<Probe>();
  // "enabled": false takes effect before the hooks run, so Awake is called once and OnEnable not
  // at all.
  EXPECT_FALSE(probe->enabled());
  EXPECT_EQ(probe->awakes, 1);
  EXPECT_EQ(probe->enables, 0);
}

TEST_F(TemplateTest, EveryValueKindIsRead) {
  // The color has three numbers on purpose, so the fourth is filled in as 1. The numbers are
  // unsorted, which shows that list order is kept.
  auto t = Parse(R"({"name": "R", "components": [{"type": "Probe", "fields": {
      "flag": true, "count": -7, "speed": 2.5, "label": "hi", "offset": [1, 2], "spin": [0, 0, 90],
      "color": [1, 0.5, 0], "area": [1, 2, 3, 4], "mode": 5, "numbers": [3, 1, 2], "sprite": "Icon_Star"}}]})");
  ASSERT_TRUE(t);
  auto p = t->Instantiate()->GetComponent<Probe>();
  EXPECT_TRUE(p->flag);
  EXPECT_EQ(p->count, -7);
  // 2.5 has an exact float representation, so comparing for equality is sound here.
  EXPECT_EQ(p->speed, 2.5f);
  EXPECT_EQ(p->label, "hi");
  EXPECT_EQ(p->offset, (Vector2{1, 2}));
  EXPECT_EQ(p->spin, (Vector3{0, 0, 90}));
  EXPECT_EQ(p->color, (Color{1, .5f, 0, 1}));
  EXPECT_EQ(p->area, (Rect{1, 2, 3, 4}));
  EXPECT_EQ(p->mode, Mode::C);
  EXPECT_EQ(p->numbers, (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(p->sprite, "Icon_Star");
}

// The bad component sits on a child, so the message has to carry the full path "R/P" and not just
// the root's name.
TEST_F(TemplateTest, AnUnregisteredTypeIsRefusedNamingTheTypeAndTheTemplate) {
  std::string error;
  EXPECT_EQ(Parse(R"({"name": "R", "children": [{"name": "P", "components": [{"type": "Sparkle"}]}]})", &error), nullptr);
  EXPECT_NE(error.find("Sparkle"), std::string::npos) << error;
  EXPECT_NE(error.find("UI/T.prefab"), std::string::npos) << error;
  EXPECT_NE(error.find("R/P"), std::string::npos) << error;
}

// One refused document. The name becomes part of the test's name, so it must be unique in the
// suite and hold only letters, digits or underscores; mentions is a part of the expected reason.
struct Refusal {
  const char* name;
  const char* text;
  const char* mentions;
};

class TemplateRefusalTest : public TemplateTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(TemplateRefusalTest, IsRefusedWithAReason) {
  std::string error;
  EXPECT_EQ(Parse(GetParam().text, &error), nullptr);
  EXPECT_NE(error.find(GetParam().mentions), std::string::npos) << error;
}

// "NotJson" fails in ParseText before the document is looked at, while the others are valid JSON
// that the parser's structural checks turn down. "FieldsNotObject" uses a registered type, as an
// unknown one would be refused earlier for another reason.
INSTANTIATE_TEST_SUITE_P(
    Damaged, TemplateRefusalTest,
    ::testing::Values(Refusal{"NotJson", "{", "not JSON"}, Refusal{"RootNotObject", "[1]", "root is not an object"},
                      Refusal{"NoName", R"({"children": []})", "no \"name\""},
                      Refusal{"ChildNotObject", R"({"name": "R", "children": [3]})", "child of R is not an object"},
                      Refusal{"ChildrenNotArray", R"({"name": "R", "children": {}})", "\"children\" is not an array"},
                      Refusal{"ComponentsNotArray", R"({"name": "R", "components": {}})", "\"components\" is not an array"},
                      Refusal{"ComponentWithoutType", R"({"name": "R", "components": [{}]})", "no \"type\""},
                      Refusal{"TransformAsComponent", R"({"name": "R", "components": [{"type": "Transform"}]})",
                              "given by the object's"},
                      Refusal{"TwoPlacements", R"({"name": "R", "transform": {}, "rectTransform": {}})", "both"},
                      Refusal{"FieldsNotObject", R"({"name": "R", "components": [{"type": "Other", "fields": []}]})",
                              "\"fields\" is not an object"}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

// Unknown keys appear at three levels: in a component's fields, in the placement and on the object
// itself. None of them may stop the count of 3 from being set.
TEST_F(TemplateTest, AnUnknownFieldIsSkippedWithAWarning) {
  auto t = Parse(R"({"name": "R", "components": [{"type": "Probe", "fields": {"bogus": 1, "count": 3}}],
                     "transform": {"localSkew": 1}, "colour": "red"})");
  ASSERT_TRUE(t);
  EXPECT_TRUE(world.HasLog(LogType::Warning, "R:Probe: unknown field 'bogus' skipped"));
  EXPECT_TRUE(world.HasLog(LogType::Warning, "R:Transform: unknown field 'localSkew' skipped"));
  EXPECT_TRUE(world.HasLog(LogType::Warning, "R: unknown member \"colour\" skipped"));
  EXPECT_EQ(t->Instantiate()->GetComponent<Probe>()->count, 3);
}

// The fields text is a whole JSON object that is pasted into a fixed document as the probe's
// "fields"; mentions is a part of the expected warning.
struct WrongValue {
  const char* name;
  const char* fields;
  const char* mentions;
};

class TemplateWrongValueTest : public TemplateTest, public ::testing::WithParamInterface<WrongValue> {};

TEST_P(TemplateWrongValueTest, IsLoggedAndTheDefaultKept) {
  // The child C exists but has no components, so "R/C:Probe" fails for want of the component and
  // not of the object.
  auto t = Parse(std::string(R"({"name": "R", "children": [{"name": "C"}], "components": [{"type": "Probe", "fields": )") +
                 GetParam().fields + "}]}");
  ASSERT_TRUE(t);
  EXPECT_TRUE(world.HasLog(LogType::Warning, GetParam().mentions)) << GetParam().fields;
  auto root = t->Instantiate();
  ASSERT_TRUE(root);
  auto p = root->GetComponent<Probe>();
  // Every case checks the same defaults, not just the field it names, so a bad value that reached
  // some other field listed here is caught as well.
  EXPECT_EQ(p->count, 0);
  EXPECT_FALSE(p->flag);
  EXPECT_EQ(p->speed, 0.f);
  EXPECT_EQ(p->offset, Vector2());
  EXPECT_EQ(p->color, Color());
  EXPECT_EQ(p->mode, Mode::A);
  EXPECT_TRUE(p->numbers.empty());
  EXPECT_TRUE(p->items.empty());
  EXPECT_EQ(p->target, nullptr);
  EXPECT_EQ(p->peer, nullptr);
  EXPECT_FALSE(p->onClick);
}

// The numeric cases sit beyond a limit: 3000000000 is above INT_MAX, and 1e300 fits a double but
// not a float. "Other/C" fails at its first segment, because a path must begin with the name of
// this template's root.
INSTANTIATE_TEST_SUITE_P(
    Fields, TemplateWrongValueTest,
    ::testing::Values(WrongValue{"TextForInt", R"({"count": "3"})", "R:Probe.count: expected int, got a string"},
                      WrongValue{"FractionForInt", R"({"count": 1.5})", "expected int"},
                      WrongValue{"IntTooLarge", R"({"count": 3000000000})", "expected int"},
                      WrongValue{"IntForBool", R"({"flag": 1})", "expected bool"},
                      WrongValue{"FloatOutOfRange", R"({"speed": 1e300})", "expected float"},
                      WrongValue{"ShortVector", R"({"offset": [1]})", "expected Vector2"},
                      WrongValue{"ColorOfFive", R"({"color": [1, 1, 1, 1, 1]})", "expected Color"},
                      WrongValue{"EnumNotAllowed", R"({"mode": 2})", "2 is not one of the allowed values"},
                      WrongValue{"ListWithBadElement", R"({"numbers": [1, "2"]})", "element 1 is a string"},
                      WrongValue{"ListOfMissingObject", R"({"items": ["R/Nope"]})", "no object at \"R/Nope\""},
                      WrongValue{"MissingObject", R"({"target": "R/Nope"})", "no object at \"R/Nope\""},
                      WrongValue{"PathFromAnotherRoot", R"({"target": "Other/C"})", "no object at"},
                      WrongValue{"ComponentNotThere", R"({"peer": "R/C:Probe"})", "no component at \"R/C:Probe\""},
                      WrongValue{"ComponentWithoutType", R"({"peer": "R"})", "names no component"},
                      WrongValue{"EventOfWrongShape", R"({"onClick": {"handler": 3}})", "a binding is"},
                      WrongValue{"EventWithEmptyName", R"({"onClick": ""})", "the handler name is empty"}),
    [](const ::testing::TestParamInfo<WrongValue>& info) { return std::string(info.param.name); });

// The reference passes parsing, since R/C does have an Other. The mismatch appears only when the
// setter runs, so the warning is looked for after Instantiate, and count, which follows peer, must
// still be set.
TEST_F(TemplateTest, AComponentReferenceOfAnotherClassIsLoggedAndLeftEmpty) {
  auto t = Parse(R"({"name": "R", "components": [{"type": "Probe", "fields": {"peer": "R/C:Other", "count": 4}}],
                     "children": [{"name": "C", "components": [{"type": "Other"}]}]})");
  ASSERT_TRUE(t);
  auto p = t->Instantiate()->GetComponent<Probe>();
  EXPECT_EQ(p->peer, nullptr);
  EXPECT_EQ(p->count, 4);
  EXPECT_TRUE(world.HasLog(LogType::Warning, "R:Probe.peer: the referenced component is not of the field's class"));
}

TEST_F(TemplateTest, ABindingToAnAllowedHandlerIsCalledOnInvoke) {
  std::vector<EventCall> calls;
  // Has to happen before Instantiate, which refuses an unknown handler and looks up the function
  // for the binding. Parsing would accept the name either way.
  TemplateHandlers::Allow("Home.OnStart", [&](const EventCall& c) { calls.push_back(c); });
  auto t = Parse(R"({"name": "Home", "children": [{"name": "Start", "components": [
                     {"type": "Probe", "fields": {"onClick": {"handler": "Home.OnStart", "argument": "quest"}}},
                     {"type": "Other"}]}]})");
  ASSERT_TRUE(t);
  Ref<GameObject> root = t->Instantiate();
  ASSERT_TRUE(root);
  auto p = root->transform()->Find("Start")->gameObject()->GetComponent<Probe>();
  ASSERT_TRUE(p->onClick);
  EXPECT_EQ(p->onClick.handler(), "Home.OnStart");
  // Instantiating binds the handler but must not call it.
  EXPECT_TRUE(calls.empty());
  p->onClick.Invoke();
  // The second call carries a value, so the two recorded calls show both an event without data and
  // one with a bool.
  p->onClick.Invoke(EventValue{true});
  ASSERT_EQ(calls.size(), 2u);
  // The binding sits on the child Start, so the sender and the root are on different objects and
  // cannot be mistaken for each other.
  EXPECT_EQ(calls[0].sender, p);
  EXPECT_EQ(calls[0].root, root);
  EXPECT_EQ(calls[0].argument, "quest");
  EXPECT_TRUE(std::holds_alternative<std::monostate>(calls[0].value));
  EXPECT_EQ(std::get<bool>(calls[1].value), true);
}

// The binding is written as a bare string, the short form without an argument. Parsing succeeds,
// and the refusal comes from Instantiate.
TEST_F(TemplateTest, ABindingToAHandlerThatIsNotAllowedIsRefusedAndMakesNothing) {
  auto t = Parse(R"({"name": "Home", "children": [{"name": "Start", "components": [
                     {"type": "Probe", "fields": {"onClick": "System.Exit"}}]}]})");
  ASSERT_TRUE(t);
  // Comparing the number of live objects shows that the refusal came before anything was created,
  // which the null result alone would not prove.
  const int before = LiveObjectCount();
  EXPECT_EQ(t->Instantiate(), nullptr);
  EXPECT_EQ(LiveObjectCount(), before);
  EXPECT_TRUE(
      world.HasLog(LogType::Error, "Home/Start:Probe.onClick binds handler 'System.Exit', which is not an allowed handler"));

  // Allowed later, the same template instantiates; disallowed again, it is refused again.
  TemplateHandlers::Allow("System.Exit", [](const EventCall&) {});
  // The same parsed template is used throughout, so the list of allowed handlers must be consulted
  // on each call and not remembered from parsing.
  EXPECT_TRUE(t->Instantiate());
  TemplateHandlers::Disallow("System.Exit");
  EXPECT_EQ(t->Instantiate(), nullptr);
}

TEST_F(TemplateTest, ARefusedParentMakesNothing) {
  auto t = Parse(R"({"name": "R"})");
  Ref<GameObject> parent = GameObject::Create("P");
  // Destroy only requests the removal, so the parent can still be passed on here. Instantiate has
  // to notice the pending request.
  Destroy(parent);
  EXPECT_EQ(t->Instantiate(parent->transform()), nullptr);
  EXPECT_TRUE(world.HasLog(LogType::Error, "the parent is being destroyed"));
}

// Takes the same kind of document through both loading routes, files under the resources root and
// a bundle built in memory, and checks that references still resolve inside the copy.
TEST_F(TemplateTest, LoadsAsATemplateFromBuiltInResourcesAndFromABundle) {
  std::filesystem::path root = world.dataDir() / "resources";
  std::filesystem::create_directories(root / "UI/Home");
  std::ofstream(root / "UI/Home/Home.prefab") << kScreen;
  // Valid JSON with an unregistered type, so the load fails in the template parser and not while
  // reading the file.
  std::ofstream(root / "UI/Home/Broken.prefab") << R"({"name": "B", "components": [{"type": "Sparkle"}]})";
  Resources::SetRoot(root);

  auto fromResources = Resources::Load<Template>("UI/Home/Home");
  ASSERT_TRUE(fromResources);
  EXPECT_EQ(fromResources->Name(), "Home");
  EXPECT_EQ(Resources::Load<Template>("UI/Home/Home"), fromResources);  // parsed once while it lives
  Ref<GameObject> copy = fromResources->Instantiate();
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->GetComponent<Probe>()->target, copy->transform()->Find("Panel/Ok")->gameObject());

  // The caller gets only null from Load; the parser's reason and the template's path have to
  // arrive through the asset log.
  EXPECT_EQ(Resources::Load<Template>("UI/Home/Broken"), nullptr);
  EXPECT_TRUE(AssetErrorMentions("unknown component type 'Sparkle'"));
  EXPECT_TRUE(AssetErrorMentions("UI/Home/Broken.prefab"));

  BundleBuilder builder("ui/home");
  std::string error;
  ASSERT_TRUE(builder.AddAsset("Dialog.prefab", R"({"name": "Dialog", "components": [{"type": "Probe",
                                                   "fields": {"target": "Dialog/Ok"}}], "children": [{"name": "Ok"}]})",
                               &error))
      << error;
  auto bytes = builder.Build(&error);
  ASSERT_TRUE(bytes) << error;
  // The bundle is read back from the bytes just built, so no bundle file is needed.
  auto bundle = AssetBundle::LoadFromMemory(*bytes);
  ASSERT_TRUE(bundle);
  auto fromBundle = bundle->LoadAsset<Template>("Dialog.prefab");
  ASSERT_TRUE(fromBundle);
  Ref<GameObject> dialog = fromBundle->Instantiate();
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->GetComponent<Probe>()->target, dialog->transform()->Find("Ok")->gameObject());
}

// Uses no fixture, so only the core types are registered at the start and the test controls when
// its own are added.
TEST(ComponentRegistryTest, RefusesBadRegistrationsAndReturnsToTheCoreTypesOnReset) {
  testing::World world;
  EXPECT_TRUE(ComponentRegistry::Find("Transform"));
  EXPECT_TRUE(ComponentRegistry::Find("RectTransform")->FindField("anchorMin"));
  RegisterTestTypes();
  EXPECT_TRUE(ComponentRegistry::Find("Probe"));
  EXPECT_TRUE(ComponentRegistry::Register<Probe>("Probe", {}));  // again for the same class: fields replaced
  EXPECT_EQ(ComponentRegistry::Find("Probe")->fields().size(), 0u);
  // The name belongs to Probe, and another class may not take it over. The same class may register
  // again, as above.
  EXPECT_FALSE(ComponentRegistry::Register<Other>("Probe", {}));
  EXPECT_TRUE(world.HasLog(LogType::Error, "the name is taken by another class"));
  // A reference is written "path:Type" and split at the last colon, so a type whose name contains
  // one could not be referred to.
  EXPECT_FALSE(ComponentRegistry::Register<Other>("A:B", {}));
  using F = FieldsOf<Other>;
  EXPECT_FALSE(ComponentRegistry::Register<Other>(
      "Twice", {F::Value<int>("x", [](Other&, int) {}), F::Value<int>("x", [](Other&, int) {})}));
  // A refused registration must leave no entry behind, not even one with only the first of the two
  // fields.
  EXPECT_EQ(ComponentRegistry::Find("Twice"), nullptr);

  // The reset removes Probe, which was registered successfully above, while both core types remain
  // available.
  ResetAllStatics();
  EXPECT_EQ(ComponentRegistry::TypeNames(), (std::vector<std::string>{"RectTransform", "Transform"}));
}

}  // namespace
}  // namespace engine
