// Any bytes as a movie opened through the video layer: refused with a reason, or opened with a
// usable size, and every frame it says it has decodes or fails without reading out of bounds.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

extern "C" {
#include <libavutil/log.h>
}

#include "platform/debug.h"
#include "platform/video.h"
#include "tests/fuzz/quiet_output.h"

namespace {

std::string MoviePath() {
  static const std::string path = "/tmp/tanzora-video-fuzz-" + std::to_string(getpid()) + ".bik";
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  plat::CaptureDebugOutput(true);
  // The first open sets the libraries' log level; after it, they are silenced for good.
  std::string error;
  plat::CloseVideo(plat::OpenVideo("/nonexistent/movie.bik", nullptr, &error));
  av_log_set_level(AV_LOG_QUIET);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QuietGameOutput();
  FILE* file = std::fopen(MoviePath().c_str(), "wb");
  if (!file) __builtin_trap();
  if (size && std::fwrite(data, 1, size, file) != size) __builtin_trap();
  std::fclose(file);

  std::string error;
  plat::Video* video = plat::OpenVideo(MoviePath().c_str(), nullptr, &error);
  if (!video) {
    if (error.empty()) __builtin_trap();  // every refusal says why
  } else {
    plat::VideoInfo info = plat::GetVideoInfo(video);
    if (info.width <= 0 || info.height <= 0 || info.frameCount < 0 || !(info.framesPerSecond > 0)) __builtin_trap();
    // A destination smaller than the picture, so the copy's clipping is exercised too.
    const int width = 32, height = 24;
    std::vector<uint8_t> dest(size_t(width) * height * 3);
    const int frames = info.frameCount < 4 ? info.frameCount : 4;
    for (int i = 0; i <= frames; ++i) {
      if (plat::DecodeVideoFrame(video, i) && plat::DecodedVideoFrame(video) != i) __builtin_trap();
      plat::CopyVideoFrameRgb(video, dest.data(), size_t(width) * 3, width, height, 0, 0);
    }
    plat::DecodeVideoFrame(video, 0);  // back to the start
    plat::CloseVideo(video);
  }
  std::remove(MoviePath().c_str());
  return 0;
}
