/*
 * Gives a page a container object, and runs its named button actions. The container is made on
 * first request, takes the page in when opening starts, and is destroyed with it when closing
 * finishes. Button names from templates are matched to Click actions, among them those of the
 * plus/minus counter.
 */
#include "ui/pages/WindowCreatePage.h"
#include "ui/pages/WindowPageObjectData.h"

engine::Ref<engine::GameObject> WindowCreatePage::GetPageObject() {
  if (m_pageObject == nullptr) {
    m_pageObject = engine::GameObject::Create("Page");
    // Stays inactive until ActStartOpenFunction has put the page inside, so the page is not shown
    // half set up.
    m_pageObject->SetActive(false);
  }
  return m_pageObject;
}

engine::Transform* WindowCreatePage::GetPageTransform() { return GetPageObject()->transform(); }

void WindowCreatePage::SetPageParent(engine::Transform* parent) { GetPageObject()->transform()->SetParent(parent, false); }

void WindowCreatePage::ActStartOpenFunction() {
  auto container = GetPageObject();
  if (auto own = MyWindowPage()) {
    own->SetParent(container->transform());
  } else {
    transform()->SetParent(container->transform(), false);
  }
  container->SetActive(true);
}

void WindowCreatePage::ActFinishCloseFunction() {
  // Takes effect at the end of the frame, so the finish-close callbacks still see the page.
  if (m_pageObject != nullptr) engine::Destroy(m_pageObject);
}

void WindowCreatePage::OnButton(const std::string& buttonName) {
  // Only the exact Click entry, never the partial ones.
  ActionExact(InputFunc::Click, buttonName);
}

void WindowCreatePage::SettingOperationCountFunction(int count, int minCount, int maxCount,
                                                     std::function<int(int)> function) {
  if (!function) return;
  m_operationCount = count;
  m_longPressCounter = 0;
  engine::Ref<WindowCreatePage> self(this);
  // Whatever the function returns becomes the new count, so it must do any clamping itself;
  // minCount and maxCount serve only the Min and Max buttons.
  auto step = [self, function](int delta) {
    if (self != nullptr) self->m_operationCount = function(self->m_operationCount + delta);
  };
  auto pushing = [self, step](int delta) {
    if (self == nullptr) return;
    ++self->m_longPressCounter;
    // The comparison is strict: with a start count of 30 and an interval of 5, holding would first
    // step at call 35, not 30. A new press resets the counter.
    if (self->m_longPressCounter > OperationCountLongStartCount &&
        self->m_longPressCounter % OperationCountLongActionInterval == 0) {
      step(delta);
    }
  };
  AddActionByMatchCase(InputFunc::Click, "Plus", [step] { step(1); });
  AddActionByMatchCase(InputFunc::Click, "Minus", [step] { step(-1); });
  AddActionByMatchCase(InputFunc::Down, "Plus", [self] {
    if (self != nullptr) self->m_longPressCounter = 0;
  });
  AddActionByMatchCase(InputFunc::Down, "Minus", [self] {
    if (self != nullptr) self->m_longPressCounter = 0;
  });
  AddActionByMatchCase(InputFunc::Pushing, "Plus", [pushing] { pushing(1); });
  AddActionByMatchCase(InputFunc::Pushing, "Minus", [pushing] { pushing(-1); });
  AddActionByMatchCase(InputFunc::Click, "Min", [self, function, minCount] {
    if (self != nullptr) self->m_operationCount = function(minCount);
  });
  AddActionByMatchCase(InputFunc::Click, "Max", [self, function, maxCount] {
    if (self != nullptr) self->m_operationCount = function(maxCount);
  });
}
