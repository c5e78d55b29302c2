// The window comes with the main window's own source; until then the
// program only checks that its libraries link.
#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    return 0;
}
