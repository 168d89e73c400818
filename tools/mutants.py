#!/usr/bin/env python3
"""Mutation runner: plants one small fault at a time in the sources and checks that the
tests catch it.

Each mutant is one slip of the kind a tired developer makes:

  cmp      a comparison flipped: < and <=, > and >=, == and != (both directions)
  int      an integer literal moved by one: n to n+1 and n-1 (loop bounds included)
  float    a floating literal moved by one and halved (0.0 made 1.0)
  const    a literal that gives a name its value at namespace or class scope (a named
           constant, an enumerator, a member's default) moved as int and float do
  arith    an arithmetic operator for its opposite: + and -, * and /, % to /, += and -=,
           *= and /= (binary operators written with spaces around them)
  logic    && and || swapped
  negate   a condition negated: if (x) to if (!(x)), the same for while
  return   "return true;" made "return false;" and the other way round
  swap     one of two same-kind names replaced by the other where both appear in the
           same function (seat/player, i/j, die1/die2, row/col, x/y, ...)
  args     two neighbouring arguments of a call swapped: f(a, b) to f(b, a)
  branch   the two branches of an if/else swapped (not an else if)
  case     two neighbouring case labels of a switch that lead to different statements
           swapped, so each label runs the other's statements
  delete   a statement that assigns or calls deleted
  run      the same, for a statement in a run of three or more like ones in a row (the
           same first name, all assignments or all calls): one step of a list dropped
  table    one entry of a braced table of three or more (a value, a string, a whole row)
           written as its neighbour

Comments, preprocessor lines and static_assert are left alone, and string and character
literals are changed only as whole table entries. The sites are sorted and then sampled
with random.Random seeded by --seed and the file's path: a plain sample, so each kind
comes in its share of the file's sites and the score weighs them as they stand. A run with
the same seed on the same sources plants the same mutants.

The runner never writes into the work tree or any existing build folder. It copies the
files git knows of (tracked, and untracked ones that are not ignored; working-tree
contents) into DIR/w<N>/src for each worker N, configures a Release build of its own in
DIR/w<N>/build (Ninja, ccache when it is on PATH) and builds only the test programs of the
labels: tests/core/<label> is core_<label>_tests, tests/windows/<label> windows_<label>_tests,
tests/platform platform_tests. When no file lies outside src/core the build is the core
alone (KV_CORE_ONLY), and only the core tests of the labels run; --windows builds the
whole program instead, so the windows tests of the labels judge core files too.

First the labels' tests run on the unmutated copy: if they fail there, the runner says so
and stops. Then, per mutant: the file is changed in the copy, the test programs are
rebuilt, "ctest -L <label>" runs with --stop-on-failure and a time limit, and the file is
put back. A mutant is killed (a test failed), survived (every test passed), not compiled
(the build failed; not counted in the score) or timed out. The report names the test
that killed each mutant (the CTest test and its first failing case).

Every worker's build runs the tests on the unmutated copy before any mutant: all must
pass. A kill is checked by running the failing test once more on the mutant: one that
passes then is a flaky kill (reported, and not counted as killed). A test program that
cannot list its tests when CTest starts (a LIST_FAILED test) counts as killed only when
its listing fails again with the mutant; otherwise the tests run again in full.

Labels: a file under src/core/<folder>, src/windows/<folder> belongs to the label
<folder>, and src/core/rules also to odds (the house-advantage figures are tested there);
src/platform belongs to platform. A file also belongs to the label of every test folder
whose tests include its header (src/core/rules/atm.cpp: rules, odds, and roll, stats and
table, which include rules/atm.h). A mutant is tested by its file's labels only, its
folder's first and the others only when those pass; the unmutated run covers them all. --label names the labels outright instead, for every file
(more than once for several); without --file it also picks the files: those of
src/core/<label> and src/windows/<label>.

Examples:
  tools/mutants.py --file src/core/rules --per-file 20 --jobs 2 --seed 1 --out rules.md
  tools/mutants.py --file src/core/roll/dice_draw.cpp --per-file 10 --work /tmp/mut
  tools/mutants.py --label stats --per-file 8 --list

Not run by CI: it is a measure of the tests' strength, for developers.
"""

import argparse
import os
import queue
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

# The names that stand for things of one kind: one may be written for the other.
SWAP_PAIRS = [
    ("seat", "player"), ("i", "j"), ("die1", "die2"), ("d1", "d2"), ("row", "col"),
    ("row", "column"), ("x", "y"), ("dx", "dy"), ("width", "height"), ("w", "h"),
    ("left", "right"), ("top", "bottom"), ("first", "last"), ("lo", "hi"),
]

# Folders whose code is tested under more labels than their own.
EXTRA_LABELS = {"rules": ["odds"]}

SOURCE_EXTENSIONS = (".cpp", ".h", ".hpp", ".cc")

KEYWORDS = {
    "alignas", "alignof", "asm", "auto", "bool", "break", "case", "catch", "char",
    "char8_t", "char16_t", "char32_t", "class", "co_await", "co_return", "co_yield",
    "concept", "const", "consteval", "constexpr", "constinit", "const_cast", "continue",
    "decltype", "default", "delete", "do", "double", "dynamic_cast", "else", "enum",
    "explicit", "export", "extern", "false", "float", "for", "friend", "goto", "if",
    "inline", "int", "long", "mutable", "namespace", "new", "noexcept", "nullptr",
    "operator", "private", "protected", "public", "register", "reinterpret_cast",
    "requires", "return", "short", "signed", "sizeof", "static", "static_assert",
    "static_cast", "struct", "switch", "template", "this", "thread_local", "throw",
    "true", "try", "typedef", "typeid", "typename", "union", "unsigned", "using",
    "virtual", "void", "volatile", "wchar_t", "while",
}
CAST_TEMPLATES = {"static_cast", "dynamic_cast", "reinterpret_cast", "const_cast", "template"}

OPERATORS = sorted([
    "<<=", ">>=", "<=>", "->*", "...", "::", "->", "++", "--", "<<", ">>", "<=", ">=",
    "==", "!=", "&&", "||", "+=", "-=", "*=", "/=", "%=", "&=", "|=", "^=", ".*", "##",
], key=len, reverse=True)
ASSIGNMENTS = {"=", "+=", "-=", "*=", "/=", "%=", "&=", "|=", "^=", "<<=", ">>="}
CMP_FLIPS = {"<": "<=", "<=": "<", ">": ">=", ">=": ">", "==": "!=", "!=": "=="}
ARITH_FLIPS = {"+": "-", "-": "+", "*": "/", "/": "*", "%": "/",
               "+=": "-=", "-=": "+=", "*=": "/=", "/=": "*="}
STRING_PREFIXES = {"L", "u", "U", "u8"}
RAW_PREFIXES = {"R", "LR", "uR", "UR", "u8R"}


class Token:
    __slots__ = ("kind", "text", "start", "end", "line", "brace", "depth", "func",
                 "template", "frozen")

    def __init__(self, kind, text, start, end, line):
        self.kind, self.text, self.start, self.end, self.line = kind, text, start, end, line
        self.brace = None      # kind of the innermost brace: ns, type, code, init or None
        self.depth = 0         # parentheses and brackets open inside that brace
        self.func = None       # number of the function body the token is in
        self.template = False  # an angle bracket of a template argument list
        self.frozen = False    # inside static_assert(...): never mutated


