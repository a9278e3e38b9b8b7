#ifndef NZOKCANCELINTERFACE_H
#define NZOKCANCELINTERFACE_H

#include <QObject>

// Lets the content of an OK/Cancel dialog refuse to close, for instance while a field is
// invalid. Found with qobject_cast<NZOkCancelInterface *>.
class NZOkCancelInterface
{
public:
    virtual ~NZOkCancelInterface() = default;
    // May the dialog close after OK?
    virtual bool acceptOk() = 0;
    // May it close after Cancel?
    virtual bool acceptCancel() { return true; }
};

Q_DECLARE_INTERFACE(NZOkCancelInterface, "NZOkCancelInterface")

#endif // NZOKCANCELINTERFACE_H
