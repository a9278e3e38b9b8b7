/*
 * Builds a small list dialog in code and reports the choice through two members. The caller fills
 * it with setForms(), runs it, checks accepted and only then reads getForm(). Every button ends in
 * close(), so the result of exec() does not tell a selection from a cancel.
 */
#include "ui/selectactiveformdialog.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

SelectActiveFormDialog::SelectActiveFormDialog(QWidget *parent)
    : QDialog(parent),
      listWidget(new QListWidget(this)),
      btnCancel(new QPushButton(tr("Cancel"), this)),
      btnOK(new QPushButton(tr("Select"), this))
{
    listWidget->setObjectName(QStringLiteral("listWidget"));
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnOK->setObjectName(QStringLiteral("btnOK"));
    // Keeps Cancel from becoming the default button when it has the focus, so Select remains the
    // one that Enter presses.
    btnCancel->setAutoDefault(false);
    btnOK->setDefault(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(listWidget);
    auto *row = new QHBoxLayout();
    row->addWidget(btnCancel);
    row->addWidget(btnOK);
    layout->addLayout(row);
    setWindowTitle(tr("Select Active Form"));
    resize(300, 287);

    // There is no setupUi() here to connect slots by name, so each one is connected by hand.
    connect(btnOK, &QPushButton::clicked, this, &SelectActiveFormDialog::on_btnOK_clicked);
    connect(btnCancel, &QPushButton::clicked, this, &SelectActiveFormDialog::on_btnCancel_clicked);
    connect(listWidget, &QListWidget::itemDoubleClicked, this,
            &SelectActiveFormDialog::on_listWidget_itemDoubleClicked);
}

void SelectActiveFormDialog::setForms(const QStringList &forms)
{
    listWidget->clear();
    listWidget->addItems(forms);
}

void SelectActiveFormDialog::on_btnOK_clicked()
{
    QListWidgetItem *item = listWidget->currentItem();
    // With no current row the dialog stays open and accepted stays false.
    if (!item)
        return;
    form = item->text();
    accepted = true;
    close();
}

void SelectActiveFormDialog::on_btnCancel_clicked()
{
    close();
}

void SelectActiveFormDialog::on_listWidget_itemDoubleClicked(QListWidgetItem *)
{
    on_btnOK_clicked();
}