def tokenize(text):
    """The tokens of a C++ source, without comments and preprocessor lines."""
    tokens = []
    i, n, line = 0, len(text), 1
    at_line_start = True
    while i < n:
        c = text[i]
        if c == "\n":
            line += 1
            i += 1
            at_line_start = True
            continue
        if c in " \t\r\f\v":
            i += 1
            continue
        if c == "#" and at_line_start:
            while i < n and text[i] != "\n":
                if text[i] == "\\" and i + 1 < n and text[i + 1] == "\n":
                    line += 1
                    i += 1
                i += 1
            continue
        at_line_start = False
        if text.startswith("//", i):
            while i < n and text[i] != "\n":
                i += 1
            continue
        if text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            line += text.count("\n", i, j)
            i = j
            continue
        if c.isalpha() or c == "_":
            j = i
            while j < n and (text[j].isalnum() or text[j] == "_"):
                j += 1
            word = text[i:j]
            if j < n and text[j] == '"' and word in RAW_PREFIXES:
                k = text.find("(", j)
                delim = ")" + text[j + 1:k] + '"'
                e = text.find(delim, k)
                e = n if e < 0 else e + len(delim)
                tokens.append(Token("str", text[i:e], i, e, line))
                line += text.count("\n", i, e)
                i = e
                continue
            if j < n and text[j] in "\"'" and word in STRING_PREFIXES:
                e = _quoted_end(text, j)
                tokens.append(Token("str", text[i:e], i, e, line))
                i = e
                continue
            tokens.append(Token("id", word, i, j, line))
            i = j
            continue
        if c.isdigit() or (c == "." and i + 1 < n and text[i + 1].isdigit()):
            j = i + 1
            hexa = text.startswith(("0x", "0X"), i)
            while j < n:
                d = text[j]
                if d.isalnum() or d in "_.":
                    j += 1
                elif d == "'" and j + 1 < n and text[j + 1].isalnum():
                    j += 1
                elif d in "+-" and text[j - 1] in ("pP" if hexa else "eE"):
                    j += 1
                else:
                    break
            tokens.append(Token("num", text[i:j], i, j, line))
            i = j
            continue
        if c in "\"'":
            e = _quoted_end(text, i)
            tokens.append(Token("str", text[i:e], i, e, line))
            i = e
            continue
        for op in OPERATORS:
            if text.startswith(op, i):
                break
        else:
            op = c
        tokens.append(Token("op", op, i, i + len(op), line))
        i += len(op)
    return tokens


def _quoted_end(text, i):
    quote, j, n = text[i], i + 1, len(text)
    while j < n and text[j] != quote and text[j] != "\n":
        j += 2 if text[j] == "\\" else 1
    return min(j + 1, n)


def analyse(tokens):
    """Marks each token with its brace kind, depth, function and template role."""
    stack = []        # (kind, paren depth outside the brace)
    depth = 0
    func_count = 0
    func = None
    head_start = 0    # first token of the current statement head
    for k, t in enumerate(tokens):
        if t.text == "{" and t.kind == "op":
            kind = _brace_kind(tokens, head_start, k, stack)
            if kind == "code" and not any(s[0] in ("code", "init") for s in stack):
                func_count += 1
                func = func_count
            t.brace, t.depth, t.func = (stack[-1][0] if stack else None), depth, func
            stack.append((kind, depth, func))
            depth = 0
            head_start = k + 1
            continue
        if t.text == "}" and t.kind == "op":
            if stack:
                _, depth, _ = stack.pop()
            func = None
            for s in reversed(stack):
                if s[0] == "code":
                    func = s[2]
                    break
            t.brace, t.depth, t.func = (stack[-1][0] if stack else None), depth, func
            head_start = k + 1
            continue
        t.brace = stack[-1][0] if stack else None
        t.func = func if t.brace in ("code", "init") else None
        if t.kind == "op" and t.text in "([":
            t.depth = depth
            depth += 1
            continue
        if t.kind == "op" and t.text in ")]":
            depth = max(0, depth - 1)
        t.depth = depth
        if t.kind == "op" and t.text == ";" and depth == 0:
            head_start = k + 1
    _mark_templates(tokens)
    _mark_frozen(tokens)


def _brace_kind(tokens, head_start, k, stack):
    outer = stack[-1][0] if stack else None
    if outer == "init":
        return "init"
    head = [t.text for t in tokens[head_start:k]]
    prev = tokens[k - 1] if k > 0 else None
    if "namespace" in head or (head[:1] == ["extern"] and len(head) == 2):
        return "ns"
    if any(w in head for w in ("class", "struct", "union", "enum")) and "(" not in head \
            and "=" not in head and outer != "code":
        return "type"
    if prev is None:
        return "code"
    p = prev.text
    if p in (")", "]", ";", "{", "}", ":", "else", "do", "try", "const", "noexcept",
             "override", "final", "mutable"):
        return "code"
    if outer == "code" and p in (")",):
        return "code"
    return "init"


def _mark_templates(tokens):
    n = len(tokens)
    for k, t in enumerate(tokens):
        if t.kind != "op" or t.text != "<" or k == 0:
            continue
        prev = tokens[k - 1]
        if prev.kind != "id":
            continue
        qualified = k >= 2 and tokens[k - 2].text == "::"
        if not (qualified or prev.text[:1].isupper() or prev.text in CAST_TEMPLATES):
            continue
        level, depth, j = 1, 0, k + 1
        while j < n and j < k + 200:
            u = tokens[j]
            if u.kind == "op":
                if u.text in ("(", "["):
                    depth += 1
                elif u.text in (")", "]"):
                    depth -= 1
                    if depth < 0:
                        break
                elif u.text in (";", "{", "}", "&&", "||", "?") and depth == 0:
                    break
                elif u.text == "<" and depth == 0:
                    level += 1
                elif u.text == ">" and depth == 0:
                    level -= 1
                elif u.text == ">>" and depth == 0:
                    level -= 2
                if level <= 0:
                    t.template = True
                    u.template = True
                    break
            j += 1


def _mark_frozen(tokens):
    k, n = 0, len(tokens)
    while k < n:
        if tokens[k].text == "static_assert":
            level, j = 0, k + 1
            while j < n:
                tokens[j].frozen = True
                if tokens[j].text == "(":
                    level += 1
                elif tokens[j].text == ")":
                    level -= 1
                    if level <= 0:
                        break
                j += 1
            k = j
        k += 1


def _match(tokens, k, open_text, close_text):
    """The index of the bracket closing the one at k, or None."""
    level = 0
    for j in range(k, len(tokens)):
        if tokens[j].kind != "op":
            continue
        if tokens[j].text == open_text:
            level += 1
        elif tokens[j].text == close_text:
            level -= 1
            if level == 0:
                return j
    return None


def _int_literal(text):
    """(value, base, digits prefix, suffix) of an integer literal, or None."""
    m = re.fullmatch(r"(0[xX])([0-9a-fA-F']+)([uUlLzZ]*)", text) \
        or re.fullmatch(r"(0[bB])([01']+)([uUlLzZ]*)", text) \
        or re.fullmatch(r"()([0-9][0-9']*)([uUlLzZ]*)", text)
    if not m:
        return None
    prefix, digits, suffix = m.groups()
    digits = digits.replace("'", "")
    if prefix in ("0x", "0X"):
        return int(digits, 16), 16, prefix, suffix
    if prefix:
        return int(digits, 2), 2, prefix, suffix
    if len(digits) > 1 and digits.startswith("0"):
        return int(digits, 8), 8, "0", suffix
    return int(digits), 10, "", suffix


