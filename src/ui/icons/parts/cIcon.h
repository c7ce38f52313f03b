#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"

// The four stacked images of an icon. Each image reloads only when its path changed.
class cIcon : public engine::Cloneable<cIcon> {
 public:
  void Setup(const std::string& backPath, const std::string& imagePath, const std::string& framePath,
             const std::string& effectPath);
  void ShowEffect(bool isShow);

  engine::Ref<engine::Image> m_back;
  engine::Ref<engine::Image> m_image;
  engine::Ref<engine::Image> m_frame;
  engine::Ref<engine::Image> m_effect;
  std::string m_backPath;
  std::string m_imagePath;
  std::string m_framePath;
  std::string m_effectPath;
};
