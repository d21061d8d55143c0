/*
 * TSystemPlatform implements TPlatform by forwarding each call to the backend function for that
 * concern, and MakeSystemPlatform returns a new instance of it.
 */
#include "Platform.h"

#include "Association.h"
#include "DescriptionLanguage.h"
#include "DrivePath.h"
#include "PlatformId.h"
#include "Process.h"
#include "UserLanguages.h"

namespace {

// Each concern has its own backend file; this only gathers them behind the interface.
class TSystemPlatform : public TPlatform {
 public:
  TDescriptionSource Description() override {
    // Looks in the current folder for the file that matches the user's languages; the language
    // reported is read back from the chosen file's name, so it is "" when install.ini is used.
    const std::string File = DescriptionFileFor(".", UserLanguages());
    return {File, {}, LanguageOfDescriptionPath(File)};
  }

  std::string JoinToDrive(const std::string& DescriptionPath) override {
    return JoinToExecutableVolume(DescriptionPath);
  }

  int32_t ExecuteProgram(const std::string& FileName, TShowCommand Show) override {
    return StartProgram(FileName, Show);
  }

  int32_t FindAssociatedProgram(const std::string& Document, std::string& Program) override {
    return QueryDesktopAssociation(Document, Program);
  }

  int32_t ExecuteWith(const std::string& Program, const std::string& Document,
                      TShowCommand Show) override {
    return StartAssociatedProgram(Program, Document, Show);
  }

  bool GetPlatformId(uint32_t& PlatformId) override { return ReadPlatformId(PlatformId); }

  // The :: calls the free function; without it the name would refer to this member and call
  // itself.
  bool IsNativeProgram(const std::string& FileName) override { return ::IsNativeProgram(FileName); }
};

}  // namespace

std::unique_ptr<TPlatform> MakeSystemPlatform() {
  return std::make_unique<TSystemPlatform>();
}