def _format_int(value, base, prefix, suffix):
    if base == 16:
        return prefix + format(value, "X") + suffix
    if base == 2:
        return prefix + format(value, "b") + suffix
    if base == 8:
        return "0" + format(value, "o") + suffix
    return str(value) + suffix


def _looks_like_declaration(toks):
    """Whether a statement's head (up to its first '=' or '(') declares a name."""
    for a, b in zip(toks, toks[1:]):
        if b.kind != "id" or b.text in KEYWORDS - {"this"}:
            continue
        if a.kind == "id" or (a.text in (">", "&", "*", "&&", ">>") and a is not toks[0]):
            return True
    return bool(toks) and toks[0].kind == "id" and toks[0].text in (
        "auto", "const", "constexpr", "static", "int", "bool", "double", "long", "unsigned",
        "char", "float", "short", "signed", "void", "thread_local")


STATEMENT_KEYWORDS = {
    "return", "break", "continue", "goto", "case", "default", "if", "for", "while", "do",
    "else", "switch", "throw", "using", "typedef", "static_assert", "co_return",
    "co_yield", "co_await", "delete", "new", "template", "typename", "namespace", "struct",
    "class", "enum", "union", "friend", "public", "private", "protected", "operator",
    "sizeof", "try", "catch", "asm",
}


def _statement_starts(tokens):
    """Indices of tokens that begin a statement in a function body."""
    header_ends = set()
    for k, t in enumerate(tokens):
        if t.kind == "id" and t.text in ("if", "while", "for") and k + 1 < len(tokens):
            j = k + 1
            if tokens[j].text == "constexpr" and j + 1 < len(tokens):
                j += 1
            if tokens[j].text == "(":
                e = _match(tokens, j, "(", ")")
                if e is not None:
                    header_ends.add(e)
    starts = []
    for k in range(1, len(tokens)):
        t, p = tokens[k], tokens[k - 1]
        if t.brace != "code" or t.depth != 0:
            continue
        ok = p.text in (";", "{", "}", "else") or k - 1 in header_ends
        if p.text == ":" and not ok:
            j = k - 2
            while j >= 0 and tokens[j].text not in (";", "{", "}"):
                j -= 1
            ok = tokens[j + 1].text in ("case", "default", "public", "private", "protected")
        if ok:
            starts.append(k)
    return starts


def _declares(text, tokens, k):
    """Whether the name at k is being declared (int x, const T& x, T* x)."""
    p = tokens[k - 1] if k else None
    if p is None:
        return False
    if p.kind == "id" and p.text not in ("return", "case", "throw", "co_return", "else"):
        return True
    if p.text in ("&", "*", "&&") and k >= 2 and p.start == tokens[k - 2].end \
            and (tokens[k - 2].kind == "id" or tokens[k - 2].text == ">"):
        return True
    return p.text == ">" and p.template


def find_mutants(path, text):
    """Every mutant of one file, as dicts, sorted by position and kind."""
    tokens = tokenize(text)
    analyse(tokens)
    found = []

    def add(op, edits, token):
        found.append({"file": path, "op": op, "line": token.line,
                      "edits": sorted(edits), "pos": edits[0][0]})

    n = len(tokens)
    for k, t in enumerate(tokens):
        if t.frozen or t.kind == "str":
            continue
        prev = tokens[k - 1] if k else None
        nxt = tokens[k + 1] if k + 1 < n else None
        in_code = t.brace in ("code", "init") or t.depth > 0
        if t.kind == "op" and t.text in CMP_FLIPS and not t.template \
                and not (prev and prev.text == "operator") and in_code:
            add("cmp", [(t.start, t.end, CMP_FLIPS[t.text])], t)
        elif t.kind == "op" and t.text in ("&&", "||") and in_code \
                and not (prev and prev.text == "operator"):
            if t.text == "||" or (text[t.start - 1].isspace() and text[t.end:t.end + 1].isspace()):
                add("logic", [(t.start, t.end, "||" if t.text == "&&" else "&&")], t)
        elif t.kind == "num":
            if prev and prev.text in ("operator", "#"):
                continue
            if in_code:
                kind_int, kind_float = "int", "float"
            elif t.depth == 0 and _initialises_constant(tokens, k):
                kind_int = kind_float = "const"
            else:
                continue
            lit = _int_literal(t.text)
            if lit is not None:
                value, base, prefix, suffix = lit
                add(kind_int, [(t.start, t.end, _format_int(value + 1, base, prefix, suffix))], t)
                if value > 0:
                    add(kind_int, [(t.start, t.end, _format_int(value - 1, base, prefix, suffix))], t)
                continue
            for other in _float_variants(t.text):
                add(kind_float, [(t.start, t.end, other)], t)
        elif t.kind == "op" and t.text in ARITH_FLIPS and in_code and not t.template \
                and _binary(text, tokens, k):
            add("arith", [(t.start, t.end, ARITH_FLIPS[t.text])], t)
        elif t.kind == "id" and t.text == "return" and nxt and nxt.text in ("true", "false") \
                and k + 2 < n and tokens[k + 2].text == ";":
            add("return", [(nxt.start, nxt.end, "false" if nxt.text == "true" else "true")], t)
        elif t.kind == "id" and t.text in ("if", "while") and t.brace == "code":
            head = _condition(tokens, k)
            if head is None or head[1] == head[0] + 1:
                continue
            j, e = head
            inner = tokens[j + 1:e]
            if any(u.text == ";" for u in inner) or any(u.frozen for u in inner):
                continue
            head = []
            for u in inner:
                if u.text in ("=", "("):
                    break
                head.append(u)
            if _looks_like_declaration(head):
                continue
            add("negate", [(tokens[j].end, tokens[j].end, "!("), (tokens[e].start, tokens[e].start, ")")], t)
    by_func = {}
    for t in tokens:
        if t.kind == "id" and t.func is not None:
            by_func.setdefault(t.func, set()).add(t.text)
    for k, t in enumerate(tokens):
        if t.kind != "id" or t.func is None or t.frozen or _declares(text, tokens, k):
            continue
        names = by_func[t.func]
        for a, b in SWAP_PAIRS:
            for x, y in ((a, b), (b, a)):
                if t.text == x and y in names:
                    add("swap", [(t.start, t.end, y)], t)
    starts = _statement_starts(tokens)
    in_runs = _statements_in_runs(tokens, starts)
    for k in starts:
        t = tokens[k]
        if not (t.kind == "id" and t.text not in STATEMENT_KEYWORDS and t.text not in KEYWORDS
                or t.text in ("++", "--")) or t.frozen:
            continue
        level, j, ok = 0, k, False
        while j < n:
            u = tokens[j]
            if u.kind == "op":
                if u.text in ("(", "[", "{"):
                    if u.text == "{" and level == 0:
                        break
                    level += 1
                elif u.text in (")", "]", "}"):
                    level -= 1
                    if level < 0:
                        break
                elif u.text == ";" and level == 0:
                    ok = True
                    break
            j += 1
        if not ok or j == k:
            continue
        body = tokens[k:j]
        head = []
        for u in body:
            if u.text in ASSIGNMENTS or u.text == "(":
                break
            head.append(u)
        if _looks_like_declaration(head):
            continue
        top = []
        level = 0
        for u in body:
            if u.text in ("(", "[", "{"):
                level += 1
            elif u.text in (")", "]", "}"):
                level -= 1
            elif level == 0:
                top.append(u.text)
        assigns = any(x in ASSIGNMENTS or x in ("++", "--") for x in top)
        calls = body[-1].text == ")"
        if assigns or calls:
            add("run" if k in in_runs else "delete", [(t.start, tokens[j - 1].end, "")], t)
    for op, edits, token in _calls_swapped(text, tokens) + _branches_swapped(text, tokens) \
            + _cases_swapped(text, tokens) + _table_entries(text, tokens):
        add(op, edits, token)
    found.sort(key=lambda m: (m["pos"], m["op"], repr(m["edits"])))
    unique, seen = [], set()
    for m in found:
        key = tuple(m["edits"])
        if key not in seen:
            seen.add(key)
            unique.append(m)
    return unique


