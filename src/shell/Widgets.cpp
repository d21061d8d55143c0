#include "Widgets.h"

void TButton::SetCaption(const std::string& NewCaption) {
  Caption = NewCaption;
  ShowCaption(Caption);
}

void TButton::NameChanged(const std::string& OldName) {
  if (Caption == OldName) SetCaption(Name());
}

// A modal window that goes without a modal result, as it does when the program is
// told to quit, has been cancelled.
TModalResult TWindow::ShowModal() {
  ModalResult = mrNone;
  Modal = true;
  BeginModal();
  while (ModalResult == mrNone && Visible() && HandleNextEvent()) {
  }
  EndModal();
  Modal = false;
  return ModalResult == mrNone ? mrCancel : ModalResult;
}

void TWindow::CloseBoxClicked() {
  if (Modal)
    ModalResult = mrCancel;
  else
    Close();
}
