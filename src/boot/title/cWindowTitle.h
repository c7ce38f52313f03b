/*
 * Holds the state of the title page between Setup, which stores callbacks and builds the labels,
 * and the button handlers that use them.
 */
#pragma once

#include <functional>
#include <string>

namespace pav::ui::title {

// The title page: version labels, the touch area and the button row.
class cWindowTitle {
 public:
  // Each template takes its version at {0}; the defaults give labels such as "Ver.1.2.0" and
  // "Res.1.0.3".
  cWindowTitle(std::string versionTemplate = "Ver.{0}", std::string assetBundleVersionTemplate = "Res.{0}")
      : m_versionTemplate(std::move(versionTemplate)), m_assetBundleVersionTemplate(std::move(assetBundleVersionTemplate)) {}

  // Call before showing the page: until then both labels are empty and touches have no effect. A
  // later call replaces the callbacks and labels.
  void Setup(std::function<void()> touchScreenCallback, std::function<void()> infoCallback, bool showButton,
             const std::string& appVersion, const std::string& abVersion);
  void OnTouchTitle();
  void OnInfoButton();

  const std::string& Version() const { return m_version; }
  const std::string& AssetBundleVersion() const { return m_assetBundleVersion; }
  // The showButton value of the last Setup, false before it.
  bool ButtonLayoutShown() const { return m_buttonLayout; }

 private:
  std::string m_versionTemplate;
  std::string m_assetBundleVersionTemplate;
  std::string m_version;
  std::string m_assetBundleVersion;
  bool m_buttonLayout = false;
  std::function<void()> m_touchScreenCallback;
  std::function<void()> m_infoCallback;
};

}  // namespace pav::ui::title
