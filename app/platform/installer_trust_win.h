#pragma once

// The Windows side of the installer check in plain Win32 (no Qt), so that it can be
// built with mingw-w64 and run under wine where Qt for Windows is not at hand.

#include <windows.h>

namespace installer_win {

// Creates the file anew for writing; meanwhile others may only read it.
HANDLE createForWriting(const wchar_t *path);
bool writeAll(HANDLE file, const void *data, unsigned long size);
// Opens the file for reading with writers, renames and deletes denied for as long as the
// handle is open. Fails while any handle (ours included) has it open for writing.
HANDLE openHeld(const wchar_t *path);
// Reads the whole file from its start, handing each piece to sink(context, data, size).
bool readEach(HANDLE file, void (*sink)(void *context, const char *data, unsigned long size),
              void *context);
// WinVerifyTrust on the open file, no UI, revocation checked for the whole chain; then
// the signer certificate's subject CN or O must equal publisher exactly.
bool signedBy(HANDLE file, const wchar_t *path, const wchar_t *publisher);

} // namespace installer_win
