#pragma once

#include <functional>
#include <string>

#include "ui/pages/WindowPage.h"

// The base of every concrete page: it lives in a container object of its own ("Page") that is
// destroyed, with the page and its adjunct objects, once the page has closed.
class WindowCreatePage : public WindowPage {
 public:
  static constexpr int OperationCountLongStartCount = 15;
  static constexpr int OperationCountLongActionInterval = 2;

  void SetPageParent(engine::Transform* parent) override;
  engine::Transform* GetPageTransform() override;
  engine::Ref<engine::GameObject> GetPageObject();

  // Lets a page answer a back request of its menu-state controller itself.
  virtual bool ActBackButton() { return false; }
  // Bound to buttons on screen templates: runs the Click handler of exactly that name.
  void OnButton(const std::string& buttonName);
  // Wires "Plus", "Minus", "Min" and "Max"; function takes the wanted count and returns the taken one.
  void SettingOperationCountFunction(int count, int minCount, int maxCount, std::function<int(int)> function);
  int OperationCount() const { return m_operationCount; }

 protected:
  void ActStartOpenFunction() override;
  void ActFinishCloseFunction() override;

 private:
  engine::Ref<engine::GameObject> m_pageObject;
  int m_operationCount = 0;
  int m_longPressCounter = 0;
};
