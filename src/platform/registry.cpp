// The built-in files: name -> bytes that live for the whole run (the linked-in
// asset blobs). Registration keeps a pointer, never a copy, so opening an
// "incbin::" stream costs nothing.
#include <map>

#include "platform/platform.h"

namespace {
struct EmbeddedBlock {
  const uint8_t* data;
  size_t size;
};
// Names are exact and case-sensitive ("draw\boss.png", backslash included).
std::map<std::string, EmbeddedBlock>& Registry() {
  static std::map<std::string, EmbeddedBlock> registry;
  return registry;
}
int g_registrations = 0;
}  // namespace

int RegisterEmbeddedFile(const std::string& name, const void* data, size_t size) {
  ++g_registrations;
  if (!data) size = 0;
  auto [it, added] =
      Registry().emplace(name, EmbeddedBlock{static_cast<const uint8_t*>(data), size});
  (void)it;
  return added ? 1 : 0;
}

bool FindEmbeddedFile(const std::string& name, const uint8_t** data, size_t* size) {
  auto it = Registry().find(name);
  if (it == Registry().end()) return false;
  if (data) *data = it->second.data;
  if (size) *size = it->second.size;
  return true;
}

int EmbeddedFileCount() { return static_cast<int>(Registry().size()); }
int EmbeddedRegistrationCount() { return g_registrations; }

bool IsIncbinPath(const std::string& path, std::string* rest) {
  static const char kPrefix[] = "incbin::";
  const size_t n = sizeof(kPrefix) - 1;
  if (path.size() < n) return false;
  for (size_t i = 0; i < n; ++i) {
    unsigned char c = static_cast<unsigned char>(path[i]);
    if (c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c - 'A' + 'a');
    if (c != static_cast<unsigned char>(kPrefix[i])) return false;
  }
  if (rest) *rest = path.substr(n);
  return true;
}
