#include <QApplication>

#include <gtest/gtest.h>

// The window tests need an application; the offscreen platform is set by
// the test's environment.
int main(int argc, char **argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
