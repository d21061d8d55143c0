#include "fltk_Widgets.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Image.H>
#include <FL/Fl_Tooltip.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <cmath>
#include <vector>

#include "DisplayScale.h"
#include "StretchedPicture.h"
#include "UButtonStyle.h"
#include "fltk_ButtonPictures.h"
#include "fltk_DisplayScale.h"
#include "fltk_Look.h"
#include "fltk_Text.h"

namespace {

// FLTK draws hints with symbols on; a doubled "@" is drawn as one.
std::string LiteralHint(const std::string& Hint) {
  std::string Escaped;
  for (char Letter : Hint) {
    if (Letter == '@') Escaped += '@';
    Escaped += Letter;
  }
  return Escaped;
}

// The window's cursor follows the control under the pointer.
template <class TBase>
class TCursorWidget : public TBase {
 public:
  using TBase::TBase;
  Fl_Cursor Cursor = FL_CURSOR_DEFAULT;

  int handle(int Event) override {
    const int Used = TBase::handle(Event);
    if (Event == FL_ENTER && this->window()) this->window()->cursor(Cursor);
    if (Event == FL_LEAVE && this->window()) this->window()->cursor(FL_CURSOR_DEFAULT);
    return Used;
  }
};

// A stretched picture as FLTK draws it: the image draws the pixels it is given, and X
// keeps a copy of them made at its first drawing.
std::unique_ptr<Fl_RGB_Image> MakeFltkPicture(const TBitmap& Pixels) {
  return std::make_unique<Fl_RGB_Image>(Pixels.Pixels.data(), Pixels.Width, Pixels.Height,
                                        Pixels.Depth);
}

bool IsPushButton(const Fl_Widget* Widget) {
  const auto* Button = dynamic_cast<const Fl_Button*>(Widget);
  return Button && Button->type() == FL_NORMAL_BUTTON;
}

bool IsRadioButton(const Fl_Widget* Widget) {
  const auto* Button = dynamic_cast<const Fl_Button*>(Widget);
  return Button && Button->type() == FL_RADIO_BUTTON;
}

bool IsClickArea(const Fl_Widget* Widget);

// A form's window, with the keyboard that both systems share (see NextInFocusOrder).
// FLTK on its own would move the focus in paint order, where click areas lie beneath
// every push button, move it among push buttons with the arrow keys, and leave Enter
// to the default button alone.
class TFormWindow : public Fl_Double_Window {
 public:
  using Fl_Double_Window::Fl_Double_Window;

  // True from a key that moves the focus until the next click: a click area shows its
  // focus ring only then, as Windows hides focus rectangles from users of the mouse.
  bool KeyboardCues() const { return Cues; }

  // Widgets that may take the focus, in creation order.
  void JoinFocusOrder(Fl_Widget& Widget) { FocusOrder.push_back(&Widget); }
  void Forget(Fl_Widget& Widget) { std::erase(FocusOrder, &Widget); }

  int handle(int Event) override {
    switch (Event) {
      case FL_FOCUS:
        // The first time, the first control in creation order; later FLTK gives back
        // the control that had the focus.
        if (!FocusSettled) {
          FocusSettled = true;
          if (MoveFocus(true)) return 1;
        }
        break;
      case FL_PUSH:
        ShowKeyboardCues(false);
        break;
      case FL_KEYBOARD:
        if (HandleKey()) return 1;
        break;
      case FL_SHORTCUT:
        // Keys reach a window where no control has the focus as shortcuts: where no
        // window manager gave the window the focus, for one. It takes it as it would.
        if (!contains(Fl::focus()) && take_focus() && HandleKey()) return 1;
        break;
      default:
        break;
    }
    return Fl_Double_Window::handle(Event);
  }

 private:
  std::vector<Fl_Widget*> FocusOrder;
  bool Cues = false;
  bool FocusSettled = false;

  int IndexOf(const Fl_Widget* Widget) const {
    const auto Found = std::find(FocusOrder.begin(), FocusOrder.end(), Widget);
    return Found == FocusOrder.end() ? -1 : static_cast<int>(Found - FocusOrder.begin());
  }

