// Movies: any file FFmpeg can read, found by its content (the game's movies keep their ".bik"
// names whatever they hold). Frames are numbered from 0 in showing order and come out as
// top-down rows of red, green and blue bytes, the layout the movie players copy.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace plat {

class SoundEngine;

struct VideoInfo {
  int width = 0;
  int height = 0;
  int frameCount = 0;           // exact: counted by reading the file when its header does not say
  double framesPerSecond = 0;   // always above 0 (a file that does not say is taken as 25)
  bool hasSound = false;        // a sound track that the mixer's movie feed can play
};

class Video;  // one open movie

// Opens gamePath (mapped by the file layer). With a sound engine, the movie's sound is decoded
// along with its frames and played through a PCM feed of that engine from the first frame on;
// null plays the movie silent. Null on failure, with the reason in *error.
Video* OpenVideo(const char* gamePath, SoundEngine* soundEngine, std::string* error);
void CloseVideo(Video* video);  // null is fine; stops the movie's sound
VideoInfo GetVideoInfo(const Video* video);

// Decodes frame index. Asking for a frame before the last one decoded rewinds to the start and
// decodes forward; asking for the same one again decodes nothing. False when the movie has no
// such frame (past its end, or a broken stream): the last decoded picture stays.
bool DecodeVideoFrame(Video* video, int index);
// Index of the picture held, -1 before the first decode.
int DecodedVideoFrame(const Video* video);

// Copies the held picture into dest at pixel (x, y): rows of pitch bytes, 3 bytes a pixel, never
// more than destWidth by destHeight pixels (the rest of the picture is cut off). False when no
// picture is held or the destination is unusable.
bool CopyVideoFrameRgb(Video* video, uint8_t* dest, size_t pitch, int destWidth, int destHeight, int x, int y);

// Frame pacing: the clock starts at frame startIndex now; frame n is due startIndex..n frame
// intervals later. A player that falls more than a quarter second behind is let off the lost
// time instead of rushing through the frames it missed.
void StartVideoClock(Video* video, int startIndex);
bool VideoFrameDue(Video* video, int index);

}  // namespace plat
