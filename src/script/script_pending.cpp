// Filled in as the script engine is built.
#include "script/script.h"

void RunLevelScripts() {}
void ApplyCupScripts() {}
void RunBinScript(const std::string&) {}
