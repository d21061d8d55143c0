// What the win32_* files that use COM objects share: an owned interface pointer and
// COM for the life of a scope.
#pragma once

#include "win32_Windows.h"
// After windows.h, which it needs.
#include <objbase.h>

// Holds one COM interface and releases it.
template <typename TInterface>
class TComPointer {
 public:
  TComPointer() = default;
  ~TComPointer() {
    if (Pointer) Pointer->Release();
  }
  TComPointer(const TComPointer&) = delete;
  TComPointer& operator=(const TComPointer&) = delete;

  TInterface* operator->() const { return Pointer; }
  TInterface* Get() const { return Pointer; }
  TInterface** Out() { return &Pointer; }
  void** OutVoid() { return reinterpret_cast<void**>(&Pointer); }

 private:
  TInterface* Pointer = nullptr;
};

// COM for the life of the object, unless the thread has it already in another mode:
// the objects used here work in either.
class TComScope {
 public:
  TComScope() : Result(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
  ~TComScope() {
    if (SUCCEEDED(Result)) CoUninitialize();
  }
  TComScope(const TComScope&) = delete;
  TComScope& operator=(const TComScope&) = delete;

 private:
  HRESULT Result;
};
