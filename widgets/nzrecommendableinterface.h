#ifndef NZRECOMMENDABLEINTERFACE_H
#define NZRECOMMENDABLEINTERFACE_H

#include <QObject>
#include <QSize>

// How a widget tells an auto-height form how tall it would like to be. A widget that implements
// it is found with qobject_cast<NZRecommendableInterface *>.
class NZRecommendableInterface
{
public:
    virtual ~NZRecommendableInterface() = default;
    // An invalid size (-1 by -1) means no wish.
    virtual QSize recommendSize() { return QSize(); }
};

Q_DECLARE_INTERFACE(NZRecommendableInterface, "NZRecommendableInterface")

#endif // NZRECOMMENDABLEINTERFACE_H
