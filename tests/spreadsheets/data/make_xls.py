#!/usr/bin/env python3
# Writes the .xls fixtures of the spreadsheet tests with xlwt and prints, as JSON, what xlrd reads
# back from the first sheet (numbers as "%.15g"), so that the test compares our reader with an
# independent one.  Usage: make_xls.py <output folder>
import datetime
import json
import os
import sys

import xlrd
import xlwt

out = sys.argv[1]


def write_values():
    book = xlwt.Workbook(encoding="utf-8")
    sheet = book.add_sheet("Values")
    rows = [
        ["Name", "Price", "Count", "Note"],
        ["abc", 0.5, 12, "a,b"],
        ["\u4e2d\u6587", 0.1, 1234567, 'say "hi"'],
        ["", 1e20, -3, None],
        ["last", 3, 65535, "x"],
        [1e-05, 123456789012345678.0, 2147483648.0, -0.25],
    ]
    for r, row in enumerate(rows):
        for c, value in enumerate(row):
            if value is not None:
                sheet.write(r, c, value)
    # A second sheet that must be ignored.
    book.add_sheet("Other").write(0, 0, "ignored")
    book.save(os.path.join(out, "values.xls"))


def write_long_strings():
    # Enough distinct strings that the shared-string table continues over record boundaries
    # (8224 bytes), some of them straddling a boundary.
    book = xlwt.Workbook(encoding="utf-8")
    sheet = book.add_sheet("Long")
    sheet.write(0, 0, "Key")
    sheet.write(0, 1, "Text")
    for i in range(1, 1500):
        sheet.write(i, 0, i)
        sheet.write(i, 1, "row %04d \u00e9\u4e2d " % i + "x" * (i % 37))
    book.save(os.path.join(out, "long.xls"))


def write_dates():
    # Dates and times are numbers with a date format; both epochs.
    for name, epoch1904 in (("dates.xls", False), ("dates1904.xls", True)):
        book = xlwt.Workbook()
        book.dates_1904 = epoch1904
        sheet = book.add_sheet("Dates")
        sheet.write(0, 0, datetime.date(2024, 1, 31), xlwt.easyxf(num_format_str="YYYY-MM-DD"))
        sheet.write(0, 1, datetime.datetime(2024, 1, 31, 13, 45, 0),
                    xlwt.easyxf(num_format_str="YYYY-MM-DD HH:MM:SS"))
        sheet.write(0, 2, datetime.time(13, 45, 0), xlwt.easyxf(num_format_str="HH:MM:SS"))
        sheet.write(0, 3, 7.5)
        book.save(os.path.join(out, name))


def write_special():
    # A formula as xlwt writes it, with an empty text as its stored result, and a sheet reaching
    # the last row index.
    book = xlwt.Workbook()
    sheet = book.add_sheet("Formula")
    sheet.write(0, 0, 2)
    sheet.write(0, 1, xlwt.Formula("A1*3"))
    sheet.write(0, 2, "after")
    book.save(os.path.join(out, "formula.xls"))
    book = xlwt.Workbook()
    sheet = book.add_sheet("Tall")
    sheet.write(0, 0, "first")
    sheet.write(65535, 1, "last")
    book.save(os.path.join(out, "tall.xls"))


def read_back(name):
    book = xlrd.open_workbook(os.path.join(out, name))
    sheet = book.sheet_by_index(0)
    table = []
    for r in range(sheet.nrows):
        row = []
        for c in range(sheet.ncols):
            cell = sheet.cell(r, c)
            if cell.ctype in (xlrd.XL_CELL_NUMBER, xlrd.XL_CELL_DATE):
                row.append("%.15g" % cell.value)
            elif cell.ctype == xlrd.XL_CELL_TEXT:
                row.append(cell.value)
            else:
                row.append("")
        table.append(row)
    return table


write_values()
write_long_strings()
write_dates()
write_special()
json.dump({name: read_back(name) for name in ("values.xls", "long.xls", "dates.xls", "dates1904.xls")},
          sys.stdout, ensure_ascii=True)
