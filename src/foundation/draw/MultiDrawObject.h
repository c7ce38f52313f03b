#pragma once

#include <functional>
#include <vector>

#include "foundation/draw/GeneralDrawObject.h"

// The draw objects of an object's direct children, handled as one.
class MultiDrawObject : public engine::Cloneable<MultiDrawObject> {
 public:
  static engine::Ref<MultiDrawObject> Create(engine::Ref<engine::GameObject> obj);

  const std::vector<engine::Ref<GeneralDrawObject>>& GetGeneralDrawObjectList() const { return mGeneralDrawObjectList; }
  void CallObjectAction(const std::function<void(GeneralDrawObject&)>& action);
  // Runs once, after every member's animation has ended.
  void AddAnimationEndCall(std::function<void()> callback);

 protected:
  void OnCloned(const engine::CloneMap& map) override {
    for (auto& member : mGeneralDrawObjectList) member = map(member);
  }

 private:
  std::vector<engine::Ref<GeneralDrawObject>> mGeneralDrawObjectList;
};
