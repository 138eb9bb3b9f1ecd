// The game state's storage: every global of core.h, defined with its value at
// program start from the one table in state_table.inc.
#include "core/core.h"

#define GS_INT(name, start) int name = start;
#define GS_FLOAT(name, start) float name = start;
#define GS_STRING(name) std::string name;
#define GS_INTS(name, hi) std::array<int, hi + 1> name{};
#define GS_STRINGS(name, hi) std::array<std::string, hi + 1> name{};
// No braces here: clang 14 fails on a braced nested array of strings (the
// fuzzing build uses clang); the elements start empty either way.
#define GS_STRING_TABLE(name, hi, hj) std::array<std::array<std::string, hj + 1>, hi + 1> name;
#define GS_INT_TABLE(name, hi, hj) std::array<std::array<int, hj + 1>, hi + 1> name{};
#define GS_INT_VECTOR(name) std::vector<int> name;
#define GS_LIST(type, name) TList<type> name;
#define GS_CHANNEL(name) TChannelPtr name;
#define GS_IMAGE(name) TImagePtr name;
#define GS_IMAGES(name, hi) std::array<TImagePtr, hi + 1> name{};
#define GS_IMAGE_TABLE(name, hi, hj) std::array<std::array<TImagePtr, hj + 1>, hi + 1> name{};
#define GS_IMAGE_VECTOR(name) std::vector<TImagePtr> name;
#define GS_SOUNDS(name, hi) std::array<TSoundPtr, hi + 1> name{};
#include "core/state_table.inc"
