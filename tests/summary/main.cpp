// The summary's tests: the window under Qt's offscreen platform (set by the
// test's environment), and small media and shares mounted where none
// outlives the tests.
#include "fakes/PrivateMounts.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char **argv) {
    mirutana::testing::usePrivateMounts();
    // The window remembers its place: in a folder of the tests' own.
    QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("mirutana-tests"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
