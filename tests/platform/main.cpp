// The platform tests need the application object, as the program has it:
// Qt takes the program's folder and data folder from it.
#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char *argv[]) {
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
