#ifndef GALLERYWINDOW_H
#define GALLERYWINDOW_H

#include <QWidget>

class QGridLayout;

// One page per family of the kit, each widget in a captioned cell at a fixed size.
class GalleryWindow : public QWidget
{
    Q_OBJECT
public:
    explicit GalleryWindow(QWidget *parent = nullptr);

private:
    QWidget *buttonsPage();
    QWidget *labelsAndBarsPage();
    QWidget *editorsAndGroupsPage();
    QWidget *formsAndDialogsPage();
    void addCell(QGridLayout *grid, int row, int column, const QString &caption, QWidget *widget, QSize size);
};

#endif // GALLERYWINDOW_H