def _initialises_constant(tokens, k):
    """Whether the literal at k stands in the initialiser of a name declared at namespace or
    class scope (constexpr int kRows = 12;, static constexpr double kRate = 0.5;, an
    enumerator's value), outside any brace of code."""
    if tokens[k].brace not in (None, "ns", "type"):
        return False
    j = k - 1
    while j >= 0 and tokens[j].text not in (";", "{", "}"):
        if tokens[j].text == "=" and tokens[j].kind == "op":
            return True
        if tokens[j].text == "," and tokens[j].brace == "type" and tokens[j].depth == 0:
            return False  # the previous enumerator's
        j -= 1
    return False


FLOAT_RE = re.compile(r"((?:[0-9][0-9']*)?\.?[0-9']*(?:[eE][+-]?[0-9]+)?)([fFlL]?)")


def _float_variants(text):
    """A floating literal moved by one and halved (0.0 becomes 1.0), as literals."""
    if text.startswith(("0x", "0X")) or not any(c in text for c in ".eE"):
        return []
    m = FLOAT_RE.fullmatch(text)
    if not m:
        return []
    try:
        value = float(m.group(1).replace("'", ""))
    except ValueError:
        return []
    out = []
    for v in ((value + 1.0, value / 2.0) if value != 0 else (1.0,)):
        lit = repr(v)
        if not any(c in lit for c in ".e") or "inf" in lit or "nan" in lit:
            continue
        if lit != text:
            out.append(lit + m.group(2))
    return out


def _binary(text, tokens, k):
    """Whether the operator at k is a binary one written as such: spaces on both sides, an
    operand before it (a name, a literal, a closing bracket) and none of them a string."""
    t = tokens[k]
    if k == 0 or k + 1 >= len(tokens):
        return False
    prev, nxt = tokens[k - 1], tokens[k + 1]
    if prev.text == "operator" or nxt.kind == "str" or prev.kind == "str":
        return False
    if not (text[t.start - 1:t.start].isspace() and text[t.end:t.end + 1].isspace()):
        return False
    if prev.kind == "num" or prev.text in (")", "]"):
        return True
    return prev.kind == "id" and (prev.text not in KEYWORDS or prev.text == "this")


CALL_EXCLUDED = KEYWORDS | {"static_assert", "decltype", "alignof", "sizeof", "noexcept"}


def _split_top(tokens, a, b):
    """The comma-separated parts of tokens[a:b] at their outer level, as (first, last)
    index pairs (empty parts left out)."""
    parts, level, first = [], 0, a
    for j in range(a, b):
        u = tokens[j]
        if u.kind != "op":
            continue
        if u.text in ("(", "[", "{") or (u.text == "<" and u.template):
            level += 1
        elif u.text in (")", "]", "}") or (u.text == ">" and u.template):
            level -= 1
        elif u.text == ">>" and u.template:
            level -= 2
        elif u.text == "," and level == 0:
            if j > first:
                parts.append((first, j - 1))
            first = j + 1
    if b > first:
        parts.append((first, b - 1))
    return parts


def _span_text(text, tokens, part):
    return text[tokens[part[0]].start:tokens[part[1]].end]


def _calls_swapped(text, tokens):
    """Two neighbouring arguments of a call in a function body written the other way round
    (Pay(seat, amount) as Pay(amount, seat))."""
    out = []
    for k in range(1, len(tokens) - 1):
        t = tokens[k]
        if t.kind != "id" or t.func is None or t.frozen or t.text in CALL_EXCLUDED:
            continue
        if tokens[k + 1].text != "(" or tokens[k - 1].text in ("operator", "~"):
            continue
        e = _match(tokens, k + 1, "(", ")")
        if e is None:
            continue
        parts = _split_top(tokens, k + 2, e)
        for p, q in zip(parts, parts[1:]):
            a, b = _span_text(text, tokens, p), _span_text(text, tokens, q)
            if a == b or "{" in a or "{" in b:
                continue
            out.append(("args", [(tokens[p[0]].start, tokens[p[1]].end, b),
                                 (tokens[q[0]].start, tokens[q[1]].end, a)], tokens[p[0]]))
    return out


def _condition(tokens, k):
    """The indices of the parentheses around the condition of the if or while at k (not an
    if constexpr), or None."""
    j = k + 1
    if j >= len(tokens) or tokens[j].text != "(":
        return None
    e = _match(tokens, j, "(", ")")
    return None if e is None else (j, e)


def _simple_statement(tokens, k):
    """The index of the ';' ending the plain statement (no block, no control word) that
    begins at k, or None."""
    if tokens[k].text in ("if", "for", "while", "do", "switch", "try", "{", "else", "case",
                          "default"):
        return None
    level = 0
    for j in range(k, len(tokens)):
        u = tokens[j]
        if u.kind != "op":
            continue
        if u.text == "{":
            return None
        if u.text in ("(", "["):
            level += 1
        elif u.text in (")", "]"):
            level -= 1
            if level < 0:
                return None
        elif u.text == ";" and level == 0:
            return j
    return None


def _branch_end(tokens, k):
    """The last index of the branch (a block or a plain statement) that begins at k."""
    if k >= len(tokens):
        return None
    if tokens[k].text == "{":
        return _match(tokens, k, "{", "}")
    return _simple_statement(tokens, k)


def _branches_swapped(text, tokens):
    """The two branches of an if with an else (not an else if) swapped."""
    out = []
    n = len(tokens)
    for k, t in enumerate(tokens):
        if t.kind != "id" or t.text != "if" or t.brace != "code" or t.frozen:
            continue
        head = _condition(tokens, k)
        if head is None:
            continue
        e = head[1]
        a_end = _branch_end(tokens, e + 1)
        if a_end is None or a_end + 2 >= n or tokens[a_end + 1].text != "else":
            continue
        if tokens[a_end + 2].text == "if":
            continue
        b_end = _branch_end(tokens, a_end + 2)
        if b_end is None:
            continue
        a = (tokens[e + 1].start, tokens[a_end].end)
        b = (tokens[a_end + 2].start, tokens[b_end].end)
        ta, tb = text[a[0]:a[1]], text[b[0]:b[1]]
        if ta == tb:
            continue
        out.append(("branch", [(a[0], a[1], tb), (b[0], b[1], ta)], t))
    return out


