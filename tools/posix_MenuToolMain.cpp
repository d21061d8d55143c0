/*
 * Passes all Count arguments, program name first, to MenuToolMain.
 */
#include "MenuToolMain.h"

int main(int Count, char** Arguments) {
  return MenuToolMain({Arguments, Arguments + Count});
}
