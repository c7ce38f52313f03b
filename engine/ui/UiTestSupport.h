#pragma once

// Building blocks for UI tests: a fresh world with a 1280x720 screen, an event system and an
// overlay canvas whose space is screen pixels.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/testing/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"

namespace engine::uitest {

struct UiWorld {
  testing::World world;
  Ref<EventSystem> events;

  UiWorld() {
    Screen::SetResolution(1280, 720);
    events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  }

  static Ref<Canvas> MakeCanvas(const std::string& name, int order = 0, const std::string& layer = "Default") {
    auto go = GameObject::Create(name);
    auto canvas = go->AddComponent<Canvas>();
    canvas->SetSortingOrder(order);
    canvas->SetSortingLayerName(layer);
    go->AddComponent<GraphicRaycaster>();
    return canvas;
  }

  // A child placed by its bottom-left corner at (x, y) of its parent's bottom-left corner.
  static Ref<RectTransform> MakeRect(const std::string& name, Transform* parent, float x, float y, float w, float h) {
    auto go = GameObject::Create(name, parent);
    auto rt = go->AddComponent<RectTransform>();
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetPivot({0, 0});
    rt->SetSizeDelta({w, h});
    rt->SetAnchoredPosition({x, y});
    return rt;
  }

  template <class T = Image>
  static Ref<T> MakeGraphic(const std::string& name, Transform* parent, float x, float y, float w, float h) {
    auto rt = MakeRect(name, parent, x, y, w, h);
    return rt->gameObject()->AddComponent<T>();
  }

  void Tap(Vector2 p, int finger = 0) {
    Input::BeginTouch(finger, p);
    world.Step();
    Input::EndTouch(finger);
    world.Step();
  }
};

}  // namespace engine::uitest
