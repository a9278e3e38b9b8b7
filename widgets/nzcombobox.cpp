#include "widgets/nzcombobox.h"

#include "widgets/nzeditorutils.h"

#include <QLineEdit>
#include <QListView>

QString NZComboBox::defaultStyleSheet;

NZComboBox::NZComboBox(QWidget *parent) : QComboBox(parent)
{
    auto *list = new QListView(this);
    setView(list);
    m_listWidget = list;
}

void NZComboBox::resizeEvent(QResizeEvent *e)
{
    // The base handler places the line edit of an editable box; without it the edit field
    // would keep its old geometry.
    QComboBox::resizeEvent(e);
    autoSetFontSize(QStringLiteral("WE\u4e2d\u56fd"), height());
}

void NZComboBox::autoSetFontSize(const QString &str, int textAreaHeight)
{
    if (!NZEditorUtils_FitFont(this, str, textAreaHeight))
        return;
    if (QLineEdit *edit = lineEdit())
        edit->setFont(font());
    m_listWidget->setFont(font());
}
