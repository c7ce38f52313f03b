#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "foundation/routines/CoroutineRunner.h"
#include "ui/pages/WindowCreatePage.h"

// The pop-up that explains a linked term next to the finger. The tap that opens it does not close
// it; the next press outside its hit boxes closes it at the end of that frame, and so does the
// rectangle that opened it going away.
class DetailTextView : public WindowCreatePage {
 public:
  static constexpr const char* PrefabPath = "UI/Common/Common_DetailTextView.prefab";

  static std::shared_ptr<CoroutineRunner> CreateDetailTextView(engine::Ref<engine::RectTransform> callerRect,
                                                               std::function<void(engine::Ref<DetailTextView>)> callback);

  void Setup(const std::string& detailTextDataId, engine::Vector2 mousePosition, int sortingOrder,
             std::optional<engine::Vector2> pivot);
  void Setup(const std::string& detailTextDataId);
  void SetPivot(std::optional<engine::Vector2> pivot);
  void SetPosition(engine::Vector2 screenPoint);
  void SetSortingOrder(int order);
  void ReserveClose() { m_reserveClose = true; }
  // False when the caller's rectangle is gone or inactive (the page then closes at once).
  bool Init(engine::Ref<engine::RectTransform> callerRect);

  engine::Ref<engine::Canvas> m_canvas;
  engine::Ref<engine::Text> m_titleText;
  engine::Ref<engine::Text> m_detailText;
  std::vector<engine::Ref<engine::GameObject>> m_hitBoxes;
  engine::Ref<engine::RectTransform> Parent;

  bool IsOpening() const { return m_opening; }
  bool IsCloseReserved() const { return m_reserveClose; }

 protected:
  void Update() override;
  void LateUpdate() override;

 private:
  bool CallerGone() const;
  bool HitsBox(engine::Vector2 screenPoint) const;

  engine::Ref<engine::RectTransform> m_callerRect;
  bool m_opening = false;
  bool m_reserveClose = false;
};
