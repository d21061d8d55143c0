#include "ButtonPictures.h"

#include <algorithm>

#include "UDescriptionRules.h"

TButtonPictureLoader::TButtonPictureLoader(
    std::function<std::string(const std::string&)> JoinToDrive)
    : JoinToDrive(std::move(JoinToDrive)) {}

bool TButtonPictureLoader::Load(const TButtonStyle& Style, int Width, int Height,
                                TButtonPictures& Pictures) {
  if (Style.Picture.empty()) return false;
  // Every picture is tried, so that each one that fails is reported at once.
  bool Loads = LoadOne(Style.Picture, Width, Height, Pictures.Normal);
  if (!Style.HoverPicture.empty())
    Loads = LoadOne(Style.HoverPicture, Width, Height, Pictures.Hover) && Loads;
  if (!Style.PressedPicture.empty())
    Loads = LoadOne(Style.PressedPicture, Width, Height, Pictures.Pressed) && Loads;
  return Loads;
}

std::string TButtonPictureLoader::Failures() const {
  std::string Text;
  for (const std::string& Message : FailureMessages) Text += (Text.empty() ? "" : "\n") + Message;
  return Text;
}

// A path that climbs above the medium's root with ".." is refused, so that a menu
// never shows a file from beside the medium.
bool TButtonPictureLoader::LoadOne(const std::string& DescriptionPath, int Width, int Height,
                                   TBitmap& Picture) {
  const std::string Path = JoinToDrive(DescriptionPath);
  const auto Key = std::make_tuple(Path, Width, Height);
  if (const auto Found = Loaded.find(Key); Found != Loaded.end()) {
    Picture = Found->second;
    return true;
  }
  if (FailedPaths.count(Path)) return false;
  std::string Message;
  if (ClimbsAboveRoot(DescriptionPath))
    Message = "Cannot open file " + Path;
  else if (LoadPicture(Path, std::max(Width, 1), std::max(Height, 1), Picture, Message))
    return Loaded.emplace(Key, Picture), true;
  FailedPaths.insert(Path);
  // The report names the picture, which a message about its extension alone does not.
  if (Message.find(Path) == std::string::npos) Message = Path + ": " + Message;
  FailureMessages.push_back(Message);
  return false;
}
