// The desktop's default application for a document's type comes from GIO, which is
// opened only when a document is opened: the launcher on a medium must start on
// machines whose GIO has another version or none at all. Where GIO cannot be opened,
// xdg-open, the freedesktop command that every desktop provides, opens the document.
#include <dlfcn.h>
#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <type_traits>

#include "Association.h"
#include "ShellResult.h"
#include "posix_Process.h"

namespace {

// The few GIO functions the association needs, looked up in the library at run time.
// The headers give their exact types; nothing links against GIO.
struct TGio {
  decltype(&g_file_new_for_path) FileNewForPath;
  decltype(&g_file_query_info) FileQueryInfo;
  decltype(&g_file_info_get_content_type) FileInfoGetContentType;
  decltype(&g_app_info_get_default_for_type) AppInfoGetDefaultForType;
  decltype(&g_app_info_get_id) AppInfoGetId;
  decltype(&g_app_info_launch) AppInfoLaunch;
  decltype(&g_desktop_app_info_new) DesktopAppInfoNew;
  decltype(&g_list_append) ListAppend;
  decltype(&g_list_free) ListFree;
  decltype(&g_object_unref) ObjectUnref;
  decltype(&g_error_free) ErrorFree;
  decltype(&g_error_matches) ErrorMatches;
  decltype(&g_io_error_quark) IoErrorQuark;
  decltype(&g_spawn_error_quark) SpawnErrorQuark;
};

template <typename TFunction>
bool LookUp(void* Library, const char* Name, TFunction& Function) {
  Function = reinterpret_cast<TFunction>(dlsym(Library, Name));
  return Function != nullptr;
}

bool LookUpAll(void* Library, TGio& Gio) {
  return LookUp(Library, "g_file_new_for_path", Gio.FileNewForPath) &&
         LookUp(Library, "g_file_query_info", Gio.FileQueryInfo) &&
         LookUp(Library, "g_file_info_get_content_type", Gio.FileInfoGetContentType) &&
         LookUp(Library, "g_app_info_get_default_for_type", Gio.AppInfoGetDefaultForType) &&
         LookUp(Library, "g_app_info_get_id", Gio.AppInfoGetId) &&
         LookUp(Library, "g_app_info_launch", Gio.AppInfoLaunch) &&
         LookUp(Library, "g_desktop_app_info_new", Gio.DesktopAppInfoNew) &&
         LookUp(Library, "g_list_append", Gio.ListAppend) &&
         LookUp(Library, "g_list_free", Gio.ListFree) &&
         LookUp(Library, "g_object_unref", Gio.ObjectUnref) &&
         LookUp(Library, "g_error_free", Gio.ErrorFree) &&
         LookUp(Library, "g_error_matches", Gio.ErrorMatches) &&
         LookUp(Library, "g_io_error_quark", Gio.IoErrorQuark) &&
         LookUp(Library, "g_spawn_error_quark", Gio.SpawnErrorQuark);
}

// GIO, opened on first use and kept: it registers types that cannot be unloaded.
// Null where the system has no usable GIO.
const TGio* Gio() {
  static TGio Functions;
  static const TGio* Loaded = []() -> const TGio* {
    void* Library = dlopen("libgio-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!Library) return nullptr;
    return LookUpAll(Library, Functions) ? &Functions : nullptr;
  }();
  return Loaded;
}

// Owns one GObject reference or GError, released through the loaded library.
template <typename T>
class TGioOwned {
 public:
  explicit TGioOwned(T* Value = nullptr) : Value(Value) {}
  TGioOwned(const TGioOwned&) = delete;
  TGioOwned& operator=(const TGioOwned&) = delete;
  ~TGioOwned() {
    if (!Value) return;
    if constexpr (std::is_same_v<T, GError>) {
      Gio()->ErrorFree(Value);
    } else {
      Gio()->ObjectUnref(Value);
    }
  }
  T* Get() const { return Value; }
  T** Out() { return &Value; }

 private:
  T* Value;
};

int32_t ShellResultOf(const TGio& Gio, const GError* Error) {
  const GQuark IoError = Gio.IoErrorQuark();
  const GQuark SpawnError = Gio.SpawnErrorQuark();
  if (Gio.ErrorMatches(Error, IoError, G_IO_ERROR_NOT_FOUND) ||
      Gio.ErrorMatches(Error, SpawnError, G_SPAWN_ERROR_NOENT)) {
    return ShellFileNotFound;
  }
  if (Gio.ErrorMatches(Error, IoError, G_IO_ERROR_NOT_DIRECTORY)) return ShellPathNotFound;
  if (Gio.ErrorMatches(Error, SpawnError, G_SPAWN_ERROR_NOEXEC)) return ShellBadFormat;
  return ShellAccessDenied;
}

// The content type of Document, from its name and, for a local file, its first bytes.
// Empty, with Failure set, when it cannot be told.
std::string ContentTypeOf(const TGio& Gio, const std::string& Document, int32_t& Failure) {
  Failure = ShellFileNotFound;
  if (Document.empty()) return "";
  TGioOwned<GFile> File(Gio.FileNewForPath(Document.c_str()));
  TGioOwned<GError> Error;
  TGioOwned<GFileInfo> Info(Gio.FileQueryInfo(File.Get(), G_FILE_ATTRIBUTE_STANDARD_CONTENT_TYPE,
                                              G_FILE_QUERY_INFO_NONE, nullptr, Error.Out()));
  if (!Info.Get()) {
    Failure = ShellResultOf(Gio, Error.Get());
    return "";
  }
  const char* Type = Gio.FileInfoGetContentType(Info.Get());
  Failure = ShellNoAssociation;
  return Type ? Type : "";
}

int32_t QueryGioAssociation(const TGio& Gio, const std::string& Document, std::string& Program) {
  int32_t Failure;
  std::string ContentType = ContentTypeOf(Gio, Document, Failure);
  if (ContentType.empty()) return Failure;
  TGioOwned<GAppInfo> Application(Gio.AppInfoGetDefaultForType(ContentType.c_str(), FALSE));
  const char* Id = Application.Get() ? Gio.AppInfoGetId(Application.Get()) : nullptr;
  if (!Id) return ShellNoAssociation;
  Program = Id;
  return ShellStarted;
}

int32_t LaunchWithGio(const TGio& Gio, const std::string& Program, const std::string& Document) {
  TGioOwned<GDesktopAppInfo> Application(Gio.DesktopAppInfoNew(Program.c_str()));
  // The desktop drops an application whose program has gone since it was found.
  if (!Application.Get()) return ShellFileNotFound;
  TGioOwned<GFile> File(Gio.FileNewForPath(Document.c_str()));
  GList* Files = Gio.ListAppend(nullptr, File.Get());
  TGioOwned<GError> Error;
  // A GDesktopAppInfo is a GAppInfo: GObject's interfaces are plain pointer casts.
  const bool Launched = Gio.AppInfoLaunch(reinterpret_cast<GAppInfo*>(Application.Get()), Files,
                                          nullptr, Error.Out());
  Gio.ListFree(Files);
  return Launched ? ShellStarted : ShellResultOf(Gio, Error.Get());
}

// The full path of an executable Name in one of PATH's folders; empty when none.
std::string FindInPath(const std::string& Name) {
  const char* Path = std::getenv("PATH");
  std::string Folders = Path ? Path : "";
  size_t Start = 0;
  while (Start <= Folders.size()) {
    size_t End = Folders.find(':', Start);
    if (End == std::string::npos) End = Folders.size();
    std::string Folder = Folders.substr(Start, End - Start);
    // An empty entry is the current folder, which a medium must not get to choose.
    if (!Folder.empty() && Folder[0] == '/') {
      std::string Candidate = Folder + "/" + Name;
      if (access(Candidate.c_str(), X_OK) == 0) return Candidate;
    }
    Start = End + 1;
  }
  return "";
}

}  // namespace

int32_t QueryDesktopAssociation(const std::string& Document, std::string& Program) {
  Program.clear();
  if (const TGio* Loaded = Gio()) return QueryGioAssociation(*Loaded, Document, Program);
  if (access(Document.c_str(), F_OK) != 0) return ShellFileNotFound;
  // A desktop id never starts with a slash: StartAssociatedProgram tells them apart.
  Program = FindInPath("xdg-open");
  if (!Program.empty()) return ShellStarted;
  std::fprintf(stderr,
               "launcher: cannot open %s: this system has neither GIO (libgio-2.0.so.0) nor "
               "xdg-open to find the program for its type\n",
               Document.c_str());
  return ShellNoAssociation;
}

// Show is not used: see StartProgram.
int32_t StartAssociatedProgram(const std::string& Program, const std::string& Document,
                               TShowCommand /*Show*/) {
  if (!Program.empty() && Program[0] == '/') return StartDetachedProgram(Program, Document);
  const TGio* Loaded = Gio();
  if (!Loaded) return ShellFileNotFound;
  return LaunchWithGio(*Loaded, Program, Document);
}
