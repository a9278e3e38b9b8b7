#ifndef DSPAGEGRAPHICSSCENE_H
#define DSPAGEGRAPHICSSCENE_H

#include <QGraphicsScene>

// The scene of the label page. While multiSelectionEnabled is on, every press, release and double
// click reaches the items as a Ctrl click, so that plain clicks add to the selection.
class DSPageGraphicsScene : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit DSPageGraphicsScene(QObject *parent = nullptr);
    ~DSPageGraphicsScene() override;

    bool multiSelectionEnabled = false;

signals:
    void multiSelectionEnabledChanged(bool enabled);

protected:
    bool event(QEvent *event) override;
};

#endif
