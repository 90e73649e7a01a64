#include "gameplay/dance_recording.h"

DanceRecordingData DanceRecording = {};
