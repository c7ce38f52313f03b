#!/usr/bin/env python3
"""Lists the client's hook slots and fails when one is set only by test code, or by nothing.

A hook slot is one of:
  - a static std::function accessor (`static std::function<...>& Name();`), set by `Name() = ...`;
  - a setter named Set...Call / Set...Callback, or Set... taking a std::function, or Bind...,
    declared in a header of the client, set by a call;
  - a service-locator interface (a type with `kServiceName`, or one looked up with
    `ServiceLocator::Find<T>` / `IsBound<T>`), set by `Bind<T>` / `BindStandIn<T>`.

Client code is every file under src/ and app/ that is not test code. Test code is `*_test.cpp`,
`*TestSupport*`, `*Fake*` and everything outside src/ and app/ (tests/, tools/, devserver/, bench/).
Slots are matched by name, as a reader greps a setter.

The exceptions file holds `name | why it is not set` lines. An exception whose slot is now set by
the client, or is no slot at all, fails the check too, so the list stays short and true.
"""
import argparse
import os
import re
import sys
from collections import defaultdict

CLIENT_DIRS = ("src", "app")
SCAN_DIRS = ("src", "app", "tests", "tools", "devserver", "bench", "engine")
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inl")

# Names of the locator itself and of set-up calls, which are not hook slots.
NOT_SLOTS = {"Bind", "BindStandIn", "BindingOf", "Bindings", "Binding"}
KEYWORDS_BEFORE_CALL = {"return", "co_return", "co_await", "co_yield", "else", "do", "case", "throw"}

COMMENT_RE = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)
STRING_RE = re.compile(r'"(?:\\.|[^"\\\n])*"')
STATIC_FN_RE = re.compile(r"\bstatic\s+(?:inline\s+)?std::function<.*?>\s*&\s*(\w+)\s*\(\s*\)\s*;")
SETTER_DECL_RE = re.compile(r"\b(?:(?:static|virtual|inline)\s+)*void\s+((?:Set|Bind)\w+)\s*\(([^;{)]*(?:\([^)]*\)[^;{)]*)*)\)")
FN_ALIAS_RE = re.compile(r"\busing\s+(\w+)\s*=\s*std::function<")
SERVICE_NAME_RE = re.compile(r"\bkServiceName\s*(?:=|\{)")
CLASS_RE = re.compile(r"\b(?:class|struct)\s+(?:\w+\s+)?(\w+)\s*(?:final\s*)?(?::[^;{]*)?\{")
LOOKUP_RE = re.compile(r"\bServiceLocator::(?:Find|IsBound)\s*<\s*(?:\w+::)*(\w+)\s*>")
BIND_RE = re.compile(r"\b(?:Bind|BindStandIn|Put)\s*<\s*(?:\w+::)*(\w+)\s*>\s*\(")
BIND_DEDUCED_RE = re.compile(r"\bServiceLocator::Bind(?:StandIn)?\s*\(\s*std::make_shared<\s*(?:\w+::)*(\w+)\s*>")


def is_test_path(rel):
    parts = rel.split("/")
    base = parts[-1]
    if parts[0] not in CLIENT_DIRS:
        return True
    return base.endswith("_test.cpp") or "TestSupport" in base or "Fake" in base


def strip_code(text):
    text = COMMENT_RE.sub(lambda m: "\n" * m.group(0).count("\n"), text)
    return STRING_RE.sub('""', text)


def line_of(text, pos):
    return text.count("\n", 0, pos) + 1


def read_tree(root):
    files = {}
    for top in SCAN_DIRS:
        base = os.path.join(root, top)
        for dirpath, dirnames, filenames in os.walk(base):
            dirnames[:] = sorted(d for d in dirnames if d not in ("build", ".git"))
            for name in sorted(filenames):
                if not name.endswith(SOURCE_SUFFIXES):
                    continue
                path = os.path.join(dirpath, name)
                rel = os.path.relpath(path, root).replace(os.sep, "/")
                with open(path, encoding="utf-8", errors="replace") as f:
                    files[rel] = strip_code(f.read())
    return files


def is_call(text, start):
    """True when the name at `start` is called or taken, not declared or defined."""
    before = text[:start].rstrip()
    if before.endswith(".") or before.endswith("->"):
        return True
    # Drop a qualifier such as `Foo::` or `ns::Foo<int>::`.
    while True:
        m = re.search(r"(?:\w+(?:<[^<>;]*>)?)::$", before)
        if not m:
            break
        before = before[: m.start()].rstrip()
    if before.endswith("&") and not before.endswith("&&"):
        prev = before[:-1].rstrip()
        # `&Foo::SetX` hands the member on; `Foo& SetX(` declares it.
        if not prev or not re.search(r"[\w>]$", prev):
            return True
    m = re.search(r"(\w+)$", before)
    if m:
        return m.group(1) in KEYWORDS_BEFORE_CALL
    if re.search(r"[>*&]$", before):
        return False
    return True


def enclosing_class(text, pos):
    """The innermost class or struct whose body holds `pos`."""
    for c in reversed(list(CLASS_RE.finditer(text, 0, pos))):
        body = text[c.end():pos]
        if body.count("{") - body.count("}") >= 0:
            return c
    return None


