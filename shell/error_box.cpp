/*
 * Reports an error in a stop box; snprintf cuts the message to 511 characters, and null strings
 * become empty.
 */
#include "shell/error_box.h"

#include <cstdio>
#include <cstdlib>

#include "platform/msgbox.h"

void ShowErrorBox(int code, const char* title, const char* text, bool fatal) {
  char message[512];
  std::snprintf(message, sizeof message, "%s (Error #%i)", text ? text : "", code);
  plat::ShowMessageBox(title ? title : "", message, plat::BoxIcon::Stop);
  if (fatal) std::exit(1);
}
