// The drill program: one main window for three pupils.
#include "program/DrillProgram.h"

int main(int argc, char *argv[]) { return mirutana::program::DrillProgram::run(argc, argv); }
