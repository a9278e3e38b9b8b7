#ifndef SHEETTABLE_H
#define SHEETTABLE_H

// What the spreadsheet tests share: a read table shown row by row in a failure message, and a
// file's bytes.

#include <QFile>
#include <QList>
#include <QStringList>

#include <string>

using SheetTable = QList<QStringList>;

inline std::string SheetTable_Show(const SheetTable &table)
{
    QStringList rows;
    for (const QStringList &row : table)
        rows << "[" + row.join("|") + "]";
    return rows.join(" ").left(2000).toStdString();
}

inline QByteArray SheetTable_ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

#endif