class Slot:
    def __init__(self, name, kind, where):
        self.name = name
        self.kind = kind
        self.where = where
        self.client_setters = set()
        self.test_setters = set()


def collect_slots(files):
    aliases = set()
    for rel, text in files.items():
        if not is_test_path(rel):
            aliases.update(FN_ALIAS_RE.findall(text))
    slots = {}

    def add(name, kind, rel, pos):
        if name not in slots:
            slots[name] = Slot(name, kind, "%s:%d" % (rel, line_of(files[rel], pos)))

    for rel, text in files.items():
        if is_test_path(rel) or not rel.startswith("src/"):
            continue
        if rel.endswith((".h", ".hpp")):
            for m in STATIC_FN_RE.finditer(text):
                add(m.group(1), "static function", rel, m.start(1))
            for m in SETTER_DECL_RE.finditer(text):
                name, params = m.group(1), m.group(2)
                if name in NOT_SLOTS or name.startswith("Setup") or is_call(text, m.start(1)):
                    continue
                takes_function = "std::function" in params or any(
                    re.search(r"\b%s\b" % re.escape(a), params) for a in aliases)
                if name.startswith("Bind") or re.search(r"(Call|Callback)$", name) or takes_function:
                    add(name, "setter", rel, m.start(1))
        for m in SERVICE_NAME_RE.finditer(text):
            owner = enclosing_class(text, m.start())
            if owner:
                add(owner.group(1), "locator service", rel, owner.start(1))
        for m in LOOKUP_RE.finditer(text):
            if len(m.group(1)) > 1:  # not the locator's own template parameter
                add(m.group(1), "locator service", rel, m.start(1))
    return slots


def find_setters(files, slots):
    by_kind = defaultdict(set)
    for s in slots.values():
        by_kind[s.kind].add(s.name)
    def alternation(names):
        return "|".join(map(re.escape, sorted(names)))

    static_re = setter_re = None
    if by_kind["static function"]:
        static_re = re.compile(r"\b(%s)\s*\(\s*\)\s*=(?!=)" % alternation(by_kind["static function"]))
    if by_kind["setter"]:
        setter_re = re.compile(r"\b(%s)\b" % alternation(by_kind["setter"]))
    services = by_kind["locator service"]
    for rel, text in files.items():
        found = set()
        if static_re:
            found.update(m.group(1) for m in static_re.finditer(text))
        if setter_re:
            for m in setter_re.finditer(text):
                after = text[m.end():].lstrip()
                taken = text[:m.start()].rstrip().endswith("::") and not after.startswith("(")
                if (after.startswith("(") and is_call(text, m.start())) or (taken and is_call(text, m.start())):
                    found.add(m.group(1))
        for m in BIND_RE.finditer(text):
            if m.group(1) in services:
                found.add(m.group(1))
        for m in BIND_DEDUCED_RE.finditer(text):
            if m.group(1) in services:
                found.add(m.group(1))
        for name in found:
            slot = slots[name]
            (slot.test_setters if is_test_path(rel) else slot.client_setters).add(rel)


def read_exceptions(path):
    exceptions, problems = {}, []
    if not path:
        return exceptions, problems
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            name, _, why = (p.strip() for p in line.partition("|"))
            if not name or not why:
                problems.append("%s:%d: an exception needs `name | why it is not set`" % (path, number))
            elif name in exceptions:
                problems.append("%s:%d: %s is listed twice" % (path, number, name))
            else:
                exceptions[name] = why
    return exceptions, problems


def check(root, exceptions_path, out=sys.stdout, list_all=False):
    files = read_tree(root)
    slots = collect_slots(files)
    find_setters(files, slots)
    exceptions, problems = read_exceptions(exceptions_path)
    unset = [s for s in sorted(slots.values(), key=lambda s: (s.where, s.name)) if not s.client_setters]
    failures = []
    for s in unset:
        if s.test_setters:
            what = "set only by test code (%s)" % ", ".join(sorted(s.test_setters)[:3])
        else:
            what = "set by nothing"
        line = "%s %s (%s) is %s" % (s.where, s.name, s.kind, what)
        if s.name in exceptions:
            if list_all:
                print("excepted: %s -- %s" % (line, exceptions[s.name]), file=out)
        else:
            failures.append(line)
    for name in sorted(exceptions):
        if name not in slots:
            problems.append("exception %s names no hook slot" % name)
        elif slots[name].client_setters:
            problems.append("exception %s is set by the client (%s); remove it"
                            % (name, ", ".join(sorted(slots[name].client_setters)[:3])))
    for line in failures + problems:
        print(line, file=out)
    print("hookcheck: %d hook slots, %d set by the client, %d excepted, %d failing"
          % (len(slots), len(slots) - len(unset), len([s for s in unset if s.name in exceptions]),
             len(failures) + len(problems)), file=out)
    return 0 if not failures and not problems else 1


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.dirname(os.path.dirname(here)))
    parser.add_argument("--exceptions", default=os.path.join(here, "exceptions.txt"))
    parser.add_argument("--list", action="store_true", help="also list the excepted slots")
    args = parser.parse_args()
    return check(args.root, args.exceptions, list_all=args.list)


if __name__ == "__main__":
    sys.exit(main())
