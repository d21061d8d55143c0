// Signing with Windows' own SignerSignEx2 (mssign32.dll, Windows 8 and later), loaded
// when it is needed: a system without it gets a message that says so rather than a
// menutool.exe that does not start. The certificate is read with the crypto API.
#include "win32_Windows.h"
// After windows.h, which it needs.
#include <wincrypt.h>

#include <cstdio>
#include <string>
#include <vector>

#include "FileSystem.h"
#include "UFileNames.h"
#include "USign.h"
#include "win32_WideText.h"

namespace {

// The structures of mssign32.dll's functions as Microsoft documents them; MinGW-w64
// ships no header for them.
struct SIGNER_FILE_INFO {
  // Each of these structures begins with its own size, which SignInto fills with sizeof of that
  // structure before passing it on.
  DWORD cbSize;
  LPCWSTR pwszFileName;
  HANDLE hFile;
};
struct SIGNER_SUBJECT_INFO {
  DWORD cbSize;
  DWORD* pdwIndex;
  DWORD dwSubjectChoice;
  SIGNER_FILE_INFO* pSignerFileInfo;
};
struct SIGNER_CERT_STORE_INFO {
  DWORD cbSize;
  PCCERT_CONTEXT pSigningCert;
  DWORD dwCertPolicy;
  HCERTSTORE hCertStore;
};
struct SIGNER_CERT {
  DWORD cbSize;
  DWORD dwCertChoice;
  SIGNER_CERT_STORE_INFO* pCertStoreInfo;
  HWND hwnd;
};
struct SIGNER_SIGNATURE_INFO {
  DWORD cbSize;
  ALG_ID algidHash;
  DWORD dwAttrChoice;
  void* pAttrAuthcode;
  PCRYPT_ATTRIBUTES psAuthenticated;
  PCRYPT_ATTRIBUTES psUnauthenticated;
};
// The values chosen here say which member of a structure is used: a file as the subject, a
// certificate taken from a store with its chain, no extra attributes, and an RFC 3161 time stamp.
constexpr DWORD SIGNER_SUBJECT_FILE = 1, SIGNER_CERT_STORE = 2, SIGNER_CERT_POLICY_CHAIN = 2,
                SIGNER_NO_ATTR = 0, SIGNER_TIMESTAMP_RFC3161 = 2;

using TSignerSignEx2 = HRESULT(WINAPI*)(DWORD, SIGNER_SUBJECT_INFO*, SIGNER_CERT*,
                                        SIGNER_SIGNATURE_INFO*, void*, DWORD, PCSTR, PCWSTR,
                                        PCRYPT_ATTRIBUTES, void*, void**, void*, void*);
using TSignerFreeSignerContext = HRESULT(WINAPI*)(void*);

// Both pointers stay null when mssign32.dll cannot be loaded. A null Sign is what CanSign reports
// as no way to sign. FreeContext is checked separately before it is called.
struct TSigner {
  TSignerSignEx2 Sign = nullptr;
  TSignerFreeSignerContext FreeContext = nullptr;
};

// From the system folder only, never from the current one, where a medium's own
// mssign32.dll could lie.
TSigner LoadSigner() {
  TSigner Signer;
  HMODULE Module = LoadLibraryExW(L"mssign32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  if (!Module) return Signer;
  Signer.Sign = reinterpret_cast<TSignerSignEx2>(
      reinterpret_cast<void*>(GetProcAddress(Module, "SignerSignEx2")));
  Signer.FreeContext = reinterpret_cast<TSignerFreeSignerContext>(
      reinterpret_cast<void*>(GetProcAddress(Module, "SignerFreeSignerContext")));
  return Signer;
}

// Gives the system's text for Code with its trailing line breaks removed, then the code in eight
// hex digits, as in "Access is denied. (0x00000005)". When there is no text, it gives the number
// alone.
std::string SystemMessage(DWORD Code) {
  wchar_t* Text = nullptr;
  FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, Code, 0, reinterpret_cast<wchar_t*>(&Text), 0, nullptr);
  std::string Message = Text ? WideToUtf8(Text) : "";
  LocalFree(Text);
  while (!Message.empty() && (Message.back() == '\n' || Message.back() == '\r')) Message.pop_back();
  char Number[16];
  wsprintfA(Number, "0x%08lX", Code);
  return Message.empty() ? Number : Message + " (" + Number + ")";
}

// Asking with a null buffer only asks for the size, so success means the certificate carries the
// property. Any one of the three links the certificate to a private key, whether it comes from the
// older CSP world or from CNG.
bool HasPrivateKey(PCCERT_CONTEXT Certificate) {
  DWORD Size = 0;
  for (DWORD Property :
       {CERT_KEY_PROV_INFO_PROP_ID, CERT_NCRYPT_KEY_HANDLE_PROP_ID, CERT_KEY_CONTEXT_PROP_ID})
    if (CertGetCertificateContextProperty(Certificate, Property, nullptr, &Size)) return true;
  return false;
}

// The certificate store of a .pfx file, its keys kept in memory only.
class TPfxStore {
 public:
  // When the file cannot be opened or read, or its bytes are no PKCS #12 blob, IsPfx stays false
  // and Store stays null. OpenSigner then reports that it is not a .pfx file.
  TPfxStore(const std::string& Certificate, const std::string& Password) {
    std::vector<uint8_t> Bytes;
    std::FILE* File = OpenFile(Certificate, "rb");
    if (!File) return;
    uint8_t Buffer[4096];
    for (std::size_t Read; (Read = std::fread(Buffer, 1, sizeof Buffer, File)) > 0;)
      Bytes.insert(Bytes.end(), Buffer, Buffer + Read);
    std::fclose(File);
    CRYPT_DATA_BLOB Blob = {static_cast<DWORD>(Bytes.size()), Bytes.data()};
    if (!PFXIsPFXBlob(&Blob)) return;
    IsPfx = true;
    Store = PFXImportCertStore(&Blob, Utf8ToWide(Password).c_str(), PKCS12_NO_PERSIST_KEY);
    // Kept so that OpenSigner can tell a wrong password (ERROR_INVALID_PASSWORD) from every other
    // reason the import failed.
    if (!Store) Error = GetLastError();
  }
  ~TPfxStore() {
    if (Signer) CertFreeCertificateContext(Signer);
    if (Store) CertCloseStore(Store, 0);
  }
  TPfxStore(const TPfxStore&) = delete;
  TPfxStore& operator=(const TPfxStore&) = delete;

