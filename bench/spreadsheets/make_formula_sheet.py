#!/usr/bin/env python3
# Writes one sheet of <rows> x 10 cells twice with Gnumeric's ssconvert, which stores the results
# of formulas: <out>-formulas.xls, whose last five columns are formulas (a number, a text joining
# two cells, a boolean, a fraction, the row number), and <out>-values.xls with the same cells as
# plain values.  Usage: make_formula_sheet.py <out> <rows>
import subprocess
import sys
from xml.sax.saxutils import escape

out, rows = sys.argv[1], int(sys.argv[2])


def values(i):
    return ["item %d" % i, float(i), i * 0.25, "\u4e2d\u6587 %d" % (i % 100), "lot-%06d" % i]


def formulas(r):
    n = r + 1
    return ["=B%d*2" % n, '=A%d&"-"&E%d' % (n, n), "=C%d>100" % n, "=B%d/7" % n, "=ROW()"]


def results(i):
    return [i * 2.0, "item %d-lot-%06d" % (i, i), i * 0.25 > 100, i / 7.0, float(i + 1)]


def cell(r, c, value):
    if isinstance(value, bool):
        return '<gnm:Cell Row="%d" Col="%d" ValueType="20">%s</gnm:Cell>' % (r, c, "TRUE" if value else "FALSE")
    if isinstance(value, float):
        return '<gnm:Cell Row="%d" Col="%d" ValueType="40">%r</gnm:Cell>' % (r, c, value)
    kind = "" if value.startswith("=") else ' ValueType="60"'
    return '<gnm:Cell Row="%d" Col="%d"%s>%s</gnm:Cell>' % (r, c, kind, escape(value))


for name, tail in (("formulas", formulas), ("values", lambda r: results(r))):
    source = "%s-%s.gnumeric" % (out, name)
    with open(source, "w", encoding="utf-8") as f:
        f.write('<?xml version="1.0" encoding="UTF-8"?>\n<gnm:Workbook xmlns:gnm="http://www.gnumeric.org/v10.dtd">'
                "<gnm:SheetNameIndex><gnm:SheetName>Sheet1</gnm:SheetName></gnm:SheetNameIndex><gnm:Sheets>"
                "<gnm:Sheet><gnm:Name>Sheet1</gnm:Name><gnm:Cells>")
        for r in range(rows):
            f.write("".join(cell(r, c, v) for c, v in enumerate(values(r) + tail(r))))
        f.write("</gnm:Cells></gnm:Sheet></gnm:Sheets></gnm:Workbook>\n")
    subprocess.run(["ssconvert", "--recalc", source, "%s-%s.xls" % (out, name)], check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
