#pragma once

// The list walk shared by the missile and damage-field managers: entries act in the order added,
// with the length read again at every step so entries added during the walk act the same tick;
// ended ones move to a lost list until their fade lets them go.

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/core/Global.h"

template <class T>
class BattleActorList {
 public:
  void Add(engine::Ref<T> actor, std::string_view canvasName, int sortLayer) {
    if (actor == nullptr) return;
    mActive.push_back(actor);
    if (mCanvas == nullptr) {
      engine::Transform* canvas = Global::CreateLocalCanvas(canvasName, sortLayer);
      if (canvas != nullptr) mCanvas = canvas->gameObject();
    }
    if (mCanvas != nullptr) actor->transform()->SetParent(mCanvas->transform(), true);
  }

  void Action() {
    for (size_t i = 0; i < mActive.size();) {
      const engine::Ref<T> actor = mActive[i];
      if (actor == nullptr || actor->GetState() == T::State::Lost) {
        if (actor != nullptr) {
          mLost.push_back(actor);
          actor->Delete();
        }
        mActive.erase(mActive.begin() + static_cast<std::ptrdiff_t>(i));
        continue;
      }
      actor->Action();
      ++i;
    }
    for (size_t i = 0; i < mLost.size();) {
      const engine::Ref<T> actor = mLost[i];
      if (actor == nullptr || actor->IsDelete) {
        if (actor != nullptr) engine::Destroy(actor->gameObject());
        mLost.erase(mLost.begin() + static_cast<std::ptrdiff_t>(i));
        continue;
      }
      ++i;
    }
  }

  void SetStop(bool stop) {
    for (const auto& actor : mActive) {
      if (actor != nullptr) actor->IsStop = stop;
    }
  }

  void Clear() {
    mActive.clear();
    mLost.clear();
    if (mCanvas != nullptr) engine::Destroy(mCanvas.get());
    mCanvas = nullptr;
  }

  const std::vector<engine::Ref<T>>& Active() const { return mActive; }
  const std::vector<engine::Ref<T>>& Lost() const { return mLost; }

 private:
  std::vector<engine::Ref<T>> mActive;
  std::vector<engine::Ref<T>> mLost;
  engine::Ref<engine::GameObject> mCanvas;
};
