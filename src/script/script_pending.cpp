// Filled in as the script engine is built.
#include "script/script.h"

// Until the condition test arrives every condition names no known variable.
int EvalCondition(const std::string&, const std::string&, const std::string&, const std::string&) {
  return 1;
}

// Until the token forms arrive a token is only its decimal number.
double EvalToken(const std::string& token) { return TextToReal(token); }
