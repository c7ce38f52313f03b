#include "engine/platform/Clipboard.h"

#include "engine/core/StaticReset.h"

namespace engine::platform {
namespace {

struct State {
  std::string text;
  std::vector<std::string> history;
};

State& S() {
  static State* state = [] {
    auto* s = new State();
    RegisterStaticReset([s] { *s = State(); });
    return s;
  }();
  return *state;
}

}  // namespace

void Clipboard::SetText(const std::string& text) {
  S().text = text;
  S().history.push_back(text);
}

std::string Clipboard::GetText() { return S().text; }

const std::vector<std::string>& Clipboard::History() { return S().history; }

}  // namespace engine::platform