def _cases_swapped(text, tokens):
    """Two neighbouring case labels of a switch that lead to different statements swapped
    (case 4: A; case 5: B; as case 5: A; case 4: B;)."""
    out = []
    n = len(tokens)
    for k, t in enumerate(tokens):
        if t.kind != "id" or t.text != "switch" or t.frozen or k + 1 >= n \
                or tokens[k + 1].text != "(":
            continue
        e = _match(tokens, k + 1, "(", ")")
        if e is None or e + 1 >= n or tokens[e + 1].text != "{":
            continue
        close = _match(tokens, e + 1, "{", "}")
        if close is None:
            continue
        labels = []  # (first index, index of its ':')
        level, j = 0, e + 2
        while j < close:
            u = tokens[j]
            if u.kind == "op" and u.text in ("{", "(", "["):
                level += 1
            elif u.kind == "op" and u.text in ("}", ")", "]"):
                level -= 1
            elif level == 0 and u.kind == "id" and u.text in ("case", "default"):
                c = j + 1
                while c < close and not (tokens[c].text == ":" and tokens[c].kind == "op"):
                    c += 1
                labels.append((j, c))
                j = c
            elif level == 0 and u.kind == "id" and u.text == "switch":
                # A switch inside a case without braces: its labels are its own.
                inner = _match(tokens, j + 1, "(", ")")
                if inner is not None and inner + 1 < close and tokens[inner + 1].text == "{":
                    j = _match(tokens, inner + 1, "{", "}") or j
            j += 1
        for (a0, a1), (b0, b1) in zip(labels, labels[1:]):
            if b0 == a1 + 1:
                continue  # one group of labels: the same statements either way
            ta = text[tokens[a0].start:tokens[a1 - 1].end]
            tb = text[tokens[b0].start:tokens[b1 - 1].end]
            if ta == tb:
                continue
            out.append(("case", [(tokens[a0].start, tokens[a1 - 1].end, tb),
                                 (tokens[b0].start, tokens[b1 - 1].end, ta)], tokens[a0]))
    return out


def _table_entries(text, tokens):
    """One entry of a braced table of three or more written as its neighbour (the next, or
    the one before for the last): a value, a string or a whole row."""
    out = []
    for k, t in enumerate(tokens):
        if t.kind != "op" or t.text != "{" or k + 1 >= len(tokens) or t.frozen:
            continue
        if tokens[k + 1].brace != "init" or tokens[k + 1].text == "}":
            continue
        if tokens[k - 1].text in (")", "]") and t.brace != "init":
            continue  # a lambda's or a function's body
        e = _match(tokens, k, "{", "}")
        if e is None:
            continue
        parts = _split_top(tokens, k + 1, e)
        if len(parts) < 3:
            continue
        texts = [_span_text(text, tokens, p) for p in parts]
        if any(tokens[i].text in (";", "return") for p in parts for i in range(p[0], p[1] + 1)):
            continue
        for i, p in enumerate(parts):
            other = texts[i + 1] if i + 1 < len(parts) else texts[i - 1]
            if other == texts[i] or texts[i].startswith("."):
                continue
            out.append(("table", [(tokens[p[0]].start, tokens[p[1]].end, other)], tokens[p[0]]))
    return out


def _statements_in_runs(tokens, starts):
    """The starts of statements that stand in a run of three or more like statements in a
    row: the same first name and the same kind (an assignment, or a call)."""
    def shape(k):
        end = _simple_statement(tokens, k)
        if end is None or tokens[k].kind != "id" or tokens[k].text in KEYWORDS:
            return None, end
        level, assigns = 0, False
        for u in tokens[k:end]:
            if u.text in ("(", "[", "{"):
                level += 1
            elif u.text in (")", "]", "}"):
                level -= 1
            elif level == 0 and (u.text in ASSIGNMENTS or u.text in ("++", "--")):
                assigns = True
        return (tokens[k].text, assigns), end

    result = set()
    run, last_end, last_shape = [], None, None
    for k in starts:
        s, end = shape(k)
        if s is not None and s == last_shape and last_end == k - 1:
            run.append(k)
        else:
            if len(run) >= 3:
                result.update(run)
            run = [k] if s is not None else []
        last_shape, last_end = s, end
    if len(run) >= 3:
        result.update(run)
    return result


def apply_edits(text, edits):
    for s, e, r in sorted(edits, reverse=True):
        text = text[:s] + r + text[e:]
    return text


def describe(mutant, text):
    """The original lines a mutant touches and what they become."""
    s = min(e[0] for e in mutant["edits"])
    e = max(e[1] for e in mutant["edits"])
    ls = text.rfind("\n", 0, s) + 1
    le = text.find("\n", e)
    le = len(text) if le < 0 else le
    before = text[ls:le]
    after = apply_edits(before, [(a - ls, b - ls, r) for a, b, r in mutant["edits"]])
    return before, after


# ---------------------------------------------------------------------------------------
# Files, labels and targets


def repo_root():
    here = os.path.dirname(os.path.abspath(__file__))
    out = subprocess.run(["git", "-C", here, "rev-parse", "--show-toplevel"],
                         capture_output=True, text=True, check=True)
    return out.stdout.strip()


_INCLUDERS = {}


def _headers_reaching(root, headers):
    """The headers given and every header of src/ that includes one of them, directly or
    through others, as include paths (state/game_state.h)."""
    if root not in _INCLUDERS:
        includers = {}
        for kind in ("core", "windows", "platform"):
            base = os.path.join(root, "src", kind)
            for dirpath, _, names in os.walk(base):
                for name in names:
                    if not name.endswith((".h", ".hpp", ".cpp")):
                        continue
                    full = os.path.join(dirpath, name)
                    rel = os.path.relpath(full, base).replace(os.sep, "/")
                    # A source counts as its header: a test of events_log.h runs
                    # events_log.cpp, and with it what that source includes.
                    if name.endswith(".cpp"):
                        rel = rel[:-4] + ".h"
                    with open(full, encoding="utf-8", errors="replace") as f:
                        for inc in re.findall(r'#\s*include\s*"([^"]+)"', f.read()):
                            if inc != rel:
                                includers.setdefault(inc, set()).add(rel)
        _INCLUDERS[root] = includers
    includers = _INCLUDERS[root]
    seen, todo = list(headers), list(headers)
    while todo:
        for h in sorted(includers.get(todo.pop(), ())):
            if h not in seen:
                seen.append(h)
                todo.append(h)
    return seen


def labels_of(root, path, with_windows):
    """The labels whose tests look at a file, in two stages: its folder's, and those of
    every other test folder whose tests include the file's header."""
    parts = path.split("/")
    labels = []
    if len(parts) >= 3 and parts[0] == "src" and parts[1] in ("core", "windows"):
        labels = [parts[2]] + EXTRA_LABELS.get(parts[2], [])
    elif len(parts) >= 2 and parts[:2] == ["src", "platform"]:
        labels = ["platform"]
    header = os.path.splitext("/".join(parts[2:]))[0] + ".h"
    # A source may define what a header of another folder declares (game/startup.cpp,
    # state/startup.h): a header of its own name that it includes counts too.
    headers = [header]
    stem = os.path.splitext(parts[-1])[0]
    try:
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            for other in re.findall(r'#\s*include\s*"([^"]+)"', f.read()):
                if os.path.splitext(os.path.basename(other))[0] == stem and other not in headers:
                    headers.append(other)
    except OSError:
        pass
    own_headers = list(headers)
    # A header reaches the tests through the headers that include it (events_log.h brings
    # log_notices.h to every test of the events log).
    headers = _headers_reaching(root, headers)
    include = re.compile(r'#\s*include\s*"(%s)"' % "|".join(re.escape(h) for h in headers))
    for h in own_headers[1:]:
        # The folder of the header it defines judges it first.
        folder = h.split("/")[0]
        if folder not in labels and os.path.isdir(os.path.join(root, "tests", "core", folder)):
            labels.append(folder)
    own, labels = labels, list(labels)
    kinds = ("core", "windows") if with_windows else ("core",)
    # The tests' shared fixtures (tests/support) pass their includes on: a test that
    # includes state_fixture.h runs SetDefaults of state/defaults.h.
    support = os.path.join(root, "tests", "support")
    helpers = []
    if os.path.isdir(support):
        for name in sorted(os.listdir(support)):
            if name.endswith(".h"):
                with open(os.path.join(support, name), encoding="utf-8", errors="replace") as f:
                    if include.search(f.read()):
                        helpers.append(name)
    if helpers:
        include = re.compile(r'#\s*include\s*"(%s)"' % "|".join(
            [re.escape(h) for h in headers] + [re.escape(h) for h in helpers]))
    for kind in kinds:
        base = os.path.join(root, "tests", kind)
        if not os.path.isdir(base):
            continue
        for label in sorted(os.listdir(base)):
            d = os.path.join(base, label)
            if label in labels or not os.path.isdir(d):
                continue
            for name in sorted(os.listdir(d)):
                if name.endswith((".cpp", ".h")):
                    with open(os.path.join(d, name), encoding="utf-8", errors="replace") as f:
                        if include.search(f.read()):
                            labels.append(label)
                            break
    return [l for l in [own, labels[len(own):]] if l]


