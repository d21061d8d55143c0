// What the menu asks of the system while an author previews a medium folder: the
// folder stands in for the volume the launcher runs from, so no mount is needed.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Platform.h"

// The description is given in memory (a TMediumDescription's Source: MediumFolder's
// install.txt packed when it has one, else its install.ini, or an editor's menu), and
// paths from it resolve under MediumFolder, as
// they would under the root of the medium's volume (leading separator or not: the
// launcher's current folder is that root). Programs and documents are really started,
// in MediumFolder as the launcher starts them in its current folder.
class TMediumPlatform : public TPlatform {
 public:
  // MediumFolder: an absolute path.
  TMediumPlatform(std::string MediumFolder, TDescriptionSource Menu);

  TDescriptionSource Description() override { return Menu; }
  std::string JoinToDrive(const std::string& DescriptionPath) override;
  int32_t ExecuteProgram(const std::string& FileName, TShowCommand Show) override;
  int32_t FindAssociatedProgram(const std::string& Document, std::string& Program) override;
  int32_t ExecuteWith(const std::string& Program, const std::string& Document,
                      TShowCommand Show) override;
  bool GetPlatformId(uint32_t& PlatformId) override;
  bool IsNativeProgram(const std::string& FileName) override;

 private:
  std::string MediumFolder;
  TDescriptionSource Menu;
  std::unique_ptr<TPlatform> System;
};

// Starts nothing: each action that would succeed is told through Tell ("Would run
// ...", "Would open ... with ..."); one that would fail returns the failure that the
// launcher turns into its own message. Associations are looked up for real.
class TSimulatingPlatform : public TMediumPlatform {
 public:
  using TTell = std::function<void(const std::string& Text)>;
  TSimulatingPlatform(std::string MediumFolder, TDescriptionSource Menu, TTell Tell);

  int32_t ExecuteProgram(const std::string& FileName, TShowCommand Show) override;
  int32_t ExecuteWith(const std::string& Program, const std::string& Document,
                      TShowCommand Show) override;

  // What ExecuteProgram would do with FileName, without doing it: "run FileName" or
  // "open FileName with Program"; "" when it would fail, with the shell error code
  // in Result (else a value greater than 32).
  std::string WouldStart(const std::string& FileName, int32_t& Result);

 private:
  TTell Tell;
};