  // Of a group of radio buttons only the checked one is a stop.
  static bool Takes(Fl_Widget* Widget) {
    return Widget->visible() && Widget->active() && Widget->visible_focus() &&
           (!IsRadioButton(Widget) || static_cast<const Fl_Button*>(Widget)->value());
  }

  bool MoveFocus(bool Forward) {
    const int Next =
        NextInFocusOrder(static_cast<int>(FocusOrder.size()), IndexOf(Fl::focus()), Forward,
                         [this](int Index) { return Takes(FocusOrder[Index]); });
    return Next >= 0 && FocusOrder[Next]->take_focus();
  }

  // The arrow keys move to the next or previous radio button of the group, wrapping
  // round, and check it; elsewhere they do nothing.
  void MoveInGroup(bool Forward) {
    const int Current = IndexOf(Fl::focus());
    if (Current < 0 || !IsRadioButton(FocusOrder[Current])) return;
    int First = Current;
    int Last = Current;
    while (First > 0 && IsRadioButton(FocusOrder[First - 1])) --First;
    while (Last + 1 < static_cast<int>(FocusOrder.size()) && IsRadioButton(FocusOrder[Last + 1]))
      ++Last;
    const int Size = Last - First + 1;
    auto* Next = static_cast<Fl_Button*>(
        FocusOrder[First + (Current - First + (Forward ? 1 : Size - 1)) % Size]);
    Next->take_focus();
    if (Next->value()) return;
    Next->setonly();
    Next->do_callback();
  }

  bool HandleKey() {
    if (Fl::event_state() & (FL_CTRL | FL_ALT | FL_META)) return false;
    const int Key = Fl::event_key();
    Fl_Widget* Focus = Fl::focus();
    switch (Key) {
      case FL_Tab:
        ShowKeyboardCues(true);
        MoveFocus(!(Fl::event_state() & FL_SHIFT));
        return true;
      case FL_Enter:
      case FL_KP_Enter:  // the focused push button, else the default button's shortcut
        if (!IsPushButton(Focus) && !IsClickArea(Focus)) return false;
        Focus->do_callback();
        return true;
      case ' ':  // buttons press themselves
        if (!IsClickArea(Focus)) return false;
        Focus->do_callback();
        return true;
      case FL_Up:
      case FL_Left:
      case FL_Down:
      case FL_Right:
        ShowKeyboardCues(true);
        MoveInGroup(Key == FL_Down || Key == FL_Right);
        return true;
      default:
        return false;
    }
  }

  void ShowKeyboardCues(bool On) {
    if (Cues == On) return;
    Cues = On;
    if (IsClickArea(Fl::focus())) redraw();
  }
};

// A picture, or, without one, an area that draws nothing. It takes the pointer only
// where it has a click, a hint or a cursor of its own, and the focus only where it has
// a click: a click area with the focus draws a ring around itself, after a key only.
class TPictureBox : public Fl_Widget {
 public:
  TPictureBox() : Fl_Widget(0, 0, 0, 0) {
    box(FL_NO_BOX);
    visible_focus(0);
  }
  Fl_Cursor Cursor = FL_CURSOR_DEFAULT;
  bool Clickable = false;

  void draw() override {
    if (auto* Shown = Picture.At(w(), h())) Shown->draw(x(), y());
    const auto* Form = dynamic_cast<TFormWindow*>(window());
    if (Fl::focus() == this && Form && Form->KeyboardCues()) DrawFocusRing();
  }

  int handle(int Event) override {
    const bool TakesPointer = Clickable || tooltip() || Cursor != FL_CURSOR_DEFAULT;
    switch (Event) {
      case FL_ENTER:
        if (TakesPointer && window()) window()->cursor(Cursor);
        return TakesPointer;
      case FL_LEAVE:
        if (TakesPointer && window()) window()->cursor(FL_CURSOR_DEFAULT);
        return TakesPointer;
      case FL_MOVE:
        return TakesPointer;
      case FL_PUSH:
        return Clickable;
      case FL_RELEASE:
        if (Clickable && Fl::event_inside(this)) do_callback();
        return Clickable;
      case FL_FOCUS:
      case FL_UNFOCUS:
        // The ring comes or goes: what lies beneath shows through the area.
        if (Clickable && window()) window()->redraw();
        return Clickable;
      default:
        return 0;
    }
  }

