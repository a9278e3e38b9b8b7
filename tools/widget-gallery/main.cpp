// The touch widget gallery: every widget of the kit in one window.
// Usage: widget-gallery [--screenshot <file.png>]

#include "gallerywindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                        QStringLiteral("Save the window to <file> and quit."), QStringLiteral("file"));
    parser.addOption(screenshot);
    parser.process(app);

    GalleryWindow window;
    window.show();
    if (!parser.isSet(screenshot))
        return app.exec();

    const QString path = parser.value(screenshot);
    int result = 1;
    // Once the first events have run, every widget has its size and the grab shows them all.
    QTimer::singleShot(0, &app, [&] {
        if (window.grab().save(path, "PNG"))
            result = 0;
        else
            std::fprintf(stderr, "widget-gallery: cannot write %s\n", qPrintable(path));
        app.quit();
    });
    app.exec();
    return result;
}
