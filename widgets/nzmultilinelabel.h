#ifndef NZMULTILINELABEL_H
#define NZMULTILINELABEL_H

#include <QLabel>

// A QLabel that, at every resize, sets its own font so that a grid of lines by characters fits.
// A font set by the user holds only until the next resize.
class NZMultiLineLabel : public QLabel
{
    Q_OBJECT
public:
    explicit NZMultiLineLabel(QWidget *parent = nullptr);
    explicit NZMultiLineLabel(const QString &text, QWidget *parent = nullptr);

    int charsPerLine() const { return m_charsPerLine; }
    int lineCount() const { return m_lineCount; }
    // Both held at 1 or more: they divide the size.
    void setCharsPerLine(int chars);
    void setLineCount(int lines);

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    int m_charsPerLine = 10;
    int m_lineCount = 3;
};

#endif // NZMULTILINELABEL_H
