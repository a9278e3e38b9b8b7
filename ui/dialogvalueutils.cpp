/*
 * Converts item values to the texts and list rows the dialogs show, and back. No state is kept
 * between calls. Rotations, colours and alignments travel as row positions, so a dialog must fill
 * its lists in the order assumed here.
 */
#include "dialogvalueutils.h"

#include <QComboBox>

#include <cmath>

QString DialogValueUtils_FormatMM(double value)
{
    return QString::number(value, 'f', 2);
}

double DialogValueUtils_ToDouble(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

void DialogValueUtils_SelectText(QComboBox *box, const QString &text)
{
    const int row = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (row >= 0)
        box->setCurrentIndex(row);
}

void DialogValueUtils_FillRotations(QComboBox *box)
{
    // In a right-to-left window a leading left-to-right mark keeps the number before its unit
    // ("90°", not "°90").
    const QString lead = box->isRightToLeft() ? QString(QChar(0x200E)) : QString();
    for (int degrees = 0; degrees < 360; degrees += 90)
        box->addItem(lead + QString::number(degrees) + QChar(0x00B0));
}

void DialogValueUtils_SelectRotation(QComboBox *box, int degrees)
{
    box->setCurrentIndex(degrees / 90);
}

int DialogValueUtils_SelectedRotation(const QComboBox *box)
{
    return box->currentIndex() * 90;
}

void DialogValueUtils_SelectColor(QComboBox *box, const QColor &color)
{
    // An invalid QColor also carries the rgba of opaque black, so without isValid() it would show
    // as "black".
    const bool black = color.isValid() && color.rgba() == 0xFF000000u;
    box->setCurrentIndex(black ? 0 : 1);
}

QColor DialogValueUtils_SelectedColor(const QComboBox *box)
{
    return box->currentIndex() == 1 ? QColor(Qt::white) : QColor(Qt::black);
}

void DialogValueUtils_SelectHorizontalLayout(QComboBox *box, int contentLayout)
{
    const int flags = contentLayout & 7;
    // The masked value is compared whole: 0x11 & 7 is 1 and selects row 0, and so does 6, with
    // both bits set.
    box->setCurrentIndex(flags == 2 ? 2 : flags == 4 ? 1 : 0);
}

void DialogValueUtils_SelectVerticalLayout(QComboBox *box, int contentLayout)
{
    const int flags = contentLayout & 0x70;
    box->setCurrentIndex(flags == 0x20 ? 2 : flags == 0x40 ? 1 : 0);
}

void DialogValueUtils_HideRow(QWidget *caption, QWidget *editor)
{
    caption->hide();
    editor->hide();
}
