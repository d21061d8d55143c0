// A throwaway certificate authority and the certificates it issued, made by openssl in
// a temporary folder for a test's life: for code signing, expired, and for servers
// only, each as a .pfx file with its private key; and what checks a signature with it.
#pragma once

#include <string>

#include "TestFiles.h"

class TCertificates {
 public:
  TCertificates();
  static constexpr const char* Password = "correct horse";

  // A file of the folder: ca.pem, codesign.pfx, expired.pfx, server.pfx, legacy.pfx
  // (codesign.pfx's certificate encrypted with RC2 and 3DES, as older tools and Windows
  // write them), password (the password and a line end), wrong (another password).
  std::string File(const std::string& Name) const { return Folder / Name; }
  // Whether osslsigncode verifies the signature of the program at Path against the CA.
  bool Verifies(const std::string& Path) const;

  bool Made = false;

 private:
  bool Issue(const std::string& Name, const std::string& Extensions, const std::string& Days);
  TTempFolder Folder;
};
