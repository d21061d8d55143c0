/*
 * Sets one registry string value for the life of a TRegistryValue and undoes it when the object
 * goes. The constructor splits the path into a root handle and the key below it, records the
 * outermost key that does not exist yet, then creates the key and writes the value. MadeKey has to
 * be found before RegCreateKeyExA runs, because afterwards every key in the chain exists and
 * nothing would be removed. The destructor removes that made key with everything below it, or only
 * the value when the whole key existed before.
 */
#include <windows.h>

#include <stdexcept>

#include "TestRegistry.h"

namespace {

HKEY RootOf(const std::string& Path) {
  // Only these two roots are accepted; any other path throws before the registry is touched.
  if (Path.starts_with("HKEY_CURRENT_USER\\")) return HKEY_CURRENT_USER;
  if (Path.starts_with("HKEY_CLASSES_ROOT\\")) return HKEY_CLASSES_ROOT;
  throw std::invalid_argument("no registry root in " + Path);
}

std::string BelowRoot(const std::string& Path) {
  // Drops the root and its backslash, e.g. "HKEY_CLASSES_ROOT\.menutest" gives ".menutest".
  return Path.substr(Path.find('\\') + 1);
}

bool KeyExists(HKEY Root, const std::string& Key) {
  HKEY Handle;
  if (RegOpenKeyExA(Root, Key.c_str(), 0, KEY_READ, &Handle) != ERROR_SUCCESS) return false;
  RegCloseKey(Handle);
  return true;
}

// The outermost of Key and its parents that does not exist yet.
std::string OutermostMissing(HKEY Root, const std::string& Key) {
  // Tries each prefix in turn: for "a\b\c" with "a" present and "a\b" absent, it checks "a", then
  // returns "a\b". Once End is npos the whole key was checked, so an existing key yields "".
  for (std::size_t End = Key.find('\\');; End = Key.find('\\', End + 1)) {
    std::string Part = Key.substr(0, End);
    if (!KeyExists(Root, Part)) return Part;
    if (End == std::string::npos) return "";
  }
}

}  // namespace

TRegistryValue::TRegistryValue(const std::string& Path, const std::string& Name,
                               const std::string& Value)
    : Root(RootOf(Path)),
      Key(BelowRoot(Path)),
      Name(Name),
      MadeKey(OutermostMissing(static_cast<HKEY>(Root), Key)) {
  HKEY Handle;
  if (RegCreateKeyExA(static_cast<HKEY>(Root), Key.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr,
                      &Handle, nullptr) != ERROR_SUCCESS)
    throw std::runtime_error("cannot make the registry key " + Key);
  // An empty Name passes nullptr, which sets the key's default value; the size counts the
  // terminating NUL that REG_SZ data carries.
  LSTATUS Result = RegSetValueExA(Handle, Name.empty() ? nullptr : Name.c_str(), 0, REG_SZ,
                                  reinterpret_cast<const BYTE*>(Value.c_str()),
                                  static_cast<DWORD>(Value.size() + 1));
  RegCloseKey(Handle);
  if (Result != ERROR_SUCCESS) throw std::runtime_error("cannot set a value of " + Key);
}

TRegistryValue::~TRegistryValue() {
  if (!MadeKey.empty()) {
    RegDeleteTreeA(static_cast<HKEY>(Root), MadeKey.c_str());
    RegDeleteKeyA(static_cast<HKEY>(Root), MadeKey.c_str());
  } else {
    // Only the value set here goes; keys that existed before stay.
    RegDeleteKeyValueA(static_cast<HKEY>(Root), Key.c_str(), Name.empty() ? nullptr : Name.c_str());
  }
}
