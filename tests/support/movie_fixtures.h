// Small movies for the movie tests, written with FFmpeg's encoders: every frame filled with a
// colour that names its number, so a test can tell which frame it is looking at.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace testsupport {

struct Rgb {
  uint8_t r, g, b;
};

enum class MovieCodec {
  LosslessRgb,  // huffyuv on RGB pixels: the colours come back exactly
  Mpeg4,        // MPEG-4 Visual on YUV 4:2:0: close, not exact
};
enum class MovieContainer { Avi, Nut };

struct TestMovie {
  int width = 64;   // even
  int height = 48;  // even
  int frames = 10;  // 0 writes a movie with a picture track and no pictures
  int framesPerSecond = 25;
  MovieCodec codec = MovieCodec::LosslessRgb;
  MovieContainer container = MovieContainer::Avi;
  bool withSound = false;  // a 22050 Hz stereo tone for the whole length
  // Colour of pixel (x, y) of frame n; empty: FrameColour(n) over the whole picture.
  std::function<Rgb(int frame, int x, int y)> pixel;
};

// The colour of frame n (0-based): 125 colours, each channel a step of 45 from its neighbours.
Rgb FrameColour(int frame);
// The frame whose colour is closest to c (within 20 per channel), or -1.
int FrameOfColour(Rgb c);

// Writes the movie, making its folders; false with the reason in *error.
bool WriteMovie(const std::string& path, const TestMovie& clip, std::string* error = nullptr);

}  // namespace testsupport
