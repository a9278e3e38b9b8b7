// The printer's print record as comma-separated text: one block per stored form, in the order
// each form first appears in the record. Plain functions, so the export is checked without a
// printer.
#ifndef PRINTRECORDEXPORT_H
#define PRINTRECORDEXPORT_H

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

struct PrintRecordForm {
    QString name;
    // One per record entry of the form: the time of printing, then the values.
    QList<QStringList> rows;
};

// Splits the record (entries separated by NUL, each a line "FR" + the quoted form name, a line
// "TI:" + the time, a line "?" and one line per value) into forms in order of first appearance.
// Entries without a form name are skipped.
QList<PrintRecordForm> PrintRecord_ParseEntries(const QString &recordText);

// The form names of a counted form list ("2\r\nA\r\nB\r\n"): every line after the count line.
QStringList PrintRecord_StoredFormNames(const QString &formList);

// The export: per form a title line, a header of "DateTime" and the form's prompts, its rows and
// an empty line, blocks separated by one more. Every cell is written so that a spreadsheet reads
// it back as the same text: cells holding a comma, a double quote or a line break are quoted,
// and a cell beginning with "=", "+", "-", "@", TAB or CR gets a leading apostrophe so that it is never
// run as a formula. Prompts in double quotes, as forms declare them, are titled without the
// quotes. formTitle and dateTimeTitle are the translated "Form" and "DateTime".
QString PrintRecord_ExportText(const QList<PrintRecordForm> &forms, const QMap<QString, QStringList> &prompts,
                               const QString &formTitle, const QString &dateTimeTitle);

// One cell of the export, made safe as described above.
QString PrintRecord_CsvCell(const QString &text);

#endif
