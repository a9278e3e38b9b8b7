#ifndef DIALOGVALUEUTILS_H
#define DIALOGVALUEUTILS_H

// Value conversions shared by the item dialogs, so that every dialog shows and reads numbers the
// same way whatever the system locale.

#include <QColor>
#include <QString>

class QComboBox;
class QWidget;

// A millimetre value as the dialogs show it: two decimals, a dot as separator.
QString DialogValueUtils_FormatMM(double value);
// A typed number; 0 when the text is not a (finite) number. Blanks around it are ignored.
double DialogValueUtils_ToDouble(const QString &text);
// Selects the first row whose text equals `text` exactly; no change when there is none.
void DialogValueUtils_SelectText(QComboBox *box, const QString &text);
// Fills a rotation list "0°", "90°", "180°", "270°", kept left to right in a right-to-left window.
void DialogValueUtils_FillRotations(QComboBox *box);
// Rotation row for whole degrees (degrees / 90 truncated), and degrees for the selected row: a
// rotation outside 0..359 selects no row, which reads back as -90.
void DialogValueUtils_SelectRotation(QComboBox *box, int degrees);
int DialogValueUtils_SelectedRotation(const QComboBox *box);
// The colour lists of the line and rectangle dialogs hold "black" (row 0) and "white" (row 1).
// Opaque black shows as "black", every other colour as "white"; the selected row reads back as
// black or white.
void DialogValueUtils_SelectColor(QComboBox *box, const QColor &color);
QColor DialogValueUtils_SelectedColor(const QComboBox *box);
// The hidden alignment rows: horizontal "Align Left", "Align HCenter", "Align Right" from
// flags & 7 (2 right, 4 centre, else left); vertical "Align Top", "Align VCenter",
// "Align Bottom" from flags & 0x70 (0x20 bottom, 0x40 centre, else top).
void DialogValueUtils_SelectHorizontalLayout(QComboBox *box, int contentLayout);
void DialogValueUtils_SelectVerticalLayout(QComboBox *box, int contentLayout);
// Hides a row of a form for good: its caption and its editor.
void DialogValueUtils_HideRow(QWidget *caption, QWidget *editor);

#endif
