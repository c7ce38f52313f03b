/*
 * Replaces the story side with plain data: tests fill the public fields that queries answer from,
 * and commands append their arguments to vectors in call order. A story started here never ends by
 * itself. The callback waits in takeFinish until the test calls Finish.
 */
#pragma once

// Test helper of the battle's talks: story neighbours that keep every call and let the test take
// the story scene away.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/scene/talk/IBattleTalkNeighbours.h"

namespace talk_test {

class ProbeTalkNeighbours : public IBattleTalkNeighbours {
 public:
  // Rows by id; an id not in the map answers as a missing row.
  std::map<int, OtherStory> others;
  std::vector<std::string> nextList;
  std::vector<std::vector<std::string>> advCalls;
  std::vector<std::string> advFlags;
  bool advExists = false;
  std::function<void()> takeFinish;
  std::vector<std::pair<std::string, PageParentType>> opened;
  std::vector<std::string> closed;
  std::vector<bool> raycaster;
  int movedNext = 0;

  std::optional<OtherStory> GetOtherStory(int id) const override {
    auto it = others.find(id);
    if (it == others.end()) return std::nullopt;
    return it->second;
  }
  std::vector<std::string> GetNextListInMainAndEvent(const std::string&, const std::string&) const override {
    return nextList;
  }
  void CallAdvScene(const std::vector<std::string>& list, bool isCanvas, bool isBgmStop, bool isRestartBgm) override {
    advCalls.push_back(list);
    // One digit per flag in parameter order, so canvas and restart without a music stop reads
    // "101".
    advFlags.push_back(std::string(isCanvas ? "1" : "0") + (isBgmStop ? "1" : "0") + (isRestartBgm ? "1" : "0"));
  }
  bool IsAdvSceneExists() const override { return advExists; }
  void CallGameAdv(std::vector<std::string> list, std::function<void()> onEnd, bool) override {
    gameAdvCalls.push_back(std::move(list));
    gameAdvEnd = std::move(onEnd);
  }
  std::vector<std::vector<std::string>> gameAdvCalls;
  std::function<void()> gameAdvEnd;
  // One slot, as in the real scene changer: a second setter replaces the first callback.
  void SetTakeFinishFunction(std::function<void()> f) override { takeFinish = std::move(f); }
  void OpenBlockingPage(engine::Ref<engine::GameObject> object, PageParentType layer) override {
    opened.emplace_back(object != nullptr ? object->name() : "?", layer);
  }
  void ClosePage(engine::Ref<engine::GameObject> object) override {
    closed.push_back(object != nullptr ? object->name() : "?");
  }
  void SetPhysicsRaycasterEnabled(bool on) override { raycaster.push_back(on); }
  void MoveNextScene(const QuestData&) override { ++movedNext; }

  // The story scene is taken away.
  void Finish() {
    // The slot is emptied before the callback runs, so the callback may set a new one, and a
    // second Finish does nothing.
    if (auto f = std::exchange(takeFinish, nullptr)) f();
  }
};

}  // namespace talk_test
