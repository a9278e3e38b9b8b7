#ifndef EDITTEXTDIALOG_H
#define EDITTEXTDIALOG_H

#include <QDialog>
#include <QList>
#include <QString>

namespace Ui {
class EditTextDialog;
}

// Position, font, enlargements, bold, inverse, rotation and text of a text item. OK accepts only
// a valid data expression. Values go in and out through the setters and the getter; the getter
// is read only when `accepted`, and it also keeps the chosen font as the default for new texts.
class EditTextDialog : public QDialog
{
    Q_OBJECT

public:
    explicit EditTextDialog(QWidget *parent = nullptr);
    ~EditTextDialog() override;

    bool accepted = false;

    // The font sizes the item kind offers, in the given order; call before setTextProperties.
    void setSupportFontSizeList(QList<int> sizes);
    // fontKind 0 is the printer's built-in font, 1 a system font (fontName empty: the system's
    // default font). textAlignment is not shown.
    void setTextProperties(double x, double y, int scaleWidth, int scaleHeight, int fontKind, QString fontName,
                           int fontSize, int textAlignment, int contentLayout, bool bold, bool inverse, int underline,
                           int rotation, QString text);
    // textAlignment and contentLayout always come back as left and top (0x11); underline as 0 or
    // 2; the text without white space at its ends.
    void getTextProperties(double *x, double *y, int *scaleWidth, int *scaleHeight, int *fontKind, QString *fontName,
                           int *fontSize, int *textAlignment, int *contentLayout, bool *bold, bool *inverse,
                           int *underline, int *rotation, QString *text);

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    Ui::EditTextDialog *ui;
};

#endif
