#include "UDesignDocument.h"

TDesignDocument DocumentFrom(const TMainFormInfo& Info) {
  TDesignDocument Document;
  Document.Caption = Info.Caption;
  Document.BackGroundPic = Info.BackGroundPic;
  for (const auto& Entry : Info.Entries) {
    Document.Entries.push_back(*Entry);
    // The name belongs to a control of a shown menu, not to the description.
    Document.Entries.back().ControlName.clear();
  }
  return Document;
}

bool IsPushButton(const TButtonInfo& Entry) {
  return !IsClickArea(Entry);
}

bool IsKnownButtonType(int32_t ButtonType) {
  return ButtonType >= btExit && ButtonType <= btOpenDocument;
}

bool SameEntry(const TButtonInfo& A, const TButtonInfo& B) {
  return A.ButtonType == B.ButtonType && A.Top == B.Top && A.Left == B.Left && A.Width == B.Width &&
         A.Height == B.Height && A.Caption == B.Caption && A.Target == B.Target &&
         A.TargetNT == B.TargetNT;
}
