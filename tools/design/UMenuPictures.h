// The menu as the designer shows it, drawn off screen by the launcher's own window code
// over the session's folder, for every view of the designer; no toolkit of its own.
#pragma once

#include <functional>
#include <string>

#include "Picture.h"
#include "UDesignSession.h"
#include "UPreviewPlatform.h"

class TWindow;

// The launcher's window as last built: the whole menu, and its picture alone (what
// lies beneath the controls), for the document it was built from.
struct TMenuPictures {
  TBitmap Menu;
  TBitmap Bare;
  TDesignDocument Built;
};

// The menu's background picture alone, as last loaded.
struct TBarePicture {
  bool Loaded = false;
  std::string Path;
  TBitmap Picture;
};

// The launcher's platform over the designer's folder, its description the menu as it
// stands in the designer; nothing is started, each action says what it would do.
TSimulatingPlatform DesignPlatform(TDesignSession& Session);

// What a view takes of the menu's window once it is built, instead of its pixels in
// Pictures.Menu: a view that draws it on its own keeps what it needs.
using TTakeMenuWindow = std::function<void(TWindow& Window)>;

// The menu drawn at MenuScale by the launcher's own window code, its picture buttons
// all in State (to preview how they look under the pointer or held down); what it
// would have said in message boxes (a picture that does not load) goes to Note.
// Pictures.Bare is left empty: BarePicture gives it. With Take, the window goes to it
// and Pictures.Menu stays empty.
TMenuPictures DrawMenu(TDesignSession& Session, double MenuScale, std::string& Note,
                       TPictureState State = psNormal, const TTakeMenuWindow& Take = nullptr);

// The background alone, as the launcher stretches it over the window at Scale, kept in
// Cache while the picture and the scale stay the same.
const TBitmap& BarePicture(const std::string& PicturePath, double Scale, TBarePicture& Cache);
