#include "engine/platform/Clipboard.h"

#include "engine/core/StaticReset.h"

namespace engine::platform {
namespace {

struct State {
  std::string text;
  std::vector<std::string> history;
};

State& S() { return ResettableStatic<State>(); }

}  // namespace

void Clipboard::SetText(const std::string& text) {
  S().text = text;
  S().history.push_back(text);
}

std::string Clipboard::GetText() { return S().text; }

const std::vector<std::string>& Clipboard::History() { return S().history; }

}  // namespace engine::platform
