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

int NextInFocusOrder(int Count, int Current, bool Forward, const std::function<bool(int)>& Takes) {
  if (Count <= 0) return -1;
  const int Step = Forward ? 1 : Count - 1;
  int Index = Current >= 0 && Current < Count ? Current : (Forward ? Count - 1 : 0);
  for (int Tried = 0; Tried < Count; ++Tried) {
    Index = (Index + Step) % Count;
    if (Takes(Index)) return Index;
  }
  return -1;
}
