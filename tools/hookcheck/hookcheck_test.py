#!/usr/bin/env python3
"""Runs hookcheck.py over small trees: what it must report, and what it must accept."""
import io
import os
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import hookcheck  # noqa: E402

FIXTURE_HEADER = """
#pragma once
#include <functional>
struct IGreeterFixture {
  static constexpr const char* kServiceName = "greeter";
};
class Widget {
 public:
  void SetDoneCall(std::function<void()> done) { m_done = std::move(done); }
  void SetTapCallback(std::function<void(int)> tap);
  static void BindLabel(int id);
  static std::function<int()>& CountSource();
  void SetName(const std::string& name);  // not a hook: takes no function
 private:
  std::function<void()> m_done;
};
"""

WIRED_CLIENT = """
#include "ui/Widget.h"
void Wire(Widget& w) {
  w.SetDoneCall([] {});
  w.SetTapCallback([](int) {});
  Widget::BindLabel(3);
  Widget::CountSource() = [] { return 1; };
  ServiceLocator::Bind<IGreeterFixture>(std::make_shared<IGreeterFixture>());
}
"""


class HookCheckTest(unittest.TestCase):
    def run_check(self, files, exceptions=None):
        with tempfile.TemporaryDirectory() as root:
            for rel, text in files.items():
                path = os.path.join(root, rel)
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with open(path, "w", encoding="utf-8") as f:
                    f.write(text)
            exceptions_path = None
            if exceptions is not None:
                exceptions_path = os.path.join(root, "exceptions.txt")
                with open(exceptions_path, "w", encoding="utf-8") as f:
                    f.write(exceptions)
            out = io.StringIO()
            rc = hookcheck.check(root, exceptions_path, out=out)
            return rc, out.getvalue()

    def test_a_fully_wired_client_passes(self):
        rc, out = self.run_check({"src/ui/Widget.h": FIXTURE_HEADER, "src/boot/Wiring.cpp": WIRED_CLIENT})
        self.assertEqual(rc, 0, out)
        self.assertIn("5 hook slots, 5 set by the client", out)

    def test_slots_set_only_by_test_code_or_by_nothing_are_reported(self):
        only_tests = "void T(Widget& w) {\n  w.SetDoneCall([] {});\n  Widget::CountSource() = [] { return 2; };\n}\n"
        fake = "void F() { ServiceLocator::Bind<IGreeterFixture>(nullptr); Widget::BindLabel(1); }\n"
        tool = "void R(Widget* w) { w->SetTapCallback(nullptr); }\n"
        rc, out = self.run_check({
            "src/ui/Widget.h": FIXTURE_HEADER,
            "src/ui/Widget.cpp": "void Widget::SetTapCallback(std::function<void(int)> tap) {}\n"
                                 "std::function<int()>& Widget::CountSource() { static std::function<int()> f; return f; }\n"
                                 "// w.SetDoneCall(x); a comment sets nothing\n",
            "src/ui/Widget_test.cpp": only_tests,
            "src/ui/WidgetFake.h": fake,
            "tools/runner/Runner.cpp": tool,
        })
        self.assertEqual(rc, 1)
        self.assertIn("SetDoneCall (setter) is set only by test code (src/ui/Widget_test.cpp)", out)
        self.assertIn("CountSource (static function) is set only by test code", out)
        self.assertIn("IGreeterFixture (locator service) is set only by test code (src/ui/WidgetFake.h)", out)
        self.assertIn("BindLabel (setter) is set only by test code", out)
        self.assertIn("SetTapCallback (setter) is set only by test code (tools/runner/Runner.cpp)", out)
        self.assertNotIn("SetName", out)

    def test_an_unset_slot_with_a_reason_passes_and_a_stale_or_bare_exception_fails(self):
        client = WIRED_CLIENT.replace("  w.SetDoneCall([] {});\n", "")
        files = {"src/ui/Widget.h": FIXTURE_HEADER, "src/boot/Wiring.cpp": client}
        rc, out = self.run_check(files)
        self.assertEqual(rc, 1)
        self.assertIn("SetDoneCall (setter) is set by nothing", out)

        rc, out = self.run_check(files, "# why\nSetDoneCall | nothing waits for the widget to finish\n")
        self.assertEqual(rc, 0, out)

        rc, out = self.run_check(files, "SetDoneCall | unused\nSetTapCallback | stale\nNoSuchSlot | gone\nCountSource\n")
        self.assertEqual(rc, 1)
        self.assertIn("exception SetTapCallback is set by the client", out)
        self.assertIn("exception NoSuchSlot names no hook slot", out)
        self.assertIn("needs `name | why it is not set`", out)


if __name__ == "__main__":
    unittest.main()