  void SetClickable(bool On) {
    Clickable = On;
    visible_focus(On);
  }

  void SetPicture(TBitmap Source) {
    Picture.SetPicture(std::move(Source));
    redraw();
  }

 private:
  // Dark outside, light inside, so that it shows on any picture.
  void DrawFocusRing() {
    fl_color(FL_BLACK);
    fl_rect(x(), y(), w(), h());
    fl_rect(x() + 2, y() + 2, w() - 4, h() - 4);
    fl_color(FL_WHITE);
    fl_rect(x() + 1, y() + 1, w() - 2, h() - 2);
  }

  TStretchedPicture<Fl_RGB_Image> Picture{MakeFltkPicture};
};

bool IsClickArea(const Fl_Widget* Widget) {
  const auto* Area = dynamic_cast<const TPictureBox*>(Widget);
  return Area && Area->Clickable;
}

class TFltkWindow;

// What every control of this backend does the same way. The widget belongs to the
// control: destroying the control takes it off its window and frees it.
template <class TInterface, class TWidget>
class TFltkControl : public TInterface, public TFltkWidgetHolder {
 public:
  explicit TFltkControl(TFltkWindow& Owner);
  ~TFltkControl() override {
    if (auto* Form = dynamic_cast<TFormWindow*>(Widget_->parent())) Form->Forget(*Widget_);
    if (Widget_->parent()) {
      Widget_->parent()->redraw();
      Widget_->parent()->remove(Widget_);
    }
    delete Widget_;
  }

  Fl_Widget* Widget() override { return Widget_; }

  void SetBounds(int Left, int Top, int Width, int Height) override {
    const auto Pixels = ScaledRect(Scale, Left, Top, Width, Height);
    Widget_->resize(Pixels.Left, Pixels.Top, Pixels.Width, Pixels.Height);
    if (Widget_->parent()) Widget_->parent()->redraw();
  }
  void SetHint(const std::string& Hint) override {
    Widget_->copy_tooltip(Hint.empty() ? nullptr : LiteralHint(Hint).c_str());
  }
  void SetCursor(TCursor Cursor) override {
    Widget_->Cursor = Cursor == crHandPoint ? FL_CURSOR_HAND : FL_CURSOR_DEFAULT;
  }
  void SetOnClick(TNotifyEvent OnClick) override {
    Click = std::move(OnClick);
    Widget_->callback(
        [](Fl_Widget*, void* Control) {
          auto& Self = *static_cast<TFltkControl*>(Control);
          if (Self.Click) Self.Click(Self);
        },
        this);
  }

 protected:
  TWidget* Widget_;
  TNotifyEvent Click;
  double Scale;  // the window's, kept: the control may outlive its window
};

class TFltkButton final : public TFltkControl<TButton, TCursorWidget<TLookButton>> {
 public:
  using TFltkControl::TFltkControl;
  void SetDefault(bool Default) override {
    SetKey(Default, FL_Enter);
    Widget_->SetDefault(Default);
  }
  void SetCancel(bool Cancel) override { SetKey(Cancel, FL_Escape); }
  void SetPictures(TButtonPictures Pictures) override {
    Widget_->SetPictures(std::make_unique<TFltkButtonPictures>(std::move(Pictures)));
  }
  void SetTextStyle(int32_t Color, int FontHeight) override {
    if (Color != NoTextColor)
      Widget_->SetCaptionColour(LookRgb(Color >> 16 & 0xFF, Color >> 8 & 0xFF, Color & 0xFF));
    if (FontHeight > 0) Widget_->labelsize(ScaledLength(Scale, FontHeight));
  }

 protected:
  void ShowCaption(const std::string& Caption) override { Widget_->copy_label(Caption.c_str()); }

