#ifndef STOREDFORMUTILS_H
#define STOREDFORMUTILS_H

// The texts the form dialogs exchange with the printer: its form list and memory line, the
// prompts of its variable listing, and the jobs that select, delete and print a stored form.
// Plain functions, so that the job texts can be checked without a dialog.

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

// The names of a form list reply: its first line is the printer's count and a last empty line
// is dropped.
QStringList StoredFormUtils_ParseFormList(const QString &reply);

// "Form used N bytes, free M bytes." from the memory line (used bytes first, free bytes fourth).
// False, with text untouched, when the line has fewer than four fields.
bool StoredFormUtils_MemoryInfoText(const QString &reply, QString *text);

// The prompt and the current value of one line of the printer's variable listing: a variable
// line ("V...") with more than four fields, or a counter line ("C...") with more than five, and,
// when asked, its field length as declared. False for any other line.
bool StoredFormUtils_ParsePromptLine(const QString &line, QString *prompt, QString *value, int *fieldLength = nullptr);

// "\r\nFR\"name\"\r\n" and "\r\nFK\"name\"\r\n".
QString StoredFormUtils_SelectFormCommand(const QString &formName);
QString StoredFormUtils_DeleteFormCommand(const QString &formName);

// One print of the stored form per entry of valueSets: select the form, fill its prompts with the
// entry's values in order (an empty value as one blank; CR and LF become blanks, so that a value
// stays on its line) and print `sets` sets of `copies` copies. An empty entry has no value block.
QString StoredFormUtils_PrintJobText(const QString &formName, const QList<QStringList> &valueSets, int sets,
                                     int copies);

// How long the printer may take for `jobs` prints of sets x copies labels, in milliseconds.
int StoredFormUtils_PrintTimeoutMs(int jobs, int sets, int copies);

// The byte length of the name in the printer codec, or -1 when the codec cannot write it.
int StoredFormUtils_NameBytes(const QString &formName);

// True when the name can be sent in a form command; otherwise says why in a warning box and
// gives false.
bool StoredFormUtils_CheckNameOrWarn(QWidget *parent, const QString &formName);

#endif
