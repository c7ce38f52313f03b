#pragma once

#include <memory>

#include "foundation/routines/CoroutineRunner.h"
#include "ui/pages/WindowCreatePage.h"

struct cDescriptionDataTable;

// The FAQ list: one button per entry of the FAQ table, in the table's order.
class WindowFAQPage : public WindowCreatePage {
 public:
  static constexpr const char* PrefabPath = "UI/Menu/Menu_FAQ";

  engine::Ref<engine::GameObject> m_bannerSource;
  engine::Ref<engine::Transform> m_bannerBase;

  // Loads the page (not while one exists), sets it up and opens it on the main parent.
  static std::shared_ptr<CoroutineRunner> Open();
  void Setup();
  // The loaded FAQ table, or none when the table manager holds none.
  static std::shared_ptr<const cDescriptionDataTable> GetFAQData();
  void OnClose() { Close(); }

 private:
  void SetupBanner();
};
