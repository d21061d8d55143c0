#include "UCenterForm.h"

TCenterForm::TCenterForm(const TFormLayout& Layout) : Form(CreateWindow(Layout)) {}

// Integer division truncating toward zero, as the position has always been worked out.
void TCenterForm::CenterOnScreen() {
  int ScreenWidth = 0;
  int ScreenHeight = 0;
  GetScreenSize(ScreenWidth, ScreenHeight);
  Form->SetTop((ScreenHeight - Form->Height()) / 2);
  Form->SetLeft((ScreenWidth - Form->Width()) / 2);
}
