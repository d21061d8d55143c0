#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>

#include "Association.h"
#include "ShellResult.h"

namespace {

int32_t ShellResultOf(const GError* Error) {
  if (g_error_matches(Error, G_IO_ERROR, G_IO_ERROR_NOT_FOUND) ||
      g_error_matches(Error, G_SPAWN_ERROR, G_SPAWN_ERROR_NOENT)) {
    return ShellFileNotFound;
  }
  if (g_error_matches(Error, G_IO_ERROR, G_IO_ERROR_NOT_DIRECTORY)) return ShellPathNotFound;
  if (g_error_matches(Error, G_SPAWN_ERROR, G_SPAWN_ERROR_NOEXEC)) return ShellBadFormat;
  return ShellAccessDenied;
}

// The content type of Document, from its name and, for a local file, its first bytes.
// Empty, with Failure set, when it cannot be told.
std::string ContentTypeOf(const std::string& Document, int32_t& Failure) {
  Failure = ShellFileNotFound;
  if (Document.empty()) return "";
  g_autoptr(GFile) File = g_file_new_for_path(Document.c_str());
  g_autoptr(GError) Error = nullptr;
  g_autoptr(GFileInfo) Info = g_file_query_info(File, G_FILE_ATTRIBUTE_STANDARD_CONTENT_TYPE,
                                                G_FILE_QUERY_INFO_NONE, nullptr, &Error);
  if (!Info) {
    Failure = ShellResultOf(Error);
    return "";
  }
  const char* Type = g_file_info_get_content_type(Info);
  Failure = ShellNoAssociation;
  return Type ? Type : "";
}

}  // namespace

int32_t QueryDesktopAssociation(const std::string& Document, std::string& Program) {
  Program.clear();
  int32_t Failure;
  std::string ContentType = ContentTypeOf(Document, Failure);
  if (ContentType.empty()) return Failure;
  g_autoptr(GAppInfo) Application = g_app_info_get_default_for_type(ContentType.c_str(), FALSE);
  const char* Id = Application ? g_app_info_get_id(Application) : nullptr;
  if (!Id) return ShellNoAssociation;
  Program = Id;
  return ShellStarted;
}

// Show is not used: see StartProgram.
int32_t StartAssociatedProgram(const std::string& Program, const std::string& Document,
                               TShowCommand /*Show*/) {
  g_autoptr(GDesktopAppInfo) Application = g_desktop_app_info_new(Program.c_str());
  // The desktop drops an application whose program has gone since it was found.
  if (!Application) return ShellFileNotFound;
  g_autoptr(GFile) File = g_file_new_for_path(Document.c_str());
  g_autoptr(GList) Files = g_list_append(nullptr, File);
  g_autoptr(GError) Error = nullptr;
  if (!g_app_info_launch(G_APP_INFO(Application), Files, nullptr, &Error)) {
    return ShellResultOf(Error);
  }
  return ShellStarted;
}
