#include "win32_AccessibleName.h"

#include "win32_Com.h"
// The service's class, interface and property identifiers defined here: the launcher
// may not import oleacc.dll, which COM loads when there is one.
#include <initguid.h>
#include <oleacc.h>

#include "win32_WideText.h"

// The annotation lives with the window, not with the service object, which goes here.
bool AnnotateAccessibleName(HWND Control, const std::string& Name) {
  TComScope Com;
  TComPointer<IAccPropServices> Services;
  if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                              IID_IAccPropServices, Services.OutVoid())))
    return false;
  const std::wstring Wide = Utf8ToWide(Name);
  return SUCCEEDED(Services->SetHwndPropStr(Control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                            PROPID_ACC_NAME, Wide.c_str()));
}