def source_files_under(root, folder):
    out = []
    base = os.path.join(root, folder)
    for dirpath, _, names in os.walk(base):
        for name in names:
            if name.endswith(SOURCE_EXTENSIONS):
                out.append(os.path.relpath(os.path.join(dirpath, name), root))
    return sorted(out)


def test_targets(root, labels, with_windows):
    targets = []
    for label in labels:
        if label == "platform":
            if with_windows:
                targets.append("platform_tests")
            continue
        for kind in ("core", "windows"):
            if kind == "windows" and not with_windows:
                continue
            d = os.path.join(root, "tests", kind, label)
            if os.path.isdir(d) and any(f.startswith("test_") and f.endswith(".cpp")
                                        for f in os.listdir(d)):
                targets.append("%s_%s_tests" % (kind, label))
    return targets


def tree_files(root):
    out = subprocess.run(["git", "-C", root, "ls-files", "-z", "--cached", "--others",
                          "--exclude-standard"], capture_output=True, check=True).stdout
    return sorted(set(p for p in out.decode().split("\0") if p))


def sync_tree(root, dest, files):
    """Copies the work tree's files into dest, rewriting only what differs."""
    for rel in files:
        src = os.path.join(root, rel)
        if not os.path.isfile(src):
            continue
        dst = os.path.join(dest, rel)
        with open(src, "rb") as f:
            data = f.read()
        if os.path.isfile(dst):
            with open(dst, "rb") as f:
                if f.read() == data:
                    continue
        os.makedirs(os.path.dirname(dst), exist_ok=True)
        with open(dst, "wb") as f:
            f.write(data)
        shutil.copymode(src, dst)


def write_newer(path, data):
    """Writes a source so that the build sees it changed."""
    before = os.stat(path).st_mtime_ns
    with open(path, "w", encoding="utf-8", newline="") as f:
        f.write(data)
    now = max(time.time_ns(), before + 1_000_000)
    os.utime(path, ns=(now, now))


# ---------------------------------------------------------------------------------------
# Running


class Runner:
    def __init__(self, args, root, work, labels, core_only):
        self.args, self.root, self.work = args, root, work
        self.labels, self.core_only = labels, core_only
        self.children = set()
        self.stopping = False
        self.env = dict(os.environ)
        self.env["CCACHE_BASEDIR"] = work
        self.env.setdefault("ASAN_OPTIONS", "detect_leaks=0")
        self.env["QT_QPA_PLATFORM"] = "offscreen"
        self.runtime_dir = None
        if "XDG_RUNTIME_DIR" not in self.env:
            self.runtime_dir = tempfile.mkdtemp(prefix="kv-mutants-xdg-")
            self.env["XDG_RUNTIME_DIR"] = self.runtime_dir
        self.lock = threading.Lock()
        self.done = 0

    def worker_dirs(self, w):
        base = os.path.join(self.work, "w%d" % w)
        return os.path.join(base, "src"), os.path.join(base, "build"), base

    def run(self, cmd, log, timeout=None, cwd=None):
        with open(log, "ab") as out:
            out.write(("\n$ " + " ".join(cmd) + "\n").encode())
            out.flush()
            with self.lock:
                if self.stopping:
                    return -1, False
                p = subprocess.Popen(cmd, stdout=out, stderr=subprocess.STDOUT, env=self.env,
                                     cwd=cwd, start_new_session=True)
                self.children.add(p)
            try:
                return p.wait(timeout=timeout), False
            except subprocess.TimeoutExpired:
                _end(p)
                return -1, True
            finally:
                with self.lock:
                    self.children.discard(p)

    def stop_children(self):
        with self.lock:
            self.stopping = True
            children = list(self.children)
        for p in children:
            _end(p)

    def prepare(self, w, files):
        src, build, base = self.worker_dirs(w)
        os.makedirs(src, exist_ok=True)
        sync_tree(self.root, src, files)
        log = os.path.join(base, "setup.log")
        cmd = ["cmake", "-S", src, "-B", build, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release",
               "-DKV_BENCH=OFF", "-DKV_CORE_ONLY=%s" % ("ON" if self.core_only else "OFF")]
        if shutil.which("ccache"):
            cmd += ["-DCMAKE_CXX_COMPILER_LAUNCHER=ccache", "-DCMAKE_C_COMPILER_LAUNCHER=ccache"]
        rc, _ = self.run(cmd, log)
        if rc != 0:
            return "configuring failed: see %s" % log
        rc, _ = self.run(self.build_cmd(build, self.labels), log)
        if rc != 0:
            return "building the unmutated tests failed: see %s" % log
        return None

    def build_cmd(self, build, labels):
        return ["cmake", "--build", build, "-j", "2", "--target"] + test_targets(
            self.root, labels, not self.core_only)

    def ctest_cmd(self, build, labels, timeout):
        # The suites' own TIMEOUT property outranks --timeout: the runner enforces the
        # limit itself, on the whole run.
        regex = "^(%s)$" % "|".join(re.escape(l) for l in labels)
        return ["ctest", "--test-dir", build, "-L", regex, "--timeout", str(int(timeout)),
                "--stop-on-failure", "--output-on-failure"]

    def test(self, w, labels, timeout, only=None, log_name="test.log"):
        """('passed', 'failed' or 'timeout', the failing test) for the labels' tests in
        worker w's build, or for the one CTest test `only`."""
        _, build, base = self.worker_dirs(w)
        log = os.path.join(base, log_name)
        open(log, "wb").close()
        cmd = self.ctest_cmd(build, labels, timeout)
        if only:
            cmd = cmd[:3] + ["-R", "^%s$" % re.escape(only)] + cmd[5:]
        rc, killed = self.run(cmd, log, timeout=timeout)
        with open(log, "rb") as f:
            out = f.read().decode(errors="replace")
        failing = failing_test(out)
        if killed:
            return "timeout", failing
        if rc == 0 and "No tests were found" not in out:
            return "passed", ""
        if "***Timeout" in out:
            return "timeout", failing
        return "failed", failing

    def judge(self, w, labels, timeout):
        """The outcome of the labels' tests on a mutant, a failure checked by running the
        failing test once more: 'passed', 'killed', 'flaky' or 'timeout', and the test."""
        outcome, failing = self.test(w, labels, timeout)
        if outcome != "failed":
            return outcome, failing
        suite = failing.split(" ")[0]
        if suite.endswith((".LIST_FAILED", ".NOT_BUILT")):
            # The program did not list its tests when CTest started. Listed again now (the
            # failing test is the listing): a second failure is the mutant's doing, since
            # the unmutated program lists them; otherwise the run is made again in full.
            again, _ = self.test(w, labels, timeout, only=suite, log_name="rerun.log")
            if again != "passed":
                return "killed", "%s (the program cannot list its tests)" % suite
            outcome, failing = self.test(w, labels, timeout, log_name="rerun.log")
            if outcome == "failed" and failing.split(" ")[0].endswith(
                    (".LIST_FAILED", ".NOT_BUILT")):
                return "flaky", failing + " (the listing failed, then passed)"
            if outcome != "failed":
                return outcome, failing
            suite = failing.split(" ")[0]
        again, _ = self.test(w, labels, timeout, only=suite, log_name="rerun.log")
        if again == "passed":
            return "flaky", failing + " (passed when run again)"
        return "killed", failing

    def mutate(self, w, mutant, originals, timeout):
        src, build, base = self.worker_dirs(w)
        path = os.path.join(src, mutant["file"])
        original = originals[mutant["file"]]
        write_newer(path, apply_edits(original, mutant["edits"]))
        try:
            log = os.path.join(base, "build.log")
            open(log, "wb").close()
            rc, _ = self.run(self.build_cmd(build, mutant["labels"]), log)
            if rc != 0:
                return "not compiled"
            # The folder's own tests first: they catch most mutants, and soonest.
            for labels in mutant["stages"]:
                outcome, failing = self.judge(w, labels, timeout)
                if outcome != "passed":
                    mutant["killer"] = failing
                    return {"killed": "killed", "flaky": "flaky", "timeout": "timed out"}[outcome]
            return "survived"
        finally:
            write_newer(path, original)


