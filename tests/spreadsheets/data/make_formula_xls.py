#!/usr/bin/env python3
# Remakes the committed workbooks whose formula cells store their results, with real spreadsheet
# programs that compute them on saving:
#   formulas.xls  Gnumeric (ssconvert --recalc, Debian's gnumeric) from a Gnumeric XML sheet:
#                 numbers, texts (CJK among them), booleans, an error, an empty text, a formula on
#                 another sheet, an array formula (an ARRAY record);
#   filldown.xls  LibreOffice Calc (soffice --headless, Debian's libreoffice-calc-nogui) from an
#                 Office Open XML sheet with formulas filled down 20 rows, which it writes as
#                 shared formulas (a SHRFMLA record between the first FORMULA and its STRING).
# The tests read only the committed .xls files; run this once when a fixture must change.
# Usage: make_formula_xls.py <output folder>
import os
import shutil
import subprocess
import sys
import tempfile
import zipfile
from xml.sax.saxutils import escape

out = sys.argv[1]

# (row, column, content): a content starting with "=" is a formula; a float is a number.
PRICES = [
    (0, 0, "Name"), (0, 1, "Price"), (0, 2, "Count"), (0, 3, "Total"), (0, 4, "Label"),
    (0, 5, "Dear"), (0, 6, "Per day"), (0, 7, "Rated"), (0, 8, "Note"), (0, 9, "Double"),
    (1, 0, "Apple"), (1, 1, 2.5), (1, 2, 4.0), (1, 3, "=B2*C2*1.19"), (1, 4, '=A2&" x"&C2'),
    (1, 5, "=B2>10"), (1, 6, "=B2/0"), (1, 7, "=Rates!A1*B2"), (1, 8, '=""'),
    (2, 0, "\u4e2d\u6587"), (2, 1, 12.0), (2, 2, 3.0), (2, 3, "=B3*C3*1.19"),
    (2, 4, '=A3&"\u6807\u7b7e"&C3'), (2, 5, "=B3>10"), (2, 6, "=B3/C3"), (2, 7, "=Rates!A1*B3"),
    (2, 8, '=IF(C3>2,"\u591a","few")'),
    (3, 0, "Tiny"), (3, 1, 0.1), (3, 2, 3.0), (3, 3, "=1/3"), (3, 4, "=10^20"),
    (3, 5, "=AND(B4<1,C4=3)"), (3, 6, "=NA()"), (3, 7, "=Rates!B1"), (3, 8, '=REPT("ab",3)'),
]


def gnumeric_cell(row, column, content):
    value_type = ' ValueType="40"' if isinstance(content, float) else ""
    if isinstance(content, str) and not content.startswith("="):
        value_type = ' ValueType="60"'
    text = repr(content) if isinstance(content, float) else content
    return '<gnm:Cell Row="%d" Col="%d"%s>%s</gnm:Cell>' % (row, column, value_type, escape(text))


def make_formulas(work):
    cells = [gnumeric_cell(*c) for c in PRICES]
    # J2:J4 is one array formula: twice the prices.
    cells.append('<gnm:Cell Row="1" Col="9" Rows="3" Cols="1">=B2:B4*2</gnm:Cell>')
    rates = [gnumeric_cell(0, 0, 1.5), gnumeric_cell(0, 1, "per kg")]
    source = os.path.join(work, "formulas.gnumeric")
    with open(source, "w", encoding="utf-8") as f:
        f.write('<?xml version="1.0" encoding="UTF-8"?>\n'
                '<gnm:Workbook xmlns:gnm="http://www.gnumeric.org/v10.dtd">'
                "<gnm:SheetNameIndex><gnm:SheetName>Prices</gnm:SheetName>"
                "<gnm:SheetName>Rates</gnm:SheetName></gnm:SheetNameIndex><gnm:Sheets>"
                "<gnm:Sheet><gnm:Name>Prices</gnm:Name><gnm:Cells>%s</gnm:Cells></gnm:Sheet>"
                "<gnm:Sheet><gnm:Name>Rates</gnm:Name><gnm:Cells>%s</gnm:Cells></gnm:Sheet>"
                "</gnm:Sheets></gnm:Workbook>\n" % ("".join(cells), "".join(rates)))
    subprocess.run(["ssconvert", "--recalc", source, os.path.join(out, "formulas.xls")], check=True)


def make_filldown(work):
    def text_cell(ref, text):
        return '<c r="%s" t="inlineStr"><is><t>%s</t></is></c>' % (ref, escape(text))

    rows = ['<row r="1">%s</row>' % "".join(text_cell("%s1" % col, name) for col, name in
                                            zip("ABCD", ["Number", "Double", "Label", "Even"]))]
    for r in range(2, 22):
        cells = ['<c r="A%d"><v>%d</v></c>' % (r, r - 1)]
        for col, formula in zip("BCD", ['A2*2', '"No. "&amp;A2', 'ISEVEN(A2)']):
            if r == 2:
                f = '<f t="shared" ref="%s2:%s21" si="%d">%s</f>' % (col, col, "BCD".index(col), formula)
            else:
                f = '<f t="shared" si="%d"/>' % "BCD".index(col)
            cells.append('<c r="%s%d">%s</c>' % (col, r, f))
        rows.append('<row r="%d">%s</row>' % (r, "".join(cells)))
    main = "http://schemas.openxmlformats.org/spreadsheetml/2006/main"
    rels = "http://schemas.openxmlformats.org/package/2006/relationships"
    office = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
    source = os.path.join(work, "filldown.xlsx")
    with zipfile.ZipFile(source, "w") as z:
        z.writestr("[Content_Types].xml",
                   '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
                   '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
                   '<Default Extension="xml" ContentType="application/xml"/>'
                   '<Override PartName="/xl/workbook.xml" ContentType="application/'
                   'vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>'
                   '<Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/'
                   'vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/></Types>')
        z.writestr("_rels/.rels", '<Relationships xmlns="%s"><Relationship Id="rId1" Type="%s/officeDocument" '
                   'Target="xl/workbook.xml"/></Relationships>' % (rels, office))
        z.writestr("xl/workbook.xml", '<workbook xmlns="%s" xmlns:r="%s"><sheets><sheet name="Fill" sheetId="1" '
                   'r:id="rId1"/></sheets></workbook>' % (main, office))
        z.writestr("xl/_rels/workbook.xml.rels", '<Relationships xmlns="%s"><Relationship Id="rId1" '
                   'Type="%s/worksheet" Target="worksheets/sheet1.xml"/></Relationships>' % (rels, office))
        z.writestr("xl/worksheets/sheet1.xml",
                   '<worksheet xmlns="%s"><sheetData>%s</sheetData></worksheet>' % (main, "".join(rows)))
    subprocess.run(["soffice", "--headless", "-env:UserInstallation=file://" + os.path.join(work, "profile"),
                    "--convert-to", "xls", "--outdir", work, source], check=True, stdout=subprocess.DEVNULL)
    shutil.copy(os.path.join(work, "filldown.xls"), os.path.join(out, "filldown.xls"))


with tempfile.TemporaryDirectory() as work:
    make_formulas(work)
    make_filldown(work)
