#include "fltk_DesignCanvas.h"

#include <FL/Fl.H>
#include <FL/Fl_Image_Surface.H>
#include <FL/Fl_Scroll.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "UAutoScroll.h"
#include "UMainFormInfo.h"
#include "fltk_Look.h"
#include "fltk_Widgets.h"

namespace {

const Fl_Color OutlineColour = fl_rgb_color(40, 110, 230);
const Fl_Color ErrorColour = fl_rgb_color(230, 20, 20);
const Fl_Color SelectionColour = fl_rgb_color(255, 140, 0);
const Fl_Color GuideColour = fl_rgb_color(230, 0, 200);
const Fl_Color HatchColour = fl_rgb_color(40, 110, 230);

// A tile of diagonal stripes with see-through gaps, laid over click areas. The stripes
// repeat every 8 pixels; a tile as large as most click areas draws each with one
// composite on the X server, where a small one took four or more.
constexpr int HatchTile = 64;
const Fl_RGB_Image& HatchImage() {
  static uint8_t Pixels[HatchTile * HatchTile * 4];
  static Fl_RGB_Image Image(Pixels, HatchTile, HatchTile, 4);
  static bool Made = false;
  if (!Made) {
    for (int Y = 0; Y < HatchTile; ++Y)
      for (int X = 0; X < HatchTile; ++X) {
        uint8_t* Pixel = Pixels + (Y * HatchTile + X) * 4;
        const bool Stripe = (X + Y) % 8 < 2;
        Pixel[0] = 40, Pixel[1] = 110, Pixel[2] = 230;
        Pixel[3] = Stripe ? 150 : 40;
      }
    Made = true;
  }
  return Image;
}

}  // namespace

// WORKAROUND: FLTK 1.3's image surface keeps its pixmap to itself and hands out only
// the pixels read back. While the surface is current its pixmap is FLTK's drawable
// (fl_window), so the drawing is copied from there to a pixmap of ours, on the server.
TMenuPixmap::TMenuPixmap(TWindow& Window) {
  Fl_Window& Drawn = *FltkWindow(Window);
  PixmapWidth = Drawn.w();
  PixmapHeight = Drawn.h();
  Pixmap = XCreatePixmap(fl_display, RootWindow(fl_display, fl_screen), PixmapWidth, PixmapHeight,
                         fl_visual->depth);
  Fl_Image_Surface Surface(PixmapWidth, PixmapHeight);
  Surface.set_current();
  Surface.draw(&Drawn, 0, 0);
  GC Copier = XCreateGC(fl_display, Pixmap, 0, nullptr);
  XCopyArea(fl_display, fl_window, Pixmap, Copier, 0, 0, PixmapWidth, PixmapHeight, 0, 0);
  XFreeGC(fl_display, Copier);
  Fl_Display_Device::display_device()->set_current();
}

TMenuPixmap& TMenuPixmap::operator=(TMenuPixmap&& Other) noexcept {
  std::swap(Pixmap, Other.Pixmap);
  std::swap(PixmapWidth, Other.PixmapWidth);
  std::swap(PixmapHeight, Other.PixmapHeight);
  return *this;
}

TMenuPixmap::~TMenuPixmap() {
  if (Pixmap) XFreePixmap(fl_display, Pixmap);
}

TBitmap TMenuPixmap::Pixels() const {
  TBitmap Picture;
  if (!Pixmap) return Picture;
  fl_begin_offscreen(Pixmap);
  std::unique_ptr<uchar[]> Read(fl_read_image(nullptr, 0, 0, PixmapWidth, PixmapHeight));
  fl_end_offscreen();
  if (!Read) return Picture;
  Picture.Width = PixmapWidth;
  Picture.Height = PixmapHeight;
  Picture.Pixels.assign(Read.get(), Read.get() + std::size_t{3} * PixmapWidth * PixmapHeight);
  return Picture;
}

TDesignCanvas::TDesignCanvas(int X, int Y, TDesignModel& Model)
    : Fl_Widget(X, Y, ClientWidth, ClientHeight), Model(Model) {}

TDesignCanvas::~TDesignCanvas() {
  Fl::remove_timeout(AutoScrollTick, this);
}

void TDesignCanvas::SetZoom(double NewScale) {
  Scale = NewScale;
  size(static_cast<int>(std::lround(ClientWidth * Scale)),
       static_cast<int>(std::lround(ClientHeight * Scale)));
  ScaleImages();
  redraw();
}

void TDesignCanvas::SetPictures(TMenuPictures Pictures, TMenuPixmap Pixmap) {
  MenuImage.reset();  // it draws from the pixels replaced here
  MenuPixmap = std::move(Pixmap);
  MenuSource = std::move(Pictures.Menu);
  ScaleMenu();
  if (!Pictures.Bare.Pixels.empty()) SetBare(Pictures.Bare);
  Built = std::move(Pictures.Built);
  redraw();
}