CTEST_FAILED = re.compile(r"Test\s+#\d+: (\S+) [^\n]*?\*\*\*")
GTEST_FAILED = re.compile(r"^\[  FAILED  \] (\S+)", re.M)


def failing_test(out):
    """The first failing CTest test of a ctest output, with its first failing case."""
    m = CTEST_FAILED.search(out)
    if not m:
        return ""
    case = GTEST_FAILED.search(out, m.start()) or GTEST_FAILED.search(out)
    return m.group(1) + (" (%s)" % case.group(1) if case else "")


def _end(p):
    """Ends a command and what it started: Ninja ends its own compilers on SIGTERM (they
    run in process groups of their own), the rest of the group goes with SIGKILL."""
    for sig, wait in ((signal.SIGTERM, 5), (signal.SIGKILL, None)):
        try:
            os.killpg(p.pid, sig)
        except OSError:
            return
        try:
            p.wait(timeout=wait)
            return
        except subprocess.TimeoutExpired:
            pass
    p.wait()


def pick(mutants_by_file, per_file, seed):
    chosen = []
    # Headers last: a mutant in one rebuilds every file that includes it.
    for path in sorted(mutants_by_file, key=lambda f: (f.endswith((".h", ".hpp")), f)):
        candidates = mutants_by_file[path]
        # A plain sample of the sites: each kind comes in its share of the file's sites, so
        # the score is that of the file's mutants as a whole.
        rng = random.Random("%s:%s" % (seed, path))
        picked = rng.sample(range(len(candidates)), min(per_file, len(candidates)))
        chosen += [candidates[i] for i in sorted(picked)]
    for number, m in enumerate(chosen, 1):
        m["id"] = number
    return chosen


RESULTS = ("killed", "survived", "not compiled", "timed out", "flaky")


def summary_rows(groups, quote=True):
    rows = ["| %s | tried | killed | survived | not compiled | timed out | flaky kill "
            "| killed of compiled |",
            "|---|---:|---:|---:|---:|---:|---:|---:|"]
    for name in sorted(groups):
        ms = groups[name]
        counts = {r: sum(1 for m in ms if m.get("result") == r) for r in RESULTS}
        compiled = len(ms) - counts["not compiled"]
        caught = counts["killed"] + counts["timed out"]
        score = "%d %%" % round(100.0 * caught / compiled) if compiled else "-"
        rows.append("| %s | %d | %d | %d | %d | %d | %d | %s |" % (
            "`%s`" % name if quote else name, len(ms), counts["killed"], counts["survived"],
            counts["not compiled"], counts["timed out"], counts["flaky"], score))
    return rows


def write_report(path, args, chosen, originals, labels, elapsed, note=None):
    lines = ["# Mutation run", ""]
    lines.append("Command: `%s`" % " ".join(["tools/mutants.py"] + sys.argv[1:]))
    lines.append("")
    lines.append("Labels: %s; seed %s; up to %d mutants a file." % (
        ", ".join(labels), args.seed, args.per_file))
    if note:
        lines += ["", note]
    ran = [m for m in chosen if "result" in m]
    if elapsed and ran:
        lines.append("")
        lines.append("%d mutants in %.1f minutes with %d workers: %.2f mutants a minute." % (
            len(ran), elapsed / 60, args.jobs, len(ran) / (elapsed / 60)))
    if ran:
        folders, files, ops = {}, {}, {}
        for m in ran:
            folders.setdefault(os.path.dirname(m["file"]), []).append(m)
            files.setdefault(m["file"], []).append(m)
            ops.setdefault(m["op"], []).append(m)
        lines += ["", "## Per folder", ""] + [r.replace("%s", "folder", 1) if i == 0 else r
                                                for i, r in enumerate(summary_rows(folders))]
        lines += ["", "## Per kind", ""] + [r.replace("%s", "kind", 1) if i == 0 else r
                                              for i, r in enumerate(summary_rows(ops, False))]
        lines += ["", "## Per file", ""] + [r.replace("%s", "file", 1) if i == 0 else r
                                              for i, r in enumerate(summary_rows(files))]
        flaky = [m for m in ran if m["result"] == "flaky"]
        if flaky:
            lines += ["", "## Flaky kills", "",
                      "A test failed once with the mutant and passed when run again: the kill "
                      "is not counted, and the test may depend on something besides the code.",
                      ""]
            for m in flaky:
                lines.append("- #%d `%s:%d` (%s): %s" % (m["id"], m["file"], m["line"],
                                                        m["op"], m.get("killer", "")))
        survivors = [m for m in ran if m["result"] == "survived"]
        lines += ["", "## Survivors", ""]
        if not survivors:
            lines.append("None.")
        for m in survivors:
            before, after = describe(m, originals[m["file"]])
            lines += ["### %d. `%s:%d` (%s; labels %s)" % (
                m["id"], m["file"], m["line"], m["op"], ", ".join(m["labels"])), "",
                      "```", "- " + before.replace("\n", "\n- "),
                      "+ " + after.replace("\n", "\n+ "), "```", ""]
    lines += ["", "## Every mutant", "", "| # | where | operator | change | result | killed by |",
              "|---:|---|---|---|---|---|"]
    for m in chosen:
        before, after = describe(m, originals[m["file"]])
        change = "%s → %s" % (_short(before), _short(after))
        lines.append("| %d | `%s:%d` | %s | %s | %s | %s |" % (
            m["id"], m["file"], m["line"], m["op"], change.replace("|", "\\|"),
            m.get("result", "-"), m.get("killer", "").replace("|", "\\|")))
    text = "\n".join(lines) + "\n"
    if path:
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
    else:
        sys.stdout.write(text)


