// Registry values that a Windows test sets for itself in the current user's registry.
#pragma once

#include <string>

// Sets the string value Name (empty: the key's default value) of Key for the object's
// life. Key starts with its root, HKEY_CURRENT_USER\ or HKEY_CLASSES_ROOT\. Keys that
// it had to make are removed with everything in them when it goes, else the value.
class TRegistryValue {
 public:
  TRegistryValue(const std::string& Key, const std::string& Name, const std::string& Value);
  ~TRegistryValue();
  TRegistryValue(const TRegistryValue&) = delete;
  TRegistryValue& operator=(const TRegistryValue&) = delete;

 private:
  void* Root;       // the HKEY of the root
  std::string Key;  // below Root
  std::string Name;
  std::string MadeKey;  // the outermost key made here, empty when Key existed
};
