// Signing with osslsigncode, run as a program of its own; the certificate is checked
// first with OpenSSL, since osslsigncode signs with an expired certificate or one that
// is not for code signing without a word.
#include <fcntl.h>
#include <openssl/bio.h>
#include <openssl/pkcs12.h>
#include <openssl/provider.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "URunLogged.h"
#include "USign.h"

namespace {

template <typename T, void (*Free)(T*)>
struct TOpenSslFree {
  void operator()(T* Object) const { Free(Object); }
};
using TBio = std::unique_ptr<BIO, TOpenSslFree<BIO, BIO_free_all>>;
using TPkcs12 = std::unique_ptr<PKCS12, TOpenSslFree<PKCS12, PKCS12_free>>;
using TX509 = std::unique_ptr<X509, TOpenSslFree<X509, X509_free>>;
using TKey = std::unique_ptr<EVP_PKEY, TOpenSslFree<EVP_PKEY, EVP_PKEY_free>>;

void FreeCertificates(STACK_OF(X509) * Certificates) {
  sk_X509_pop_free(Certificates, X509_free);
}

std::string TimeText(const ASN1_TIME* Time) {
  TBio Text(BIO_new(BIO_s_mem()));
  ASN1_TIME_print(Text.get(), Time);
  char* Data = nullptr;
  const long Length = BIO_get_mem_data(Text.get(), &Data);
  return std::string(Data, static_cast<std::size_t>(Length));
}

// Certificates that Windows made, and older tools, are often encrypted with RC2 or
// 3DES, which OpenSSL 3 keeps in its legacy provider; osslsigncode loads it too. Once
// one provider is loaded by name, the default one is no longer loaded by itself: it is
// named too. Both stay for the rest of the run and are unloaded at its end, before
// OpenSSL cleans up, so that nothing of them is left behind.
class TCipherProviders {
 public:
  TCipherProviders()
      : Legacy(OSSL_PROVIDER_load(nullptr, "legacy")),
        Default(Legacy ? OSSL_PROVIDER_load(nullptr, "default") : nullptr) {}
  ~TCipherProviders() {
    if (Default) OSSL_PROVIDER_unload(Default);
    if (Legacy) OSSL_PROVIDER_unload(Legacy);
  }
  TCipherProviders(const TCipherProviders&) = delete;
  TCipherProviders& operator=(const TCipherProviders&) = delete;

