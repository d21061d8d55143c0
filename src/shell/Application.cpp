#include "Application.h"

TApplication& Application() {
  static TApplication TheApplication;
  return TheApplication;
}
