#pragma once

// The title page's pre-release state; never set in this client, so the button row shows.
class PreReleaseAnnouncer {
 public:
  bool IsPreRelease() const { return m_isPreRelease; }

 private:
  bool m_isPreRelease = false;
};