void TDesignCanvas::SetBare(const TBitmap& Bare) {
  if (Bare.Width == BareSource.Width && Bare.Height == BareSource.Height &&
      Bare.Pixels == BareSource.Pixels)
    return;
  BareImage.reset();  // it draws from the pixels replaced here
  BareSource = Bare;
  ScaleBare();
}

bool TDesignCanvas::ShowsPixmap() const {
  return MenuPixmap.Id() && MenuPixmap.Width() == w() && MenuPixmap.Height() == h();
}

void TDesignCanvas::ScaleImages() {
  ScaleMenu();
  ScaleBare();
}

// The menu's image at the canvas's size; none while the pixmap is shown as it is. Its
// pixels are read back from the pixmap only when another size first needs them.
void TDesignCanvas::ScaleMenu() {
  MenuImage.reset();  // it draws from the stretch made again here
  if (ShowsPixmap()) return;
  if (MenuPixmap.Id() && MenuSource.Pixels.empty()) MenuSource = MenuPixmap.Pixels();
  MenuImage = ImageOf(MenuSource, MenuStretched);
}

void TDesignCanvas::ScaleBare() {
  BareImage.reset();  // it draws from the stretch made again here
  BareImage = ImageOf(BareSource, BareStretched);
}

// The pictures are stretched once per picture and zoom, so that a frame only copies. A
// picture drawn at the canvas's own size is shown from its own pixels: a copy of it
// would cost fresh memory, which is slow to fault in on a cold start.
std::unique_ptr<Fl_RGB_Image> TDesignCanvas::ImageOf(const TBitmap& Source,
                                                     TBitmap& Stretched) const {
  Stretched = {};
  if (Source.Width <= 0 || Source.Height <= 0 || !IsWholeBitmap(Source)) return nullptr;
  const bool AsItIs = Source.Width == w() && Source.Height == h();
  if (!AsItIs) Stretched = StretchBitmap(Source, w(), h());
  const TBitmap& Shown = AsItIs ? Source : Stretched;
  if (Shown.Pixels.empty()) return nullptr;
  return std::make_unique<Fl_RGB_Image>(Shown.Pixels.data(), Shown.Width, Shown.Height,
                                        Shown.Depth);
}

int TDesignCanvas::ToScreenX(int X) const {
  return x() + static_cast<int>(std::lround(X * Scale));
}

int TDesignCanvas::ToScreenY(int Y) const {
  return y() + static_cast<int>(std::lround(Y * Scale));
}

TDesignPoint TDesignCanvas::DesignPoint() const {
  return DesignPointAt(Fl::event_x(), Fl::event_y());
}

TDesignPoint TDesignCanvas::DesignPointAt(int WindowX, int WindowY) const {
  return {static_cast<int>(std::floor((WindowX - x()) / Scale)),
          static_cast<int>(std::floor((WindowY - y()) / Scale))};
}

void TDesignCanvas::draw() {
  fl_push_clip(x(), y(), w(), h());
  DrawMenu();
  for (std::size_t Index = 0; Index < Model.Document().Entries.size(); ++Index) DrawEntry(Index);
  DrawGuides();
  DrawRubberBand();
  fl_pop_clip();
}

// While controls are dragged the menu is not rebuilt: the last picture is drawn, and
// each moved control's pixels are taken from their old place to their new one.
void TDesignCanvas::DrawMenu() {
  if (!MenuImage && !ShowsPixmap()) {
    fl_rectf(x(), y(), w(), h(), FL_DARK3);
    fl_color(FL_WHITE);
    fl_font(InterfaceFont(), static_cast<int>(std::lround(14 * Scale)));
    fl_draw("The menu cannot be drawn: see the findings", x(), y(), w(), h(), FL_ALIGN_CENTER);
    return;
  }
  if (ShowsPixmap())
    fl_copy_offscreen(x(), y(), w(), h(), MenuPixmap.Id(), 0, 0);
  else
    MenuImage->draw(x(), y());
  if (Model.Dragging() == dmMove || Model.Dragging() == dmResize) DrawMovedControls();
}

void TDesignCanvas::DrawMovedControls() {
  const auto& Entries = Model.Document().Entries;
  for (std::size_t Index : Model.Selection().Items()) {
    if (Index >= Built.Entries.size() || Index >= Entries.size()) continue;
    const TDesignRect Old = EntryRect(Built.Entries[Index]);
    if (Old == EntryRect(Entries[Index])) continue;
    if (BareImage) DrawPart(BareImage.get(), Old, Old.Left, Old.Top);
  }
  for (std::size_t Index : Model.Selection().Items()) {
    if (Index >= Built.Entries.size() || Index >= Entries.size()) continue;
    const TDesignRect Old = EntryRect(Built.Entries[Index]);
    const TDesignRect New = EntryRect(Entries[Index]);
    if (Old.Width == New.Width && Old.Height == New.Height)
      DrawPart(MenuImage.get(), Old, New.Left, New.Top);
  }
}

