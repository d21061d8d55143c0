// Authenticode signing of Windows programs, for `menutool sign` and `medium --sign`:
// osslsigncode on Linux (posix_Sign.cpp), Windows' own SignerSignEx2 on Windows
// (win32_Sign.cpp). A program is signed as a copy beside it that replaces it only once
// signed, so that any failure leaves it as it was.
#pragma once

#include <string>
#include <vector>

// Where the certificate's password is taken from when no --password-file is given: a
// password never goes on a command line, where every user of the machine can read it.
extern const char* const SignPasswordVariable;

struct TSignOptions {
  std::string Certificate;   // a PKCS #12 file (.pfx): the certificate and its private key
  std::string PasswordFile;  // the file that holds its password; empty: SignPasswordVariable
  std::string TimestampUrl;  // an RFC 3161 time-stamp server; empty: no time stamp
};

// What is needed before anything is signed: a system that can sign, a time-stamp URL
// that is one, the password, and a certificate that it opens and that may sign code
// today. False with Problem set otherwise.
bool PrepareSigning(const TSignOptions& Options, std::string& Password, std::string& Problem);

// Signs the program at Path (SHA-256) with what PrepareSigning accepted. False with
// Problem set, and the file as it was, when it is no Windows program or signing fails.
bool SignProgram(const std::string& Path, const TSignOptions& Options, const std::string& Password,
                 std::string& Problem);

// `menutool sign`: each of Programs signed, after all of them were found to be Windows
// programs. Returns the exit status; what failed went to standard error.
int SignPrograms(const TSignOptions& Options, const std::vector<std::string>& Programs);

// What the backends do. Whether this system can sign at all; the certificate opened
// with Password and checked; Original signed into the new file Signed.
bool CanSign(std::string& Problem);
bool CheckSigningCertificate(const std::string& Certificate, const std::string& Password,
                             std::string& Problem);
bool SignInto(const std::string& Original, const std::string& Signed, const TSignOptions& Options,
              const std::string& Password, std::string& Problem);
