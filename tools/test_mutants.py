#!/usr/bin/env python3
"""Checks of the mutation runner's kinds of mutant on small sources: python3 tools/test_mutants.py
(a second or so; not part of CTest)."""

import importlib.util
import os
import unittest

_spec = importlib.util.spec_from_file_location(
    "mutants", os.path.join(os.path.dirname(os.path.abspath(__file__)), "mutants.py"))
mutants = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(mutants)


def planted(source, op):
    """The sources that the mutants of one kind make of `source`."""
    return [mutants.apply_edits(source, m["edits"]) for m in mutants.find_mutants("f.cpp", source)
            if m["op"] == op]


class Kinds(unittest.TestCase):
    def test_arithmetic_binary_only(self):
        src = "int f(int a, int b) { int c = -a; return a + b * 2 - c; }\n"
        self.assertEqual(planted(src, "arith"), [
            "int f(int a, int b) { int c = -a; return a - b * 2 - c; }\n",
            "int f(int a, int b) { int c = -a; return a + b / 2 - c; }\n",
            "int f(int a, int b) { int c = -a; return a + b * 2 + c; }\n",
        ])

    def test_compound_assignment(self):
        self.assertEqual(planted("void f(int& a) { a += 3; }\n", "arith"),
                         ["void f(int& a) { a -= 3; }\n"])

    def test_no_arithmetic_on_pointers_declared_or_strings(self):
        src = 'void f(const char* p) { std::string s = std::string(p) + "x"; Foo* q = 0; }\n'
        self.assertEqual(planted(src, "arith"), [])

    def test_floating_literals(self):
        self.assertCountEqual(planted("double f() { return 0.5 * 2.0f; }\n", "float"), [
            "double f() { return 1.5 * 2.0f; }\n",
            "double f() { return 0.25 * 2.0f; }\n",
            "double f() { return 0.5 * 3.0f; }\n",
            "double f() { return 0.5 * 1.0f; }\n",
        ])
        self.assertEqual(planted("double g() { return 0.0; }\n", "float"),
                         ["double g() { return 1.0; }\n"])

    def test_return_both_ways(self):
        self.assertEqual(planted("bool f() { return false; }\n", "return"),
                         ["bool f() { return true; }\n"])
        self.assertEqual(planted("bool f() { return true; }\n", "return"),
                         ["bool f() { return false; }\n"])

    def test_named_constants_at_namespace_and_class_scope(self):
        src = ("namespace a {\nconstexpr int kRows = 12;\n"
               "struct S { static constexpr double kRate = 0.5; int n[4]; };\n}\n")
        got = planted(src, "const")
        self.assertIn(src.replace("kRows = 12", "kRows = 13"), got)
        self.assertIn(src.replace("kRows = 12", "kRows = 11"), got)
        self.assertIn(src.replace("kRate = 0.5", "kRate = 1.5"), got)
        self.assertEqual(len(got), 4)  # not the array's size

    def test_enumerators(self):
        src = "enum class E { A = 1, B = 4 };\n"
        self.assertIn("enum class E { A = 1, B = 5 };\n", planted(src, "const"))

    def test_arguments_swapped(self):
        src = "void f() { Pay(seat, amount, 3); Pay(x, x); }\n"
        self.assertEqual(planted(src, "args"), [
            "void f() { Pay(amount, seat, 3); Pay(x, x); }\n",
            "void f() { Pay(seat, 3, amount); Pay(x, x); }\n",
        ])

    def test_no_swapped_parameters_of_a_definition(self):
        self.assertEqual(planted("void f(int a, int b) { }\n", "args"), [])

    def test_branches_swapped(self):
        src = "void f() { if (x) { a(); } else { b(); } }\n"
        self.assertEqual(planted(src, "branch"),
                         ["void f() { if (x) { b(); } else { a(); } }\n"])
        src = "void f() { if (x) a(); else b(); }\n"
        self.assertEqual(planted(src, "branch"), ["void f() { if (x) b(); else a(); }\n"])

    def test_no_branch_swap_in_an_else_if_chain_head(self):
        src = "void f() { if (x) a(); else if (y) b(); }\n"
        self.assertEqual(planted(src, "branch"), [])

    def test_cases_swapped_between_groups_only(self):
        src = ("int f(int k) { switch (k) { case 1: case 2: return 5; case 3: return 7;"
               " default: return 0; } }\n")
        self.assertEqual(planted(src, "case"), [
            src.replace("case 2: return 5; case 3:", "case 3: return 5; case 2:"),
            src.replace("case 3: return 7; default:", "default: return 7; case 3:"),
        ])

    def test_nested_switch_labels_stay_with_their_switch(self):
        src = ("void f(int a, int b) { switch (a) { case 1: switch (b) { case 7: g(); break;"
               " case 8: h(); break; } break; case 2: g(); break; } }\n")
        got = planted(src, "case")
        self.assertIn(src.replace("case 1:", "case @").replace("case 2:", "case 1:")
                      .replace("case @", "case 2:"), got)
        self.assertIn(src.replace("case 7:", "case @").replace("case 8:", "case 7:")
                      .replace("case @", "case 8:"), got)
        self.assertEqual(len(got), 2)

    def test_one_of_a_run_of_like_statements(self):
        src = "void f() { out.a = g.a; out.b = g.b; out.c = g.c; x = 1; }\n"
        got = planted(src, "run")
        self.assertEqual(got, [
            "void f() { ; out.b = g.b; out.c = g.c; x = 1; }\n",
            "void f() { out.a = g.a; ; out.c = g.c; x = 1; }\n",
            "void f() { out.a = g.a; out.b = g.b; ; x = 1; }\n",
        ])
        self.assertEqual(planted(src, "delete"),
                         ["void f() { out.a = g.a; out.b = g.b; out.c = g.c; ; }\n"])

    def test_table_entry_as_its_neighbour(self):
        src = 'const char* const kNames[] = {"one", "two", "three"};\n'
        self.assertEqual(planted(src, "table"), [
            'const char* const kNames[] = {"two", "two", "three"};\n',
            'const char* const kNames[] = {"one", "three", "three"};\n',
            'const char* const kNames[] = {"one", "two", "two"};\n',
        ])

    def test_table_rows(self):
        src = "const Row kRows[] = {{1, 2}, {3, 4}, {5, 6}};\n"
        self.assertIn("const Row kRows[] = {{3, 4}, {3, 4}, {5, 6}};\n", planted(src, "table"))

    def test_no_table_of_a_function_body(self):
        src = "void f() { a(); b(); c(); }\n"
        self.assertEqual(planted(src, "table"), [])

    def test_plain_sample_is_reproducible_and_weighted_by_sites(self):
        ms = {"f.cpp": [{"op": "int" if i < 90 else "logic", "file": "f.cpp"}
                        for i in range(100)]}
        one = [id(m) for m in mutants.pick(ms, 50, "1")]
        two = [id(m) for m in mutants.pick(ms, 50, "1")]
        self.assertEqual(one, two)
        picked = mutants.pick(ms, 50, "1")
        logic = sum(1 for m in picked if m["op"] == "logic")
        self.assertLess(logic, 12)  # about 5 of 50, not the rotation's 10


class Failures(unittest.TestCase):
    def test_failing_test_names_the_suite_and_case(self):
        out = ("      Start  3: roll.RollFastPathsTest\n"
               "[ RUN      ] RollFastPathsTest.Shortcuts\n"
               "x.cpp:10: Failure\n[  FAILED  ] RollFastPathsTest.Shortcuts (10 ms)\n"
               " 3/20 Test  #3: roll.RollFastPathsTest .......***Failed    1.23 sec\n")
        self.assertEqual(mutants.failing_test(out),
                         "roll.RollFastPathsTest (RollFastPathsTest.Shortcuts)")

    def test_listing_failure(self):
        out = "1/1 Test #1: logs.LIST_FAILED ...Subprocess aborted***Exception: 0.1 sec\n"
        self.assertEqual(mutants.failing_test(out), "logs.LIST_FAILED")


if __name__ == "__main__":
    unittest.main()