 private:
  void SetKey(bool On, int Key) {
    if (On)
      Widget_->shortcut(Key);
    else if (Widget_->shortcut() == Key)
      Widget_->shortcut(0);
  }
};

class TFltkImage final : public TFltkControl<TImage, TPictureBox> {
 public:
  using TFltkControl::TFltkControl;
  void SetPicture(TBitmap Picture) override { Widget_->SetPicture(std::move(Picture)); }
  void SetOnClick(TNotifyEvent OnClick) override {
    Widget_->SetClickable(static_cast<bool>(OnClick));
    TFltkControl::SetOnClick(std::move(OnClick));
  }
};

class TFltkLabel final : public TFltkControl<TLabel, TCursorWidget<Fl_Box>> {
 public:
  explicit TFltkLabel(TFltkWindow& Owner) : TFltkControl(Owner) {
    Widget_->align(FL_ALIGN_TOP_LEFT | FL_ALIGN_INSIDE);
    Widget_->visible_focus(0);
  }
  void SetCaption(const std::string& Caption) override { Widget_->copy_label(Caption.c_str()); }
};

class TFltkRadioButton final : public TFltkControl<TRadioButton, TCursorWidget<TLookRadioButton>> {
 public:
  explicit TFltkRadioButton(TFltkWindow& Owner) : TFltkControl(Owner) {
    Widget_->type(FL_RADIO_BUTTON);
  }
  void SetCaption(const std::string& Caption) override { Widget_->copy_label(Caption.c_str()); }
  void SetChecked(bool Checked) override {
    if (Checked)
      Widget_->setonly();
    else
      Widget_->value(0);
  }
  bool Checked() const override { return Widget_->value() != 0; }
};

// The window manager, if there is one, draws the frame around the window; without
// one there is no frame, and an outer size is the client size.
int ClientWidth(const TFormLayout& Layout) {
  return Layout.GivesOuterSize() ? Layout.Width : Layout.ClientWidth;
}

int ClientHeight(const TFormLayout& Layout) {
  return Layout.GivesOuterSize() ? Layout.Height : Layout.ClientHeight;
}

// The display's scale, or the largest that fits the screen's work area. The window
// manager's frame is not known before the window is shown, so it is left out.
double WindowScale(const TFormLayout& Layout) {
  if (Layout.Scale > 0) return Layout.Scale;
  int X = 0;
  int Y = 0;
  int RoomWidth = 0;
  int RoomHeight = 0;
  Fl::screen_work_area(X, Y, RoomWidth, RoomHeight, 0);
  return FittingScale(FltkDisplayScale(), {.Width = ClientWidth(Layout),
                                           .Height = ClientHeight(Layout),
                                           .RoomWidth = RoomWidth,
                                           .RoomHeight = RoomHeight});
}

// A form is a window of its own even when it is made while another window is being
// built (a designer's view of the menu), which FLTK would make it a child of.
double TopLevelScale(const TFormLayout& Layout) {
  Fl_Group::current(nullptr);
  return WindowScale(Layout);
}

// The forms ask by name for the interface font that Windows had in their day; on
// Linux the desktop's own interface face takes its place, at the height asked for.
class TFltkWindow final : public TWindow, public TFltkWidgetHolder {
 public:
  explicit TFltkWindow(const TFormLayout& Layout)
      : PixelScale(TopLevelScale(Layout)),
        Window(Layout.Left, Layout.Top, ScaledLength(PixelScale, ClientWidth(Layout)),
               ScaledLength(PixelScale, ClientHeight(Layout))),
        Font(InterfaceFont()),
        FontSize(ScaledLength(PixelScale, Layout.FontHeight)) {
    // Opened now rather than at the first drawing, so that fontconfig reads its
    // configuration before the window is shown, not while it stands mapped and empty.
    fl_font(Font, FontSize);
    Window.end();
    Window.callback(OnCloseRequest, this);
    SetCaption(Layout.Caption);
    Window.labelfont(Font);
    Window.labelsize(FontSize);
    // The hints of every window share one size: that of the latest window's scale.
    Fl_Tooltip::size(ScaledLength(PixelScale, FL_NORMAL_SIZE));
    Window.color(WindowColour);
    Window.resizable(nullptr);
    if (Layout.BorderStyle == bsDialog)
      Window.size_range(Window.w(), Window.h(), Window.w(), Window.h());
    else
      Window.size_range(1, 1);
  }

  // The controls own their widgets and may outlive the window.
  ~TFltkWindow() override {
    while (Window.children() > 0) Window.remove(Window.children() - 1);
  }

  Fl_Widget* Widget() override { return &Window; }

