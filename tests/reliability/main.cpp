// The reliability tests: widgets on Qt's offscreen platform, and mounts
// (read-only folders, small media) where none outlives the tests.
#include "fakes/OffscreenPlatform.h"
#include "fakes/PrivateMounts.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char **argv) {
    mirutana::testing::usePrivateMounts();
    mirutana::testing::useOffscreenPlatform();
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
