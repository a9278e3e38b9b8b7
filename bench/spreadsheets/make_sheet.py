#!/usr/bin/env python3
# Writes one sheet of <rows> x 10 cells as <out>.xls (xlwt) and <out>.csv (UTF-8 with a
# byte-order mark): texts shared by many rows, texts of their own, integers and fractions, and in
# the .csv quoted fields with commas and doubled quotes.  Usage: make_sheet.py <out> <rows>
import sys

import xlwt

out, rows = sys.argv[1], int(sys.argv[2])


def row(i):
    return ["item %d" % i, i, i * 0.25, "\u4e2d\u6587 %d" % (i % 100), "lot-%06d" % i,
            i % 7, "same", 1e6 + i / 3.0, "a,b %d" % i, 'say "%d"' % i]


book = xlwt.Workbook(encoding="utf-8")
sheet = book.add_sheet("Sheet1")
for r in range(rows):
    for c, value in enumerate(row(r)):
        sheet.write(r, c, value)
book.save(out + ".xls")


def csv_field(value):
    text = value if isinstance(value, str) else "%.15g" % value
    if any(ch in text for ch in ',"\n'):
        text = '"' + text.replace('"', '""') + '"'
    return text


with open(out + ".csv", "w", encoding="utf-8-sig", newline="") as f:
    for r in range(rows):
        f.write(",".join(csv_field(v) for v in row(r)) + "\r\n")
