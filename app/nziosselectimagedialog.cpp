/*
 * A plain QDialog whose show event is swallowed, not passed to the base class.
 */
#include "app/nziosselectimagedialog.h"

NZIosSelectImageDialog::NZIosSelectImageDialog(QWidget *parent) : QDialog(parent) {}

NZIosSelectImageDialog::~NZIosSelectImageDialog() = default;

void NZIosSelectImageDialog::showEvent(QShowEvent *event)
{
    Q_UNUSED(event)
}
