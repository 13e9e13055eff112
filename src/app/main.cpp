#include "app/ProgramRun.h"

// Every prompt is shown to the clerk: the program reads no switch of its own
// from the environment. Hosts that answer prompts unseen live with the tests.
int main(int argc, char** argv) { return RunProgram(argc, argv); }
