// The summary's tests: the window under Qt's offscreen platform (set by the
// test's environment), and small media and shares mounted where none
// outlives the tests.
#include "fakes/PrivateMounts.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char **argv) {
    mirutana::testing::usePrivateMounts();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
