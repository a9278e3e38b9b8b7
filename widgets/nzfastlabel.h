#ifndef NZFASTLABEL_H
#define NZFASTLABEL_H

#include <QLabel>

// A plain QLabel under the kit's name, for rows that need nothing painted of their own.
class NZFastLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;
};

#endif // NZFASTLABEL_H
