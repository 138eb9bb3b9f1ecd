// Filled in as the script engine is built.
#include "script/script.h"

void RunLevelScripts() {}
void RunBinScript(const std::string&) {}