  // The title bar shows the caption as UTF-8; Caption gives it back as it was set.
  void SetCaption(const std::string& Caption) override {
    Text = Caption;
    Window.copy_label(Caption.c_str());
  }
  std::string Caption() const override { return Text; }

  void SetTop(int Top) override { Window.position(Window.x(), Top); }
  void SetLeft(int Left) override { Window.position(Left, Window.y()); }
  int Top() const override { return Window.y(); }
  int Left() const override { return Window.x(); }
  int Width() const override { return const_cast<TFormWindow&>(Window).decorated_w(); }
  int Height() const override { return const_cast<TFormWindow&>(Window).decorated_h(); }
  double Scale() const override { return PixelScale; }
  int TextWidth(const std::string& Text) const override {
    fl_font(Font, FontSize);
    return static_cast<int>(std::ceil(fl_width(Text.c_str()) / PixelScale));
  }

  std::unique_ptr<TButton> CreateButton() override { return std::make_unique<TFltkButton>(*this); }
  std::unique_ptr<TImage> CreateImage() override { return std::make_unique<TFltkImage>(*this); }
  std::unique_ptr<TLabel> CreateLabel() override { return std::make_unique<TFltkLabel>(*this); }
  std::unique_ptr<TRadioButton> CreateRadioButton() override {
    return std::make_unique<TFltkRadioButton>(*this);
  }

  void Show() override { Window.show(); }
  void Close() override { Window.hide(); }
  // Up while minimized too, as on Windows: FLTK takes a minimized window as not
  // visible, and the menu's run loop would end when the user minimizes it.
  bool Visible() const override { return const_cast<TFormWindow&>(Window).shown() != 0; }

  // Pictures and labels lie beneath every other control, each kind in the order of
  // creation: FLTK paints children in order and gives the pointer to the last. All
  // join the focus order in creation order.
  void Adopt(Fl_Widget& Widget, bool Beneath) {
    Widget.labelfont(Font);
    Widget.labelsize(FontSize);
    Widget.labelcolor(TextColour);
    Widget.labeltype(LiteralLabel());
    if (Beneath)
      Window.insert(Widget, Beneath_++);
    else
      Window.add(Widget);
    Window.JoinFocusOrder(Widget);
  }

 protected:
  void BeginModal() override {
    Window.set_modal();
    Window.show();
  }
  void EndModal() override { Window.hide(); }

 private:
  double PixelScale;  // before Window, which is made at its scale
  TFormWindow Window;
  std::string Text;
  Fl_Font Font;
  int FontSize;
  int Beneath_ = 0;

  // FLTK asks the window to close on its close box and on Escape. Escape belongs to
  // a cancel button, if there is one.
  static void OnCloseRequest(Fl_Widget*, void* Data) {
    if (Fl::event() == FL_SHORTCUT && Fl::event_key() == FL_Escape) return;
    static_cast<TFltkWindow*>(Data)->CloseBoxClicked();
  }
};

template <class TInterface, class TWidget>
TFltkControl<TInterface, TWidget>::TFltkControl(TFltkWindow& Owner) : Scale(Owner.Scale()) {
  Fl_Group::current(nullptr);
  if constexpr (std::is_same_v<TWidget, TPictureBox>)
    Widget_ = new TWidget();
  else
    Widget_ = new TWidget(0, 0, 0, 0);
  constexpr bool Beneath =
      std::is_same_v<TWidget, TPictureBox> || std::is_same_v<TWidget, TCursorWidget<Fl_Box>>;
  Owner.Adopt(*Widget_, Beneath);
}

}  // namespace

Fl_Widget* FltkWidget(TControl& Control) {
  return dynamic_cast<TFltkWidgetHolder&>(Control).Widget();
}

Fl_Window* FltkWindow(TWindow& Window) {
  return static_cast<Fl_Window*>(dynamic_cast<TFltkWidgetHolder&>(Window).Widget());
}

std::unique_ptr<TWindow> CreateFormWindow(const TFormLayout& Layout) {
  return std::make_unique<TFltkWindow>(Layout);
}

void GetScreenSize(int& Width, int& Height) {
  int X = 0;
  int Y = 0;
  Fl::screen_xywh(X, Y, Width, Height, 0);
}

bool HandleNextEvent() {
  Fl::wait();
  return true;
}