def _short(code):
    code = " ".join(code.split())
    return "`%s`" % (code if len(code) <= 90 else code[:87] + "...")


def main():
    parser = argparse.ArgumentParser(
        prog="tools/mutants.py", description=__doc__.split("\n\n")[0],
        epilog=__doc__.split("\n\n", 1)[1], formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--label", action="append", default=[], metavar="L",
                        help="a CTest label whose tests must catch the mutants (more than once "
                             "for several); without --file, the files of src/core/L and "
                             "src/windows/L are mutated")
    parser.add_argument("--file", nargs="+", default=[], metavar="F",
                        help="the files to mutate (paths from the top of the tree; a folder "
                             "stands for its sources)")
    parser.add_argument("--per-file", type=int, default=8, metavar="N",
                        help="mutants picked per file, at most (default 8)")
    parser.add_argument("--seed", default="1", metavar="S",
                        help="the seed of the pick (default 1)")
    parser.add_argument("--jobs", type=int, default=1, metavar="J",
                        help="workers, each with its own copy and build (default 1)")
    parser.add_argument("--timeout", type=float, default=None, metavar="T",
                        help="seconds one test run of a mutant may take (default: five times "
                             "the unmutated run, at least 30)")
    parser.add_argument("--work", metavar="DIR",
                        help="keep the copies and builds here, for reuse (default: a "
                             "temporary folder, removed at the end)")
    parser.add_argument("--out", metavar="REPORT",
                        help="write the Markdown report here (default: standard output)")
    parser.add_argument("--windows", action="store_true",
                        help="test core files by the windows test programs of their labels "
                             "too (by default a run of core files alone builds the core alone)")
    parser.add_argument("--ids", metavar="N,M,...",
                        help="run only the picked mutants of these numbers (those a report "
                             "names, say its survivors, with the same files and seed)")
    parser.add_argument("--list", action="store_true",
                        help="list the picked mutants and stop, building nothing")
    args = parser.parse_args()
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))

    root = repo_root()
    files = []
    for f in args.file:
        rel = os.path.relpath(os.path.abspath(f), root) if os.path.isabs(f) else f
        rel = os.path.normpath(rel)
        if os.path.isdir(os.path.join(root, rel)):
            files += source_files_under(root, rel)
        elif os.path.isfile(os.path.join(root, rel)):
            files.append(rel)
        else:
            parser.error("no such file: %s" % f)
    if not files:
        for label in args.label:
            for kind in ("core", "windows"):
                files += source_files_under(root, os.path.join("src", kind, label))
    files = sorted(set(files))
    if not files:
        parser.error("nothing to mutate: give --file, or a --label with sources")
    core_only = not args.windows and all(f.startswith("src/core/") for f in files)
    file_stages = {}
    for f in files:
        file_stages[f] = [list(dict.fromkeys(args.label))] if args.label else \
            labels_of(root, f, not core_only)
        # A folder without tests of its own (game, ports) is judged by the test folders
        # that include its headers alone.
        file_stages[f] = [s for s in ([l for l in stage if test_targets(root, [l], not core_only)]
                                      for stage in file_stages[f]) if s]
        if not test_targets(root, sum(file_stages[f], []), not core_only):
            parser.error("no test program for %s: give --label" % f)
    labels = []
    for f in files:
        labels += [l for l in sum(file_stages[f], []) if l not in labels]

    originals, by_file = {}, {}
    for f in files:
        with open(os.path.join(root, f), encoding="utf-8") as fh:
            originals[f] = fh.read()
        by_file[f] = find_mutants(f, originals[f])
    chosen = pick(by_file, args.per_file, args.seed)
    if args.ids:
        wanted = {int(x) for x in args.ids.replace(" ", "").split(",") if x}
        chosen = [m for m in chosen if m["id"] in wanted]
    for m in chosen:
        m["stages"] = file_stages[m["file"]]
        m["labels"] = sum(m["stages"], [])
    if args.list:
        write_report(args.out, args, chosen, originals, labels, None)
        return 0

    work = os.path.abspath(args.work) if args.work else tempfile.mkdtemp(prefix="kv-mutants-")
    os.makedirs(work, exist_ok=True)
    for w in range(args.jobs):
        if os.path.realpath(os.path.join(work, "w%d" % w)).startswith(os.path.realpath(root) + os.sep):
            parser.error("the work folder must lie outside the tree")
    runner = Runner(args, root, work, labels, core_only)
    started = time.time()
    try:
        tracked = tree_files(root)
        errors = [None] * args.jobs
        threads = [threading.Thread(target=lambda w=w: errors.__setitem__(
            w, runner.prepare(w, tracked)), daemon=True) for w in range(args.jobs)]
        for t in threads:
            t.start()
        for t in threads:
            t.join()
        for e in errors:
            if e:
                print("mutants: " + e, file=sys.stderr)
                return 2
        # Every worker's build runs the tests on the unmutated copy: a worker whose build
        # fails them would count every mutant it tries as killed.
        bases, times = [None] * args.jobs, [0.0] * args.jobs

        def baseline_of(w):
            t0 = time.time()
            bases[w] = runner.test(w, labels, args.timeout or 3600)
            times[w] = time.time() - t0

        threads = [threading.Thread(target=baseline_of, args=(w,), daemon=True)
                   for w in range(args.jobs)]
        for t in threads:
            t.start()
        for t in threads:
            t.join()
        baseline = max(times)
        for w, (base, failing) in enumerate(bases):
            if base != "passed":
                note = ("The tests of %s fail on the unmutated sources in worker %d (%s%s): "
                        "nothing was mutated. See %s." % (
                            ", ".join(labels), w, base, ", " + failing if failing else "",
                            os.path.join(runner.worker_dirs(w)[2], "test.log")))
                print("mutants: " + note, file=sys.stderr)
                write_report(args.out, args, chosen, originals, labels, None, note)
                return 1
        timeout = args.timeout or max(30.0, 5 * baseline)
        print("mutants: %d mutants of %d files; unmutated tests take %.0f s; limit %.0f s" % (
            len(chosen), len(files), baseline, timeout), file=sys.stderr)
        started = time.time()
        jobs = queue.Queue()
        for m in chosen:
            jobs.put(m)

        def work_on(w):
            while True:
                try:
                    m = jobs.get_nowait()
                except queue.Empty:
                    return
                result = runner.mutate(w, m, originals, timeout)
                if runner.stopping:
                    return
                m["result"] = result
                with runner.lock:
                    runner.done += 1
                    if args.out:
                        write_report(args.out, args, chosen, originals, labels,
                                     time.time() - started, "Partial: %d of %d mutants run." % (
                                         runner.done, len(chosen)))
                    print("mutants: [%d/%d] #%d %s:%d %s: %s%s" % (
                        runner.done, len(chosen), m["id"], m["file"], m["line"], m["op"],
                        m["result"], " by " + m["killer"] if m.get("killer") else ""),
                        file=sys.stderr)

        threads = [threading.Thread(target=work_on, args=(w,), daemon=True) for w in range(args.jobs)]
        for t in threads:
            t.start()
        for t in threads:
            t.join()
        note = "Unmutated tests: %.0f s; time limit of a mutant's tests: %.0f s." % (
            baseline, timeout)
        write_report(args.out, args, chosen, originals, labels, time.time() - started, note)
    finally:
        runner.stop_children()
        if runner.runtime_dir:
            shutil.rmtree(runner.runtime_dir, ignore_errors=True)
        if not args.work:
            shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
