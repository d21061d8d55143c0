/*
 * Sends each message box, captioned with the application's title, to the answerer set for tests
 * when there is one, else to the backend's ShowMessageBox.
 */
#include "Dialogs.h"

#include <utility>

#include "Application.h"

namespace {

TMessageAnswerer Answerer;

void Show(TMessageKind Kind, const std::string& Text) {
  const TMessageBox Box{Kind, Application().Title, Text};
  if (Answerer)
    Answerer(Box);
  else
    ShowMessageBox(Box);
}

}  // namespace

void ShowMessage(const std::string& Text) {
  Show(mkMessage, Text);
}

void ShowErrorReport(const std::string& Text) {
  Show(mkErrorReport, Text);
}

void SetMessageAnswerer(TMessageAnswerer NewAnswerer) {
  Answerer = std::move(NewAnswerer);
}
