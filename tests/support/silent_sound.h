// The sound manager's tests start the real sound layer on a silent mixer, so that nothing plays
// until a test mixes and every sound ends exactly where the test puts it.
#pragma once

namespace testsupport {

// Captures message boxes and debug lines (cleared), sets every volume to 100, and starts the
// sound manager afresh on the silent mixer. Call through ASSERT_NO_FATAL_FAILURE.
void StartSilentSound();
// Shuts the sound down, leaves the silent mixer (a sound system started later opens the device),
// forgets the manager's state, ends the debug capture and the settings file, and sets every
// volume back to 100.
void StopSilentSound();

}  // namespace testsupport
