#include "fltk_Widgets.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Image.H>
#include <FL/fl_draw.H>

#include <map>

#include "StretchedPicture.h"
#include "fltk_Look.h"
// FLTK draws UTF-8, and texts from the description may be Windows-1252: every text
// goes to FLTK through AnsiToUtf8.
#include "UAnsiText.h"

namespace {

void DrawLiteral(const Fl_Label* Label, int X, int Y, int W, int H, Fl_Align Align) {
  fl_font(Label->font, Label->size);
  fl_color(Label->color);
  fl_draw(Label->value, X, Y, W, H, Align, Label->image, 0);
}

void MeasureLiteral(const Fl_Label* Label, int& W, int& H) {
  fl_font(Label->font, Label->size);
  fl_measure(Label->value, W, H, 0);
}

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

// A stretched picture as FLTK draws it: the image draws the pixels beside it, and X
// keeps a copy of them made at its first drawing.
struct TFltkPicture {
  TBitmap Pixels;
  std::unique_ptr<Fl_RGB_Image> Image;
};

std::unique_ptr<TFltkPicture> MakeFltkPicture(TBitmap Stretched) {
  auto Shown = std::make_unique<TFltkPicture>();
  Shown->Pixels = std::move(Stretched);
  const TBitmap& Pixels = Shown->Pixels;
  Shown->Image = std::make_unique<Fl_RGB_Image>(Pixels.Pixels.data(), Pixels.Width, Pixels.Height,
                                                Pixels.Depth);
  return Shown;
}

// A picture, or, without one, an area that draws nothing. It never takes the focus;
// it takes the pointer only where it has a click, a hint or a cursor of its own.
class TPictureBox : public Fl_Widget {
 public:
  TPictureBox() : Fl_Widget(0, 0, 0, 0) {
    box(FL_NO_BOX);
    visible_focus(0);
  }
  Fl_Cursor Cursor = FL_CURSOR_DEFAULT;
  bool Clickable = false;

  void draw() override {
    if (const auto* Shown = Picture.At(w(), h())) Shown->Image->draw(x(), y());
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
      default:
        return 0;  // FL_FOCUS among others: never focused
    }
  }

  void SetPicture(const TBitmap& Source) {
    Picture.SetPicture(Source);
    redraw();
  }

 private:
  TStretchedPicture<TFltkPicture> Picture{MakeFltkPicture};
};

class TFltkWindow;

// What every control of this backend does the same way. The widget belongs to the
// control: destroying the control takes it off its window and frees it.
template <class TInterface, class TWidget>
class TFltkControl : public TInterface, public TFltkWidgetHolder {
 public:
  explicit TFltkControl(TFltkWindow& Owner);
  ~TFltkControl() override {
    if (Widget_->parent()) {
      Widget_->parent()->redraw();
      Widget_->parent()->remove(Widget_);
    }
    delete Widget_;
  }

  Fl_Widget* Widget() override { return Widget_; }

  void SetBounds(int Left, int Top, int Width, int Height) override {
    Widget_->resize(Left, Top, Width, Height);
    if (Widget_->parent()) Widget_->parent()->redraw();
  }
  void SetHint(const std::string& Hint) override {
    Widget_->copy_tooltip(Hint.empty() ? nullptr : LiteralHint(AnsiToUtf8(Hint)).c_str());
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
};

class TFltkButton final : public TFltkControl<TButton, TCursorWidget<TLookButton>> {
 public:
  using TFltkControl::TFltkControl;
  void SetDefault(bool Default) override {
    SetKey(Default, FL_Enter);
    Widget_->SetDefault(Default);
  }
  void SetCancel(bool Cancel) override { SetKey(Cancel, FL_Escape); }

