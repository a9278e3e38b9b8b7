#ifndef NZPLAINTEXTEDIT_H
#define NZPLAINTEXTEDIT_H

#include "widgets/nzrecommendableinterface.h"

#include <QPlainTextEdit>

// A plain-text editor whose font fits a height of lineCount lines. Escape and Back only take the
// focus away; textChanged(QString) carries the whole text.
class NZPlainTextEdit : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit NZPlainTextEdit(QWidget *parent = nullptr);

    int lineCount() const { return m_lineCount; }
    // Held at 1 or more: it divides the height. Takes effect at the next resize.
    void setLineCount(int count);

public slots:
    void setText(const QString &text);

signals:
    void textChanged(const QString &text);

protected:
    bool event(QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private slots:
    void autoSetFontSize(const QString &str, int textAreaHeight);
    void onTextChanged();

private:
    int m_lineCount = 3;
};

// A plain-text editor that asks for the height of its text plus one line; no font fitting.
class NZRecommendablePlainTextEdit : public QPlainTextEdit, public NZRecommendableInterface
{
    Q_OBJECT
    Q_INTERFACES(NZRecommendableInterface)
public:
    explicit NZRecommendablePlainTextEdit(QWidget *parent = nullptr);

    QSize recommendSize() override;

public slots:
    void setText(const QString &text);

signals:
    void textChanged(const QString &text);

protected:
    bool event(QEvent *e) override;

private slots:
    void onTextChanged();
};

#endif // NZPLAINTEXTEDIT_H
