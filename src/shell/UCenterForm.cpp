#include "UCenterForm.h"

TCenterForm::TCenterForm(const TFormLayout& Layout) : Form(CreateFormWindow(Layout)) {}

void TCenterForm::CenterOnScreen() {
  const auto Position = CentredOnScreen(Form->Width(), Form->Height());
  Form->SetTop(Position.Top);
  Form->SetLeft(Position.Left);
}

// Integer division truncating toward zero, as the position has always been worked out.
TScreenPosition CentredOnScreen(int Width, int Height) {
  int ScreenWidth = 0;
  int ScreenHeight = 0;
  GetScreenSize(ScreenWidth, ScreenHeight);
  return {(ScreenWidth - Width) / 2, (ScreenHeight - Height) / 2};
}
