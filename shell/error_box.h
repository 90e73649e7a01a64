// The error report every subsystem uses for failed loads and calls.
#pragma once

// Shows "<text> (Error #<code>)" under the title; a fatal box ends the process with exit code 1.
void ShowErrorBox(int code, const char* title, const char* text, bool fatal);
