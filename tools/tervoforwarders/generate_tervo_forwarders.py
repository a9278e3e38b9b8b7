#!/usr/bin/env python3
"""Writes the branded forwarders of the printer library.

Reads the library's C header: the PL_TERVO_*_SUFFIXES lists, the PL_TERVO_DECLARE_* macros that
pair each list with a branded prefix and a target prefix, and the prototype of every target.
Writes one C++ source with a definition per branded name that passes its arguments unchanged to
its target and returns the target's result. The header's own __typeof__ declarations make the
compiler check every generated parameter list against its target.

Usage: generate_tervo_forwarders.py <printerlibs.h> <output.cpp>
"""
import re
import sys

TYPE_WORDS = {"int", "unsigned", "char", "short", "long", "void", "bool", "wchar_t", "const"}


def fail(message):
    sys.stderr.write("generate_tervo_forwarders: " + message + "\n")
    sys.exit(1)


def split_params(params):
    params = params.strip()
    if params in ("", "void"):
        return []
    parts, depth, current = [], 0, ""
    for c in params:
        if c == "(":
            depth += 1
        elif c == ")":
            depth -= 1
        if c == "," and depth == 0:
            parts.append(current.strip())
            current = ""
        else:
            current += c
    parts.append(current.strip())
    return parts


def main():
    header_path, output_path = sys.argv[1], sys.argv[2]
    with open(header_path, encoding="utf-8") as f:
        text = f.read().replace("\\\n", " ")

    lists = {}
    for name, body in re.findall(r"#define (PL_TERVO_\w+_SUFFIXES)\(X\)(.*)", text):
        lists[name] = re.findall(r"X\((\w+)\)", body)

    pairs = {}
    for macro, target, brand in re.findall(
            r"#define (PL_TERVO_DECLARE_\w+)\(s\) PRINTERLIBS_API __typeof__\((\w+)##s\) (\w+)##s;",
            text):
        pairs[macro] = (brand, target)

    prototypes = {}
    flat = re.sub(r"/\*.*?\*/", " ", text, flags=re.S)
    flat = re.sub(r"\s+", " ", flat)
    for ret, name, params in re.findall(
            r"PRINTERLIBS_API ((?:const )?[\w ]+?[ *]+)\b((?:Pos|Page|Label)_\w+)\(([^;#]*?)\);",
            flat):
        prototypes[name] = (ret.strip(), split_params(params))

    expansions = re.findall(r"^(PL_TERVO_\w+_SUFFIXES)\((PL_TERVO_DECLARE_\w+)\)$", text, re.M)
    if not expansions:
        fail("no PL_TERVO_ lists found in " + header_path)

    out = [
        "// Generated from printerlibs.h by tools/tervoforwarders/generate_tervo_forwarders.py.",
        "// Do not edit: change the lists in printerlibs.h.",
        '#include "printerlibs/printerlibs.h"',
        "",
    ]
    count = 0
    for list_name, macro in expansions:
        if list_name not in lists or macro not in pairs:
            fail("unknown list or pairing: %s(%s)" % (list_name, macro))
        brand, target_prefix = pairs[macro]
        for suffix in lists[list_name]:
            target = target_prefix + suffix
            if target not in prototypes:
                fail("no prototype for " + target)
            ret, params = prototypes[target]
            names = []
            for p in params:
                words = re.findall(r"\w+", p)
                if not words or words[-1] in TYPE_WORDS:
                    fail("unnamed parameter in " + target)
                names.append(words[-1])
            call = "%s(%s)" % (target, ", ".join(names))
            body = ("return " + call) if ret != "void" else call
            signature = ", ".join(params) if params else "void"
            spacer = "" if ret.endswith("*") else " "
            out.append("%s%s%s%s(%s)" % (ret, spacer, brand, suffix, signature))
            out.append("{")
            out.append("    %s;" % body)
            out.append("}")
            out.append("")
            count += 1

    with open(output_path, "w", encoding="utf-8") as f:
        f.write("\n".join(out))
    print("generate_tervo_forwarders: %d forwarders" % count)


if __name__ == "__main__":
    main()
