// Filled in as the script engine is built.
#include "script/script.h"
