#pragma once

#include <memory>

class CoroutineRunner;

// The notice the battle-log share popup shows instead of sharing when the typed comment holds a
// forbidden word: one close button, and the popup stays open with the comment.
class ForbiddenWordNotice {
 public:
  static constexpr int OrderAboveSharePopup = 50;
  static std::shared_ptr<CoroutineRunner> Show(int sharePopupSortingOrder);
};
