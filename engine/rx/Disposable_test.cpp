#include "engine/rx/Disposable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Subject.h"
#include "engine/testing/World.h"

namespace engine::rx {
namespace {

TEST(DisposableTest, DisposesOnceWhenDisposedDestroyedOrOverwritten) {
  int ends = 0;
  {
    Disposable d([&] { ++ends; });
    EXPECT_FALSE(d.IsDisposed());
    d.Dispose();
    d.Dispose();
    EXPECT_TRUE(d.IsDisposed());
  }
  EXPECT_EQ(ends, 1);
  {
    Disposable d([&] { ++ends; });
  }
  EXPECT_EQ(ends, 2);
  Disposable d([&] { ++ends; });
  d = Disposable([&] { ends += 10; });
  EXPECT_EQ(ends, 3);
  Disposable moved(std::move(d));
  EXPECT_EQ(ends, 3);
  moved.Dispose();
  EXPECT_EQ(ends, 13);
}

TEST(CompositeDisposableTest, DisposesAllInOrderAndLaterAddsAtOnce) {
  std::vector<int> order;
  CompositeDisposable bag;
  bag.Add(Disposable([&] { order.push_back(1); }));
  Disposable([&] { order.push_back(2); }).AddTo(bag);
  // A disposal that adds to the bag while it is being disposed.
  bag.Add(Disposable([&] {
    bag.Add(Disposable([&] { order.push_back(4); }));
    order.push_back(3);
  }));
  EXPECT_EQ(bag.Count(), 3u);
  bag.Dispose();
  EXPECT_TRUE(bag.IsDisposed());
  EXPECT_EQ(order, (std::vector<int>{1, 2, 4, 3}));
  bag.Add(Disposable([&] { order.push_back(5); }));
  EXPECT_EQ(order.back(), 5);
  EXPECT_EQ(bag.Count(), 0u);
}

class Owner : public Behaviour {};

class AddToTest : public ::testing::Test {
 protected:
  testing::World world;
  Subject<int> subject;
  std::vector<int> seen;
  Disposable Listen() {
    return subject.Subscribe([this](int v) { seen.push_back(v); });
  }
};

TEST_F(AddToTest, EndsWhenTheOwningComponentsObjectIsDestroyed) {
  auto go = GameObject::Create("screen");
  auto owner = go->AddComponent<Owner>();
  Listen().AddTo(owner);
  subject.OnNext(1);
  Destroy(go);
  subject.OnNext(2);  // destroy pending until the end of the frame: still subscribed
  world.Step();
  EXPECT_EQ(owner, nullptr);
  subject.OnNext(3);
  EXPECT_EQ(seen, (std::vector<int>{1, 2}));
  EXPECT_FALSE(subject.HasObservers());
}

TEST_F(AddToTest, EndsWhenOnlyTheComponentIsDestroyed) {
  auto go = GameObject::Create("screen");
  auto owner = go->AddComponent<Owner>();
  Listen().AddTo(owner);
  DestroyImmediate(owner);
  subject.OnNext(1);
  EXPECT_TRUE(seen.empty());
  EXPECT_NE(go, nullptr);
}

TEST_F(AddToTest, AnOwnerDestroyedDuringADeliveryIsNotCalled) {
  auto first = GameObject::Create("first");
  auto second = GameObject::Create("second");
  std::vector<std::string> log;
  subject
      .Subscribe([&](int) {
        log.push_back("first");
        DestroyImmediate(second);
      })
      .AddTo(first);
  subject.Subscribe([&](int) { log.push_back("second"); }).AddTo(second);
  subject.OnNext(1);
  subject.OnNext(2);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "first"}));
}

TEST_F(AddToTest, EndsWithAGameObjectOwner) {
  auto go = GameObject::Create("screen");
  auto child = GameObject::Create("child", go->transform());
  Listen().AddTo(child);
  DestroyImmediate(go);  // the child goes with its parent
  subject.OnNext(1);
  EXPECT_TRUE(seen.empty());
  EXPECT_FALSE(subject.HasObservers());
}

TEST_F(AddToTest, AMissingOwnerEndsTheSubscriptionAtOnce) {
  auto go = GameObject::Create("gone");
  Ref<GameObject> stale = go;
  DestroyImmediate(go);
  Listen().AddTo(stale);
  subject.OnNext(1);
  EXPECT_TRUE(seen.empty());
  EXPECT_FALSE(subject.HasObservers());
  EXPECT_TRUE(world.HasLog(LogType::Warning, "owner is missing"));
}

}  // namespace
}  // namespace engine::rx
