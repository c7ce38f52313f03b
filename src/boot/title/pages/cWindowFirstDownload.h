#pragma once

#include <functional>
#include <string>

#include "ui/pages/WindowCreatePage.h"

namespace pav::ui::title {

// The first-download dialog: its main text carries the download size; its one button starts the
// download and closes the dialog.
class cWindowFirstDownload : public WindowCreatePage {
 public:
  static constexpr const char* MainTextPath = "Window/MainText";

  void Setup(const std::string& dlSize, std::function<void()> onDownload);
  void OnDownloadButtn();
  const std::string& MainText() const { return m_mainText; }
  bool IsWaiting() const { return !m_pressed; }

  std::string m_mainTextTemplate = "{0}のデータをダウンロードします。";

 private:
  std::string m_mainText;
  std::function<void()> m_onDownload;
  bool m_pressed = false;
};

}  // namespace pav::ui::title
