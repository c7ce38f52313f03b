#pragma once

#include <functional>
#include <string>

namespace pav::ui::title {

// The first-download dialog: its main text carries the download size; its one button starts the
// download and closes the dialog.
class cWindowFirstDownload {
 public:
  explicit cWindowFirstDownload(std::string mainTextTemplate = "{0}のデータをダウンロードします。")
      : m_mainTextTemplate(std::move(mainTextTemplate)) {}
  void Setup(const std::string& dlSize, std::function<void()> onDownload);
  void OnDownloadButtn();
  const std::string& MainText() const { return m_mainText; }
  bool IsOpen() const { return m_open; }

 private:
  std::string m_mainTextTemplate;
  std::string m_mainText;
  std::function<void()> m_onDownload;
  bool m_open = true;
};

}  // namespace pav::ui::title