// Part From of Image, or of the menu's pixmap where Image is null, drawn at ToLeft, ToTop.
void TDesignCanvas::DrawPart(Fl_RGB_Image* Image, const TDesignRect& From, int ToLeft, int ToTop) {
  const int X = ToScreenX(ToLeft), Y = ToScreenY(ToTop);
  const int W = ToScreenX(From.Right()) - ToScreenX(From.Left);
  const int H = ToScreenY(From.Bottom()) - ToScreenY(From.Top);
  const int FromX = ToScreenX(From.Left) - x(), FromY = ToScreenY(From.Top) - y();
  if (Image)
    Image->draw(X, Y, W, H, FromX, FromY);
  else if (ShowsPixmap())
    fl_copy_offscreen(X, Y, W, H, MenuPixmap.Id(), FromX, FromY);
}

void TDesignCanvas::DrawEntry(std::size_t Index) {
  const TButtonInfo& Entry = Model.Document().Entries[Index];
  const TDesignRect Rect = EntryRect(Entry);
  const int X = ToScreenX(Rect.Left), Y = ToScreenY(Rect.Top);
  const int W = std::max(1, ToScreenX(Rect.Right()) - X),
            H = std::max(1, ToScreenY(Rect.Bottom()) - Y);
  if (IsClickArea(Entry)) DrawClickArea(Entry, X, Y, W, H);
  const bool Selected = Model.Selection().Contains(Index);
  const bool Error = ErrorEntries.count(Index) != 0;
  fl_color(Error ? ErrorColour : Selected ? SelectionColour : OutlineColour);
  const int Thin = std::max(1, static_cast<int>(std::lround(Scale)));
  fl_line_style(FL_SOLID, (Error || Selected ? 2 : 1) * Thin);
  fl_rect(X, Y, W, H);
  fl_line_style(0);
  if (Selected) DrawHandles(Rect);
}

void TDesignCanvas::DrawClickArea(const TButtonInfo& Entry, int X, int Y, int W, int H) {
  fl_push_clip(X, Y, W, H);
  auto& Hatch = const_cast<Fl_RGB_Image&>(HatchImage());
  for (int TileY = Y; TileY < Y + H; TileY += HatchTile)
    for (int TileX = X; TileX < X + W; TileX += HatchTile) Hatch.draw(TileX, TileY);
  fl_font(InterfaceFont(), static_cast<int>(std::lround(11 * Scale)));
  const std::string Label = Entry.Target.empty() ? "click area" : Entry.Target;
  const int TextWidth = static_cast<int>(fl_width(Label.c_str())) + 6;
  fl_color(FL_WHITE);
  fl_rectf(X + 2, Y + 2, std::min(TextWidth, W - 4), fl_height() + 2);
  fl_color(HatchColour);
  fl_draw(Label.c_str(), X + 5, Y + 2 + fl_height() - fl_descent());
  fl_pop_clip();
}

// Drawn as large as the place where a press grips them, which is in window units.
void TDesignCanvas::DrawHandles(const TDesignRect& Rect) {
  const int Size = std::max(HandleSize, static_cast<int>(std::lround(HandleSize * Scale)));
  for (THandle Handle : AllHandles) {
    const TDesignPoint Point = HandlePoint(Rect, Handle);
    const int X = ToScreenX(Point.X) - Size / 2, Y = ToScreenY(Point.Y) - Size / 2;
    fl_color(FL_WHITE);
    fl_rectf(X, Y, Size, Size);
    fl_color(SelectionColour);
    fl_rect(X, Y, Size, Size);
  }
}

void TDesignCanvas::DrawGuides() {
  fl_color(GuideColour);
  fl_line_style(FL_DASH, 1);
  for (const TGuide& Guide : Model.Guides()) {
    if (Guide.Vertical)
      fl_line(ToScreenX(Guide.Position), ToScreenY(Guide.From), ToScreenX(Guide.Position),
              ToScreenY(Guide.To));
    else
      fl_line(ToScreenX(Guide.From), ToScreenY(Guide.Position), ToScreenX(Guide.To),
              ToScreenY(Guide.Position));
  }
  fl_line_style(0);
}