  // The certificate that comes with its private key.
  PCCERT_CONTEXT FindSigner() {
    // The first certificate that has a private key wins. Enumeration frees the context it was
    // given, so the one found is duplicated into Signer, which the destructor frees, and the
    // loop's own context is released because enumeration stops before it would free it.
    for (PCCERT_CONTEXT Each = nullptr;
         Store && (Each = CertEnumCertificatesInStore(Store, Each)) != nullptr;) {
      if (!HasPrivateKey(Each)) continue;
      Signer = CertDuplicateCertificateContext(Each);
      CertFreeCertificateContext(Each);
      return Signer;
    }
    return nullptr;
  }

  HCERTSTORE Store = nullptr;
  PCCERT_CONTEXT Signer = nullptr;
  bool IsPfx = false;
  DWORD Error = 0;
};

// A first call asks for the size and a second fills the buffer. Only the extension in the
// certificate counts, not usages set as properties. With no extension, or without the code-signing
// OID, the answer is false, which is the same rule as the OpenSSL check.
bool IsForCodeSigning(PCCERT_CONTEXT Certificate) {
  DWORD Size = 0;
  if (!CertGetEnhancedKeyUsage(Certificate, CERT_FIND_EXT_ONLY_ENHKEY_USAGE_FLAG, nullptr, &Size))
    return false;
  std::vector<uint8_t> Bytes(Size);
  auto* Usage = reinterpret_cast<CERT_ENHKEY_USAGE*>(Bytes.data());
  if (!CertGetEnhancedKeyUsage(Certificate, CERT_FIND_EXT_ONLY_ENHKEY_USAGE_FLAG, Usage, &Size))
    return false;
  for (DWORD Index = 0; Index < Usage->cUsageIdentifier; ++Index)
    if (std::string(Usage->rgpszUsageIdentifier[Index]) == szOID_PKIX_KP_CODE_SIGNING) return true;
  return false;
}

// The checks run in order and the first that fails sets Problem, so Problem must be empty on
// entry. With a null time, CertVerifyTimeValidity compares against now: above zero means expired,
// below zero means not valid yet.
bool OpenSigner(TPfxStore& Pfx, std::string& Problem) {
  if (!Pfx.IsPfx)
    Problem = "it is not a PKCS #12 (.pfx) file";
  else if (!Pfx.Store && Pfx.Error == ERROR_INVALID_PASSWORD)
    Problem = "the password is wrong";
  else if (!Pfx.Store)
    Problem = "Windows cannot open it: " + SystemMessage(Pfx.Error);
  else if (!Pfx.FindSigner())
    Problem = "it holds no certificate with its private key";
  else if (CertVerifyTimeValidity(nullptr, Pfx.Signer->pCertInfo) > 0)
    Problem = "it has expired; Windows does not trust what it signs";
  else if (CertVerifyTimeValidity(nullptr, Pfx.Signer->pCertInfo) < 0)
    Problem = "it is not valid yet";
  else if (!IsForCodeSigning(Pfx.Signer))
    Problem =
        "it is not a code-signing certificate (its extended key usage does not name "
        "code signing)";
  return Problem.empty();
}

}  // namespace

