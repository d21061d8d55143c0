/*
 * Runs openssl through the shell in the certificate folder to make a self-signed CA, one signer
 * key and request, and certificates issued from that request with different extensions and
 * lifetimes, each exported with the password file; osslsigncode checks signatures against the CA.
 */
#include "TestCertificates.h"

#include <cstdlib>

namespace {

const char* const Quiet = " >/dev/null 2>&1";

int Shell(const std::string& Command) {
  return std::system(Command.c_str());
}

}  // namespace

TCertificates::TCertificates() {
  // openssl's file: password source reads the first line of the file.
  WriteText(Folder / "password", std::string(Password) + "\n");
  WriteText(Folder / "wrong", "wrong horse\n");
  WriteText(Folder / "codesign.ext", "extendedKeyUsage=codeSigning\nkeyUsage=digitalSignature\n");
  WriteText(Folder / "server.ext", "extendedKeyUsage=serverAuth\nkeyUsage=digitalSignature\n");
  // Made is true only when every command returns 0; && stops at the first failure, so later files
  // are not made.
  Made = Shell("cd " + Folder.Path().string() +
               " && openssl req -x509 -newkey rsa:2048 -nodes -keyout ca.key -out ca.pem -days 2"
               " -subj '/CN=Throwaway Test CA' -addext basicConstraints=critical,CA:TRUE"
               " -addext keyUsage=critical,keyCertSign" +
               Quiet +
               " && openssl req -newkey rsa:2048 -nodes -keyout signer.key -out signer.csr"
               " -subj '/CN=Throwaway Test Signer'" +
               Quiet) == 0 &&
         Issue("codesign", "codesign.ext", "2") && Issue("expired", "codesign.ext", "-1") &&
         Issue("server", "server.ext", "2") &&
         Shell("cd " + Folder.Path().string() +
               " && openssl pkcs12 -export -legacy -in codesign.pem -inkey signer.key"
               " -out legacy.pfx -passout file:password" +
               Quiet) == 0;
}

// Days "-1": a certificate whose end lies a day before now, as an expired one's does.
bool TCertificates::Issue(const std::string& Name, const std::string& Extensions,
                          const std::string& Days) {
  // All issued certificates share signer.key and signer.csr; -CAcreateserial makes the serial file
  // on first use.
  return Shell("cd " + Folder.Path().string() +
               " && openssl x509 -req -in signer.csr -CA ca.pem -CAkey ca.key -CAcreateserial"
               " -out " +
               Name + ".pem -days " + Days + " -extfile " + Extensions + Quiet +
               " && openssl pkcs12 -export -in " + Name + ".pem -inkey signer.key -out " + Name +
               ".pfx -passout file:password" + Quiet) == 0;
}

bool TCertificates::Verifies(const std::string& Path) const {
  // A zero exit status is taken as verified.
  return Shell("osslsigncode verify -CAfile " + File("ca.pem") + " -in '" + Path + "'" + Quiet) ==
         0;
}
