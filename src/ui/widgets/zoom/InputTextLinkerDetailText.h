#pragma once

#include <memory>
#include <string>

#include "engine/core/Vector2.h"
#include "foundation/routines/CoroutineRunner.h"
#include "ui/widgets/zoom/InputTextLinker.h"

// A tapped link opens the small detail-text window of its id next to the tap.
class InputTextLinkerDetailText : public engine::Cloneable<InputTextLinkerDetailText, InputTextLinker> {
 public:
  struct DetailTextViewSetting {
    DetailTextViewSetting() = default;
    DetailTextViewSetting(std::string id, engine::Vector2 position, int order)
        : detailTextId(std::move(id)), mousePosition(position), sortingOrder(order) {}
    std::string detailTextId;
    engine::Vector2 mousePosition;
    int sortingOrder = 0;
  };

  // Set on the screen template: the pivot given to the window.
  engine::Vector2 m_viewPivot{0.f, 0.f};

  void TextLinkAction(engine::Vector2 mousePosition, const std::string& linkString, int sortingOrder) override;
  bool IsCreateWindow() const;
  const DetailTextViewSetting& Setting() const { return m_detailTextViewSetting; }

 private:
  bool m_isCreateWindow = false;
  DetailTextViewSetting m_detailTextViewSetting;
  std::shared_ptr<CoroutineRunner> m_createRunner;
};