void TDesignCanvas::DrawRubberBand() {
  const auto Band = Model.RubberBand();
  if (!Band) return;
  fl_color(SelectionColour);
  fl_line_style(FL_DOT, 1);
  fl_rect(ToScreenX(Band->Left), ToScreenY(Band->Top),
          ToScreenX(Band->Right()) - ToScreenX(Band->Left) + 1,
          ToScreenY(Band->Bottom()) - ToScreenY(Band->Top) + 1);
  fl_line_style(0);
}

int TDesignCanvas::handle(int Event) {
  switch (Event) {
    case FL_PUSH:
      if (Fl::event_button() != FL_LEFT_MOUSE) return 0;
      take_focus();
      Model.PressAt(DesignPoint(), Fl::event_state(FL_SHIFT | FL_CTRL) != 0);
      if (OnEdited) OnEdited();
      redraw();
      return 1;
    case FL_DRAG:
      Model.DragTo(DesignPoint(), !Fl::event_state(FL_ALT));
      if (OnPointer) OnPointer(DesignPoint().X, DesignPoint().Y);
      if (OnDragged) OnDragged();
      redraw();
      DragX = Fl::event_x();
      DragY = Fl::event_y();
      if (!Fl::has_timeout(AutoScrollTick, this))
        Fl::add_timeout(AutoScrollMilliseconds / 1000.0, AutoScrollTick, this);
      return 1;
    case FL_RELEASE:
      Fl::remove_timeout(AutoScrollTick, this);
      Model.EndDrag();
      if (OnEdited) OnEdited();
      redraw();
      return 1;
    case FL_ENTER:
    case FL_MOVE:
      if (OnPointer) OnPointer(DesignPoint().X, DesignPoint().Y);
      return 1;
    case FL_FOCUS:
    case FL_UNFOCUS:
      return 1;
    case FL_KEYBOARD:
      return HandleKey();
    default:
      return Fl_Widget::handle(Event);
  }
}

void TDesignCanvas::AutoScrollTick(void* Canvas) {
  static_cast<TDesignCanvas*>(Canvas)->AutoScroll();
}

// While a drag holds the pointer past the edge of the scrolled area that shows the canvas,
// the menu scrolls along under it and the drag goes on to the part brought into view.
void TDesignCanvas::AutoScroll() {
  auto* Area = dynamic_cast<Fl_Scroll*>(parent());
  if (!Area || Model.Dragging() == dmNone) return;
  // What the area shows: all of it but its scrollbars, right and below.
  const int AreaX = Area->x(), AreaY = Area->y();
  const int AreaW = Area->w() - (Area->scrollbar.visible() ? Area->scrollbar.w() : 0);
  const int AreaH = Area->h() - (Area->hscrollbar.visible() ? Area->hscrollbar.h() : 0);
  const int Fastest = std::max(1, static_cast<int>(std::lround(AutoScrollUnits * Scale)));
  const int Across = AutoScrollStep(DragX - AreaX, AreaW, Fastest);
  const int Down = AutoScrollStep(DragY - AreaY, AreaH, Fastest);
  if (Across == 0 && Down == 0) return;
  Fl::repeat_timeout(AutoScrollMilliseconds / 1000.0, AutoScrollTick, this);
  // The scrolled area reaches from its own corner to the canvas's far edges.
  const int Right = x() + w() - Area->x() + Area->xposition();
  const int Bottom = y() + h() - Area->y() + Area->yposition();
  const int ToX = std::clamp(Area->xposition() + Across, 0, std::max(0, Right - AreaW));
  const int ToY = std::clamp(Area->yposition() + Down, 0, std::max(0, Bottom - AreaH));
  if (ToX == Area->xposition() && ToY == Area->yposition()) return;
  Area->scroll_to(ToX, ToY);
  Model.DragTo(DesignPointAt(DragX, DragY), !Fl::event_state(FL_ALT));
  if (OnDragged) OnDragged();
  redraw();
}

// The keys that act on the selection while the canvas has the focus; the others are
// the menu bar's shortcuts.
bool TDesignCanvas::HandleKey() {
  const int Step = Fl::event_state(FL_SHIFT) ? LargeNudgeStep : NudgeStep;
  switch (Fl::event_key()) {
    case FL_Left:
      Model.MoveSelection(-Step, 0);
      break;
    case FL_Right:
      Model.MoveSelection(Step, 0);
      break;
    case FL_Up:
      Model.MoveSelection(0, -Step);
      break;
    case FL_Down:
      Model.MoveSelection(0, Step);
      break;
    case FL_Delete:
    case FL_BackSpace:
      Model.DeleteSelection();
      break;
    case FL_Tab:
      if (Fl::event_state(FL_SHIFT))
        Model.SelectPrevious();
      else
        Model.SelectNext();
      break;
    case FL_Escape:
      Model.ClearSelection();
      break;
    default:
      return false;
  }
  if (OnEdited) OnEdited();
  redraw();
  return true;
}
