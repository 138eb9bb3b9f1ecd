// Filled in as the script engine is built.
#include "script/script.h"

void RunLevelScripts() {}
void ApplyCupScripts() {}
void RunBinScript(const std::string&) {}
void RunNamedScript(const std::string&) {}
int RunItemScript(int) { return 0; }
void RunQuestScript(int, int) {}