 protected:
  void ShowCaption(const std::string& Caption) override {
    Widget_->copy_label(AnsiToUtf8(Caption).c_str());
  }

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
  void SetPicture(const TBitmap& Picture) override { Widget_->SetPicture(Picture); }
  void SetOnClick(TNotifyEvent OnClick) override {
    Widget_->Clickable = static_cast<bool>(OnClick);
    TFltkControl::SetOnClick(std::move(OnClick));
  }
};

class TFltkLabel final : public TFltkControl<TLabel, TCursorWidget<Fl_Box>> {
 public:
  explicit TFltkLabel(TFltkWindow& Owner) : TFltkControl(Owner) {
    Widget_->align(FL_ALIGN_TOP_LEFT | FL_ALIGN_INSIDE);
  }
  void SetCaption(const std::string& Caption) override {
    Widget_->copy_label(AnsiToUtf8(Caption).c_str());
  }
};

class TFltkRadioButton final : public TFltkControl<TRadioButton, TCursorWidget<TLookRadioButton>> {
 public:
  explicit TFltkRadioButton(TFltkWindow& Owner) : TFltkControl(Owner) {
    Widget_->type(FL_RADIO_BUTTON);
  }
  void SetCaption(const std::string& Caption) override {
    Widget_->copy_label(AnsiToUtf8(Caption).c_str());
  }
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

// The forms ask by name for the interface font that Windows had in their day; on
// Linux the desktop's own interface face takes its place, at the height asked for.
class TFltkWindow final : public TWindow, public TFltkWidgetHolder {
 public:
  explicit TFltkWindow(const TFormLayout& Layout)
      : Window(Layout.Left, Layout.Top, ClientWidth(Layout), ClientHeight(Layout)),
        Font(InterfaceFont()),
        FontSize(Layout.FontHeight) {
    Window.end();
    Window.callback(OnCloseRequest, this);
    SetCaption(Layout.Caption);
    Window.labelfont(Font);
    Window.labelsize(FontSize);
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
    Window.copy_label(AnsiToUtf8(Caption).c_str());
  }
  std::string Caption() const override { return Text; }

  void SetTop(int Top) override { Window.position(Window.x(), Top); }
  void SetLeft(int Left) override { Window.position(Left, Window.y()); }
  int Top() const override { return Window.y(); }
  int Left() const override { return Window.x(); }
  int Width() const override { return const_cast<Fl_Double_Window&>(Window).decorated_w(); }
  int Height() const override { return const_cast<Fl_Double_Window&>(Window).decorated_h(); }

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
  bool Visible() const override { return const_cast<Fl_Double_Window&>(Window).shown() != 0; }

  // Pictures and labels lie beneath every other control, each kind in the order of
  // creation: FLTK paints children in order and gives the pointer to the last.
  void Adopt(Fl_Widget& Widget, bool Beneath) {
    Widget.labelfont(Font);
    Widget.labelsize(FontSize);
    Widget.labelcolor(TextColour);
    Widget.labeltype(LiteralLabel());
    if (Beneath)
      Window.insert(Widget, Beneath_++);
    else
      Window.add(Widget);
  }

 protected:
  void BeginModal() override {
    Window.set_modal();
    Window.show();
  }
  void EndModal() override { Window.hide(); }

 private:
  Fl_Double_Window Window;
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
TFltkControl<TInterface, TWidget>::TFltkControl(TFltkWindow& Owner) {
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

Fl_Labeltype LiteralLabel() {
  static const Fl_Labeltype Type = [] {
    Fl::set_labeltype(FL_FREE_LABELTYPE, DrawLiteral, MeasureLiteral);
    return FL_FREE_LABELTYPE;
  }();
  return Type;
}

Fl_Font FltkFont(const std::string& Name) {
  static std::map<std::string, Fl_Font> Registered;
  if (Name.empty()) return FL_HELVETICA;
  auto Found = Registered.find(Name);
  if (Found != Registered.end()) return Found->second;
  const auto Font = static_cast<Fl_Font>(FL_FREE_FONT + Registered.size());
  // FLTK keeps the pointer: the map's key lives as long as the program.
  const auto& Stored = Registered.emplace(Name, Font).first->first;
  Fl::set_font(Font, Stored.c_str());
  return Font;
}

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