 private:
  OSSL_PROVIDER* Legacy;
  OSSL_PROVIDER* Default;
};

void LoadLegacyCiphers() {
  static const TCipherProviders Providers;
}

bool CheckValidity(X509* Certificate, std::string& Problem) {
  if (X509_cmp_current_time(X509_get0_notAfter(Certificate)) < 0)
    Problem = "it expired on " + TimeText(X509_get0_notAfter(Certificate)) +
              "; Windows does not trust what it signs";
  else if (X509_cmp_current_time(X509_get0_notBefore(Certificate)) > 0)
    Problem = "it is not valid before " + TimeText(X509_get0_notBefore(Certificate));
  else if (!(X509_get_extension_flags(Certificate) & EXFLAG_XKUSAGE) ||
           !(X509_get_extended_key_usage(Certificate) & XKU_CODE_SIGN))
    Problem =
        "it is not a code-signing certificate (its extended key usage does not name "
        "code signing)";
  return Problem.empty();
}

// A file for the password alone, in a folder of its own that only this user can
// enter, so that osslsigncode reads it there (-readpass) rather than from its command
// line. Both go with the object, on every path.
class TPasswordFile {
 public:
  TPasswordFile(const std::string& Password, std::string& Problem) {
    const char* Temporary = std::getenv("TMPDIR");
    std::string Template =
        std::string(Temporary && *Temporary ? Temporary : "/tmp") + "/menutool-sign-XXXXXX";
    if (!mkdtemp(Template.data())) {
      Problem = std::string("cannot make a private folder: ") + std::strerror(errno);
      return;
    }
    Folder = Template;
    const std::string Name = Folder + "/password";
    const int File = open(Name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    const bool Written = File >= 0 && write(File, Password.data(), Password.size()) ==
                                          static_cast<ssize_t>(Password.size());
    if (File >= 0 && close(File) == 0 && Written) Path = Name;
    if (Path.empty()) Problem = "cannot write the password file for osslsigncode";
  }
  ~TPasswordFile() {
    if (Folder.empty()) return;
    unlink((Folder + "/password").c_str());
    unlink(Log().c_str());
    rmdir(Folder.c_str());
  }
  TPasswordFile(const TPasswordFile&) = delete;
  TPasswordFile& operator=(const TPasswordFile&) = delete;

  std::string Path;  // empty when it could not be made
  std::string Log() const { return Folder + "/osslsigncode.log"; }

 private:
  std::string Folder;
};

std::vector<std::string> SigningCommand(const std::string& Original, const std::string& Signed,
                                        const TSignOptions& Options,
                                        const std::string& PasswordFile) {
  std::vector<std::string> Command = {"osslsigncode", "sign",       "-pkcs12", Options.Certificate,
                                      "-readpass",    PasswordFile, "-h",      "sha256"};
  if (!Options.TimestampUrl.empty()) Command.insert(Command.end(), {"-ts", Options.TimestampUrl});
  Command.insert(Command.end(), {"-in", Original, "-out", Signed});
  return Command;
}

}  // namespace

bool CanSign(std::string&) {
  return true;
}

bool CheckSigningCertificate(const std::string& Certificate, const std::string& Password,
                             std::string& Problem) {
  LoadLegacyCiphers();
  TBio File(BIO_new_file(Certificate.c_str(), "rb"));
  TPkcs12 Container(File ? d2i_PKCS12_bio(File.get(), nullptr) : nullptr);
  if (!Container) {
    Problem = "it is not a PKCS #12 (.pfx) file";
    return false;
  }
  if (!PKCS12_verify_mac(Container.get(), Password.c_str(), static_cast<int>(Password.size()))) {
    Problem = "the password is wrong";
    return false;
  }
  EVP_PKEY* Key = nullptr;
  X509* Signer = nullptr;
  STACK_OF(X509)* Chain = nullptr;
  const bool Parsed = PKCS12_parse(Container.get(), Password.c_str(), &Key, &Signer, &Chain) == 1;
  const TKey KeyHolder(Key);
  const TX509 SignerHolder(Signer);
  FreeCertificates(Chain);
  if (!Parsed || !Key || !Signer) {
    Problem = "it holds no certificate with its private key";
    return false;
  }
  return CheckValidity(Signer, Problem);
}

bool SignInto(const std::string& Original, const std::string& Signed, const TSignOptions& Options,
              const std::string& Password, std::string& Problem) {
  struct stat Facts;
  if (stat(Original.c_str(), &Facts) != 0) {
    Problem = std::strerror(errno);
    return false;
  }
  const TPasswordFile PasswordFile(Password, Problem);
  if (PasswordFile.Path.empty()) return false;
  const int Status =
      RunLogged(SigningCommand(Original, Signed, Options, PasswordFile.Path), PasswordFile.Log());
  if (Status < 0) {
    Problem = "cannot run osslsigncode (" + std::string(std::strerror(errno)) +
              "); install it, e.g. apt-get install osslsigncode";
    return false;
  }
  if (Status != 0) {
    const std::string Log = ReadLog(PasswordFile.Log());
    Problem = "osslsigncode failed (exit status " + std::to_string(Status) + ")" +
              (Log.empty() ? "" : ":\n" + Log);
    return false;
  }
  // The signed copy takes the original's place: its permissions too.
  if (chmod(Signed.c_str(), Facts.st_mode & 07777) == 0) return true;
  Problem = std::strerror(errno);
  return false;
}
