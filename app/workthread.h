// The printer work thread: the controller the user interface talks to, its worker and the value
// types of its requests.
#ifndef WORKTHREAD_H
#define WORKTHREAD_H

#include "app/workcontroller.h"
#include "app/worker.h"
#include "app/workthreadtypes.h"

#endif
