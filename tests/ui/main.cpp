#include "fakes/OffscreenPlatform.h"

#include <QApplication>
#include <QString>

#include <gtest/gtest.h>

// The widgets need an application object; without a display they draw on
// Qt's offscreen platform.
int main(int argc, char **argv) {
    mirutana::testing::useOffscreenPlatform();
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
