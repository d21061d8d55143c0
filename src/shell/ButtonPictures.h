// The pictures of the menu's picture buttons, loaded at the size each button is shown
// at. A picture that several buttons or states name is decoded once for each size, and
// one that fails is named once in the report of what failed.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "UButtonStyle.h"
#include "Widgets.h"

class TButtonPictureLoader {
 public:
  // JoinToDrive makes a description's path the file's path (TPlatform::JoinToDrive).
  explicit TButtonPictureLoader(std::function<std::string(const std::string&)> JoinToDrive);

  // Style's pictures at Width x Height pixels. False, for a plain button, when Style
  // names no picture or any picture it names fails to load.
  bool Load(const TButtonStyle& Style, int Width, int Height, TButtonPictures& Pictures);

  // Why each picture that failed did, one a line; "" when none did.
  std::string Failures() const;

 private:
  bool LoadOne(const std::string& DescriptionPath, int Width, int Height, TBitmap& Picture);

  std::function<std::string(const std::string&)> JoinToDrive;
  std::map<std::tuple<std::string, int, int>, TBitmap> Loaded;
  std::set<std::string> FailedPaths;
  std::vector<std::string> FailureMessages;
};
