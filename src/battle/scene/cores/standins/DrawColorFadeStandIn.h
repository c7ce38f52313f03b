#pragma once

// STAND-IN for the colour fade of the draw objects as the core flash asks for it: the request is
// kept (start and end colour, interval, repeats) and the start colour is applied; the stepping of
// the fade belongs to the draw objects. The draw-object issue replaces this file with
// GeneralDrawObject's fade.

#include <vector>

#include "battle/scene/draw/GeneralDrawObject.h"
#include "engine/core/Color.h"
#include "engine/core/StaticReset.h"

struct DrawColorFadeRequest {
  engine::Ref<GeneralDrawObject> target;
  engine::Color from;
  engine::Color to;
  int interval = 0;
  int repeat = 0;
};

class DrawColorFadeStandIn {
 public:
  static void StartFade(const engine::Ref<GeneralDrawObject>& target, engine::Color from, engine::Color to, int interval,
                        int repeat) {
    if (target == nullptr || interval == 0) return;
    target->SetColor(from);
    Requests().push_back({target, from, to, interval, repeat});
  }
  static std::vector<DrawColorFadeRequest>& Requests() {
    static std::vector<DrawColorFadeRequest>* list = [] {
      auto* l = new std::vector<DrawColorFadeRequest>();
      engine::RegisterStaticReset([l] { l->clear(); });
      return l;
    }();
    return *list;
  }
};