// Loads mssign32.dll again on each call and only looks for SignerSignEx2.
bool CanSign(std::string& Problem) {
  if (LoadSigner().Sign) return true;
  Problem =
      "this Windows has no SignerSignEx2 in mssign32.dll, its signing function (Windows "
      "8 and later have it); nothing was signed: sign on a later Windows, or on Linux, "
      "where menutool signs with osslsigncode";
  return false;
}

bool CheckSigningCertificate(const std::string& Certificate, const std::string& Password,
                             std::string& Problem) {
  TPfxStore Pfx(Certificate, Password);
  return OpenSigner(Pfx, Problem);
}

bool SignInto(const std::string& Original, const std::string& Signed, const TSignOptions& Options,
              const std::string& Password, std::string& Problem) {
  // The store must outlive the call to Sign, because StoreInfo points at its signer and store. The
  // certificate and the signing function are both checked before the copy is made, so a failure
  // leaves no copy behind, and Signer.Sign is never called while it is null.
  TPfxStore Pfx(Options.Certificate, Password);
  const TSigner Signer = LoadSigner();
  if (!OpenSigner(Pfx, Problem) || !CanSign(Problem) || !CopyFileTo(Original, Signed, Problem))
    return false;
  const std::wstring Name = Utf8ToWide(Signed);
  SIGNER_FILE_INFO File = {sizeof File, Name.c_str(), nullptr};
  DWORD Index = 0;
  SIGNER_SUBJECT_INFO Subject = {sizeof Subject, &Index, SIGNER_SUBJECT_FILE, &File};
  SIGNER_CERT_STORE_INFO StoreInfo = {sizeof StoreInfo, Pfx.Signer, SIGNER_CERT_POLICY_CHAIN,
                                      Pfx.Store};
  SIGNER_CERT Certificate = {sizeof Certificate, SIGNER_CERT_STORE, &StoreInfo, nullptr};
  // The hash is SHA-256 and no Authenticode attributes are added.
  SIGNER_SIGNATURE_INFO Signature = {sizeof Signature, CALG_SHA_256, SIGNER_NO_ATTR,
                                     nullptr,          nullptr,      nullptr};
  const std::wstring Url = Utf8ToWide(Options.TimestampUrl);
  const bool Stamped = !Url.empty();
  void* Context = nullptr;
  // Signs the copy at Signed in place, so Original is never touched. With a URL, the signature is
  // time-stamped over RFC 3161 with a SHA-256 digest; without one, all three time-stamp arguments
  // are zero or null.
  const HRESULT Result =
      Signer.Sign(0, &Subject, &Certificate, &Signature, nullptr,
                  Stamped ? SIGNER_TIMESTAMP_RFC3161 : 0, Stamped ? szOID_NIST_sha256 : nullptr,
                  Stamped ? Url.c_str() : nullptr, nullptr, nullptr, &Context, nullptr, nullptr);
  // The context is freed whatever the result, and only when one was returned.
  if (Context && Signer.FreeContext) Signer.FreeContext(Context);
  if (SUCCEEDED(Result)) return true;
  Problem = "SignerSignEx2 failed: " + SystemMessage(static_cast<DWORD>(Result));
  return false;
}
