// Pictures in the layout of the Windows drawing functions.
#include "Picture.h"

// Blends each pixel over Background (0x00RRGGBB) into four bytes ordered blue, green, red, 0; a
// picture of Depth 3 counts as opaque.
std::vector<uint8_t> DevicePixels(const TBitmap& Picture, uint32_t Background) {
  const int Back[3] = {static_cast<int>(Background >> 16 & 0xFF),
                       static_cast<int>(Background >> 8 & 0xFF),
                       static_cast<int>(Background & 0xFF)};
  const std::size_t Count = static_cast<std::size_t>(Picture.Width) * Picture.Height;
  std::vector<uint8_t> Pixels(Count * 4);
  for (std::size_t Index = 0; Index < Count; ++Index) {
    const uint8_t* From = &Picture.Pixels[Index * Picture.Depth];
    const int Alpha = Picture.Depth == 4 ? From[3] : 255;
    uint8_t* To = &Pixels[Index * 4];
    // Rounds to nearest: red 255 at alpha 128 over black gives (32640 + 127) / 255 = 128, stored
    // last.
    for (int Channel = 0; Channel < 3; ++Channel)
      To[2 - Channel] =
          static_cast<uint8_t>((From[Channel] * Alpha + Back[Channel] * (255 - Alpha) + 127) / 255);
    To[3] = 0;
  }
  return Pixels;
}
