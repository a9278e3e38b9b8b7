/*
 * Turns record text into a table in two steps: PrintRecord_ParseEntries groups the entries by
 * form, and PrintRecord_ExportText writes the groups out with prompts that the caller looks up by
 * form name. Titles, prompts and values all pass through PrintRecord_CsvCell.
 * PrintRecord_StoredFormNames reads a separate list and takes no part in that path.
 */
#include "app/printrecordexport.h"

namespace {

QString FormNameOf(QString line)
{
    // The quote is part of the test so that an unquoted name such as FRAME keeps its first
    // letters. FR"LABEL" becomes LABEL.
    if (line.startsWith(QLatin1String("FR\"")))
        line.remove(0, 2);
    return line.trimmed().remove(QLatin1Char('"'));
}

// Prompts come as the form declares them, usually in double quotes; the quotes are the
// declaration's, not part of the title a spreadsheet should show.
QString PromptCell(const QString &prompt)
{
    // The size test keeps a lone double quote from counting as both the opening and the closing
    // one.
    if (prompt.size() >= 2 && prompt.startsWith(QLatin1Char('"')) && prompt.endsWith(QLatin1Char('"')))
        return PrintRecord_CsvCell(prompt.mid(1, prompt.size() - 2));
    return PrintRecord_CsvCell(prompt);
}

} // namespace

QList<PrintRecordForm> PrintRecord_ParseEntries(const QString &recordText)
{
    QList<PrintRecordForm> forms;
    // Maps a name to its position in forms. The map sorts by name, so the list is what preserves
    // the order of first appearance.
    QMap<QString, int> indexOf;
    const QStringList entries = recordText.split(QChar(0));
    for (const QString &entry : entries) {
        QStringList fields = entry.split(QLatin1Char('\n'));
        for (QString &field : fields) {
            if (field.endsWith(QLatin1Char('\r')))
                field.chop(1);
        }
        const QString name = FormNameOf(fields.first());
        if (name.isEmpty())
            continue;
        QString time;
        QStringList values;
        bool inValues = false;
        for (int i = 1; i < fields.size(); ++i) {
            const QString &field = fields.at(i);
            // Tested first, so that after the "?" line every line is a value, even one that reads
            // "?" or starts with "TI:". A line end after the last value leaves an empty string as
            // one more value.
            if (inValues)
                values << field;
            else if (field == QLatin1String("?"))
                inValues = true;
            else if (field.startsWith(QLatin1String("TI:")))
                time = QString(field).remove(QLatin1String("TI:"));
        }
        if (!indexOf.contains(name)) {
            indexOf.insert(name, forms.size());
            forms.append(PrintRecordForm{name, {}});
        }
        // The time always takes the first place, empty if no "TI:" line came, so the export can
        // call first() on every row.
        forms[indexOf.value(name)].rows.append(QStringList{time} + values);
    }
    return forms;
}

QStringList PrintRecord_StoredFormNames(const QString &formList)
{
    QStringList names = QString(formList)
                            .replace(QLatin1String("\r\n"), QLatin1String("\n"))
                            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Drops the count line without comparing it with the number of names that follow.
    if (!names.isEmpty())
        names.removeFirst();
    return names;
}

QString PrintRecord_CsvCell(const QString &text)
{
    QString cell = text;
    // A leading TAB or CR is skipped by some spreadsheets before they look for a formula.
    if (!cell.isEmpty() && QStringLiteral("=+-@\t\r").contains(cell.at(0)))
        cell.prepend(QLatin1Char('\''));
    // Quoting follows the apostrophe so that the apostrophe lands inside the quotes: =A,B becomes
    // '=A,B and then "'=A,B".
    if (cell.contains(QLatin1Char(',')) || cell.contains(QLatin1Char('"')) || cell.contains(QLatin1Char('\r'))
        || cell.contains(QLatin1Char('\n'))) {
        // Inner quotes are doubled before the outer pair is added, or that pair would be doubled
        // too.
        cell.replace(QLatin1String("\""), QLatin1String("\"\""));
        cell = QLatin1Char('"') + cell + QLatin1Char('"');
    }
    return cell;
}

QString PrintRecord_ExportText(const QList<PrintRecordForm> &forms, const QMap<QString, QStringList> &prompts,
                               const QString &formTitle, const QString &dateTimeTitle)
{
    QString out;
    for (const PrintRecordForm &form : forms) {
        out += PrintRecord_CsvCell(formTitle + QStringLiteral(": ") + form.name) + QStringLiteral("\r\n");
        out += PrintRecord_CsvCell(dateTimeTitle) + QLatin1Char(',');
        // A form missing from the map yields an empty list, and its header then holds the date
        // title alone.
        for (const QString &prompt : prompts.value(form.name))
            out += PromptCell(prompt) + QLatin1Char(',');
        out += QStringLiteral("\r\n");
        for (const QStringList &row : form.rows) {
            // The time, then the values each followed by a comma but the last, as the printer's
            // own line ends give them.
            out += PrintRecord_CsvCell(row.first()) + QLatin1Char(',');
            // With the values A and B and a closing line end, the row is time, A, B and an empty
            // string, written as time,A,B, with a trailing comma like the header's.
            for (int i = 1; i < row.size(); ++i) {
                out += PrintRecord_CsvCell(row.at(i));
                if (i + 1 < row.size())
                    out += QLatin1Char(',');
            }
            out += QStringLiteral("\r\n");
        }
        out += QStringLiteral("\r\n\r\n");
    }
    return out;
}
