// GoogleTest entry for tests that need a QApplication (items, scenes, widgets, dialogs). The
// test helper runs them on the offscreen platform.

#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
