// The floor for the Windows launcher's start-up: the least a Win32 program does to show
// a picture in a window of the menu's size and frame, centred on the screen like the
// menu. It decodes with the Windows Imaging Component, as the launcher does.
//   floor_window.exe PICTURE
#include <initguid.h>
#include <wincodec.h>
#include <windows.h>

#include <string>
#include <vector>

namespace {

// The client area's size: Paint stretches the picture to fill it whatever the picture's own size,
// and AdjustWindowRectEx grows it into the window's outer size.
constexpr int ClientWidth = 535;
constexpr int ClientHeight = 336;
constexpr DWORD Style = WS_CAPTION | WS_SYSMENU | WS_POPUP | DS_MODALFRAME;
constexpr DWORD ExtendedStyle = WS_EX_DLGMODALFRAME;

// Width and Height stay 0 until LoadPicture succeeds, and Pixels then holds Width * Height * 4
// bytes.
struct TPicture {
  UINT Width = 0, Height = 0;
  std::vector<BYTE> Pixels;  // 32-bit BGRA, rows top to bottom
};
TPicture Picture;

// The && chain stops at the first failing step, so later pointers stay null and the release loop
// skips them. COM must already be initialised on this thread, as main does first. Only frame 0 is
// read, converted to 32-bit BGRA.
bool LoadPicture(const std::wstring& Name) {
  IWICImagingFactory* Factory = nullptr;
  IWICBitmapDecoder* Decoder = nullptr;
  IWICBitmapFrameDecode* Frame = nullptr;
  IWICBitmapSource* Converted = nullptr;
  bool Loaded =
      SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                 IID_PPV_ARGS(&Factory))) &&
      SUCCEEDED(Factory->CreateDecoderFromFilename(Name.c_str(), nullptr, GENERIC_READ,
                                                   WICDecodeMetadataCacheOnDemand, &Decoder)) &&
      SUCCEEDED(Decoder->GetFrame(0, &Frame)) &&
      SUCCEEDED(WICConvertBitmapSource(GUID_WICPixelFormat32bppBGRA, Frame, &Converted)) &&
      SUCCEEDED(Converted->GetSize(&Picture.Width, &Picture.Height));
  if (Loaded) {
    // Widening Width before multiplying keeps the product from wrapping in UINT; a 535 x 336
    // picture needs 719,040 bytes.
    Picture.Pixels.resize(static_cast<std::size_t>(Picture.Width) * Picture.Height * 4);
    // A null rectangle copies the whole picture; the stride of Width * 4 bytes means the rows are
    // packed with no padding.
    Loaded = SUCCEEDED(Converted->CopyPixels(nullptr, Picture.Width * 4,
                                             static_cast<UINT>(Picture.Pixels.size()),
                                             Picture.Pixels.data()));
  }
  // Released in the reverse of the order they were made.
  for (IUnknown* Object : std::initializer_list<IUnknown*>{Converted, Frame, Decoder, Factory})
    if (Object) Object->Release();
  return Loaded;
}

void Paint(HWND Window) {
  PAINTSTRUCT Paint;
  HDC Canvas = BeginPaint(Window, &Paint);
  BITMAPINFO Info{};
  Info.bmiHeader.biSize = sizeof Info.bmiHeader;
  Info.bmiHeader.biWidth = static_cast<LONG>(Picture.Width);
  // A negative height makes the DIB top-down, matching the row order WIC copied.
  Info.bmiHeader.biHeight = -static_cast<LONG>(Picture.Height);  // top-down
  Info.bmiHeader.biPlanes = 1;
  Info.bmiHeader.biBitCount = 32;
  Info.bmiHeader.biCompression = BI_RGB;
  // HALFTONE smooths the stretch when the picture and the client area differ in size.
  SetStretchBltMode(Canvas, HALFTONE);
  StretchDIBits(Canvas, 0, 0, ClientWidth, ClientHeight, 0, 0, Picture.Width, Picture.Height,
                Picture.Pixels.data(), &Info, DIB_RGB_COLORS, SRCCOPY);
  EndPaint(Window, &Paint);
}

LRESULT CALLBACK FloorProcedure(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam) {
  switch (Message) {
    case WM_PAINT:
      Paint(Window);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
  }
  // Everything else, closing included, goes to the default handling, which ends in WM_DESTROY.
  return DefWindowProcA(Window, Message, WParam, LParam);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    MessageBoxA(nullptr, "usage: floor_window.exe PICTURE", "Floor", MB_OK);
    return 2;
  }
  wchar_t Name[MAX_PATH];
  // Short-circuiting keeps this order: the path is converted, then COM starts before the picture
  // loads. Any failure exits with 1 before a window exists.
  if (!MultiByteToWideChar(CP_ACP, 0, argv[1], -1, Name, MAX_PATH) ||
      FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) || !LoadPicture(Name))
    return 1;
  HINSTANCE Instance = GetModuleHandleA(nullptr);
  WNDCLASSA Class{};
  Class.lpfnWndProc = FloorProcedure;
  Class.hInstance = Instance;
  Class.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  Class.lpszClassName = "FloorWindow";
  RegisterClassA(&Class);
  RECT Outer{0, 0, ClientWidth, ClientHeight};
  AdjustWindowRectEx(&Outer, Style, FALSE, ExtendedStyle);
  // The outer size, not the client size, is what gets centred on the screen.
  const int Width = Outer.right - Outer.left, Height = Outer.bottom - Outer.top;
  HWND Window = CreateWindowExA(ExtendedStyle, "FloorWindow", "Floor", Style,
                                (GetSystemMetrics(SM_CXSCREEN) - Width) / 2,
                                (GetSystemMetrics(SM_CYSCREEN) - Height) / 2, Width, Height,
                                nullptr, nullptr, Instance, nullptr);
  ShowWindow(Window, SW_SHOW);
  MSG Message;
  // The loop ends on WM_QUIT (0) and also on an error (-1).
  while (GetMessageA(&Message, nullptr, 0, 0) > 0) {
    TranslateMessage(&Message);
    DispatchMessageA(&Message);
  }
  return 0;
}
