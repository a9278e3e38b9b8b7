// Program entry.

#include "ui/appglobals.h"
#include "ui/mainwindow.h"
#include "ui/programentry.h"

#include "ui/hugepageutils.h"

#include <QApplication>

int main(int argc, char **argv)
{
    // Before anything else: this may start the program afresh.
    HugePageUtils_RestartWithHugePageHeap(argv);

    // The canvas draws with the raster engine; without this the X11 platform plugin loads a
    // software OpenGL stack at start-up that the program never uses. An explicit choice in the
    // environment still wins.
    if (qEnvironmentVariableIsEmpty("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");

    gApp = new QApplication(argc, argv);
    ProgramEntry_StartUp();
    pMainWindow->show();
    const int result = QApplication::exec();
    ProgramEntry_ShutDown();
    delete gApp;
    return result;
}
