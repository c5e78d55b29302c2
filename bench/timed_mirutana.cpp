// The drill program as it ships, with one addition for the start-up figure:
// it reports its first frame the same way as the bare window.
#include "FirstFrameReport.h"
#include "program/DrillProgram.h"

int main(int argc, char *argv[]) {
    return mirutana::program::DrillProgram::run(argc, argv,
                                                [](QWidget &window) { mirutana::FirstFrameReport::install(window); });
}
