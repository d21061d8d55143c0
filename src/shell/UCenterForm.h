// The base of the launcher's windows: a form built from its stored layout, which can
// place itself in the middle of the screen.
#pragma once

#include <memory>
#include <utility>

#include "Widgets.h"

class TCenterForm {
 public:
  virtual ~TCenterForm() = default;
  TCenterForm(const TCenterForm&) = delete;
  TCenterForm& operator=(const TCenterForm&) = delete;

  // Moves the window, frame included, to the middle of the primary screen: top first,
  // then left. A window larger than the screen gets a negative position.
  void CenterOnScreen();

  TWindow& Window() { return *Form; }

 protected:
  // The plain construction: the window built from Layout, at the layout's position.
  explicit TCenterForm(const TFormLayout& Layout);

  std::unique_ptr<TWindow> Form;
};

// Where a window of that outer size stands in the middle of the primary screen. Halves
// are truncated toward zero, so a window larger than the screen gets a negative position.
struct TScreenPosition {
  int Left = 0;
  int Top = 0;
};
TScreenPosition CentredOnScreen(int Width, int Height);

// The centring construction: the plain construction (a derived form's constructor
// runs its OnCreate handler), then CenterOnScreen.
template <class TForm, class... TArgs>
std::unique_ptr<TForm> CreateCentred(TArgs&&... Args) {
  auto Form = std::make_unique<TForm>(std::forward<TArgs>(Args)...);
  Form->CenterOnScreen();
  return Form;
}
