#include "UMenuPictures.h"

#include <memory>

#include "Dialogs.h"
#include "DisplayScale.h"
#include "FMain.h"
#include "UDescriptionRules.h"
#include "WindowPicture.h"

TSimulatingPlatform DesignPlatform(TDesignSession& Session) {
  return TSimulatingPlatform(Session.Folder(), {"", Session.StoredBytes(), Session.Language()},
                             [](const std::string& Text) { ShowMessage(Text); });
}

// X keeps the first drawing of a window's picture, so the window cannot be drawn a
// second time without its controls: the background is loaded on its own.
const TBitmap& BarePicture(const std::string& PicturePath, double Scale, TBarePicture& Cache) {
  const int Width = ScaledLength(Scale, ClientWidth), Height = ScaledLength(Scale, ClientHeight);
  if (Cache.Loaded && Cache.Path == PicturePath && Cache.Picture.Width == Width)
    return Cache.Picture;
  TBitmap Source;
  std::string Problem;
  Cache.Picture = {};
  if (LoadPicture(PicturePath, Width, Height, Source, Problem))
    Cache.Picture = StretchPicture(Source, Width, Height);
  Cache.Path = PicturePath;
  Cache.Loaded = true;
  return Cache.Picture;
}

TMenuPictures DrawMenu(TDesignSession& Session, double MenuScale, std::string& Note,
                       TPictureState State, const TTakeMenuWindow& Take) {
  TMenuPictures Pictures;
  Pictures.Built = Session.Model().Document();
  TSimulatingPlatform Platform = DesignPlatform(Session);
  auto Loaded = std::make_unique<TMainFormInfo>();
  if (TFormMain::LoadDescription(Platform, *Loaded) != 0) {  // the form would end the program
    Note = "the menu does not load";
    return Pictures;
  }
  // The window draws its buttons in their normal state: the state's picture stands in.
  for (TButtonInfo& Entry : Loaded->Menu.Entries)
    Entry.Style.Picture = PictureIn(Entry.Style, State);
  TFormMain Form(Platform, std::move(Loaded),
                 {MenuScale, [&Note](const TMessageBox& Box) { Note = Box.Text; }});
  if (Take)
    Take(Form.Window());
  else
    DrawWindowPicture(Form.Window(), Pictures.Menu);
  // A new menu has no picture yet: say what to do rather than why none loads.
  if (Pictures.Built.BackGroundPic.empty())
    Note = "choose the menu's picture (Picture, on the right)";
  return Pictures;
}
