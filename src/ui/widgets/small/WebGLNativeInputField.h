#pragma once

#include <functional>
#include <string>

#include "engine/ui/InputField.h"

// A text input field that carries the labels of a native input dialog. On this platform it is an
// ordinary input field; screens read its text themselves.
class WebGLNativeInputField : public engine::Cloneable<WebGLNativeInputField, engine::InputField> {
 public:
  enum class EDialogType : int { PromptPopup = 0, OverlayHtml = 1 };

  std::string m_DialogTitle = "Input Text";
  std::string m_DialogOkBtn = "OK";
  std::string m_DialogCancelBtn = "Cancel";
  EDialogType m_DialogType = EDialogType::OverlayHtml;
  std::function<void(const std::string&)> OnEnd;
  std::function<void()> OnCancel;
};

// The multi-line variant.
class WebGLNativeInputFieldArea : public engine::Cloneable<WebGLNativeInputFieldArea, engine::InputField> {
 public:
  enum class EDialogType : int { PromptPopup = 0, OverlayHtml = 1, OverlayHtmlInputField = 2 };

  std::string m_DialogTitle = "Input Text";
  std::string m_DialogOkBtn = "OK";
  std::string m_DialogCancelBtn = "Cancel";
  EDialogType m_DialogType = EDialogType::OverlayHtml;
  std::string m_HtmlFontSize;
  std::string m_PrevText;
  std::function<void(const std::string&)> OnEnd;
  std::function<void()> OnCancel;

  // No native dialog here: nothing to decide or cancel.
  void DoDecide() {}
  void DoCancel() {}
};

// The holder of the native multi-line dialog; there is none on this platform.
class WebNativeDialogArea {
 public:
  static void HideInputFieldArea() {}
};
