/*
 * Puts the program's modal dialogs behind virtual calls that go to QFileDialog or build a
 * QMessageBox on the stack. The non-virtual helpers, confirmReplacing() and
 * getSaveFileNameWithSuffix(), use only those virtual calls for their dialogs, so an installed
 * replacement answers them as well. instance() picks the replacement held in one static slot, or a
 * built-in object when the slot is null.
 */
#include "app/userinteraction.h"

#include "document/dsfilewriteutils.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QPushButton>

UserInteraction::~UserInteraction() = default;

QString UserInteraction::getOpenFileName(QWidget *parent, const QString &caption, const QString &dir,
                                         const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QStringList UserInteraction::getOpenFileNames(QWidget *parent, const QString &caption, const QString &dir,
                                              const QString &filter)
{
    return QFileDialog::getOpenFileNames(parent, caption, dir, filter);
}

QString UserInteraction::getSaveFileName(QWidget *parent, const QString &caption, const QString &dir,
                                         const QString &filter)
{
    return QFileDialog::getSaveFileName(parent, caption, dir, filter);
}

QMessageBox::StandardButton UserInteraction::message(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                                     const QString &text, QMessageBox::StandardButtons buttons,
                                                     QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, title, text, buttons, parent);
    box.setDefaultButton(defaultButton);
    // exec() returns the clicked button's value as an int; the cast is valid because this box
    // holds standard buttons only.
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

int UserInteraction::ask(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
                         const QStringList &buttonTexts, int defaultIndex, int escapeIndex)
{
    QMessageBox box(icon, title, text, QMessageBox::NoButton, parent);
    // Kept in the order of buttonTexts, so a position in this list is the answer returned.
    QList<QAbstractButton *> buttons;
    for (int i = 0; i < buttonTexts.size(); ++i) {
        // The shared ActionRole gives Qt no role to choose an escape button by when there are
        // several, so escapeIndex has to name it. An index outside the list, such as -1, matches
        // no button.
        QPushButton *button = box.addButton(buttonTexts.at(i), QMessageBox::ActionRole);
        buttons.append(button);
        if (i == defaultIndex)
            box.setDefaultButton(button);
        if (i == escapeIndex)
            box.setEscapeButton(button);
    }
    box.exec();
    // Must run while the box exists, since it owns the buttons. Without a clicked button the
    // pointer is null and indexOf() gives -1.
    return buttons.indexOf(box.clickedButton());
}

bool UserInteraction::confirmReplacing(QWidget *parent, const QString &path)
{
    const QString text =
        QCoreApplication::translate("UserInteraction", "%1 already exists.\nDo you want to replace it?").arg(path);
    return message(parent, QMessageBox::Warning, QCoreApplication::translate("UserInteraction", "Replace File"), text,
                   QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
           == QMessageBox::Yes;
}

QString UserInteraction::getSaveFileNameWithSuffix(QWidget *parent, const QString &caption, const QString &filter,
                                                   const QString &suffix)
{
    QString path = getSaveFileName(parent, caption, QString(), filter);
    // A name that already has the suffix was confirmed by the dialog itself. Case is ignored: with
    // ".txt", "a.TXT" is kept and "a.b" becomes "a.b.txt".
    if (path.isEmpty() || path.endsWith(suffix, Qt::CaseInsensitive))
        return path;
    path += suffix;
    // Refusing looks like cancelling to the caller; the file dialog is not shown again.
    if (DSFileWriteUtils_Occupied(path) && !confirmReplacing(parent, path))
        return QString();
    return path;
}

namespace {
// Returns a reference so that setInstance() can assign to the same slot instance() reads.
UserInteraction *&currentInstance()
{
    static UserInteraction *current = nullptr;
    return current;
}
} // namespace

UserInteraction *UserInteraction::instance()
{
    static UserInteraction qtDialogs;
    UserInteraction *current = currentInstance();
    return current ? current : &qtDialogs;
}

// The previous replacement is neither deleted nor returned.
void UserInteraction::setInstance(UserInteraction *replacement)
{
    currentInstance() = replacement;
}
