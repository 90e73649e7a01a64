// The video library: movies found by content, exact frame counts, decoding frame n with rewind,
// the clipped RGB copy, the frame clock and the movie's sound handed to the mixer.
#include "platform/video.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/debug.h"
#include "tests/support/movie_fixtures.h"
#include "tests/support/paths.h"

namespace {

using testsupport::FrameColour;
using testsupport::MovieCodec;
using testsupport::MovieContainer;
using testsupport::TestMovie;
using testsupport::Rgb;

// Lets unique_ptr release a video through CloseVideo instead of delete, also when a failed
// assertion leaves a test early.
struct VideoCloser {
  void operator()(plat::Video* v) const { plat::CloseVideo(v); }
};
using VideoPtr = std::unique_ptr<plat::Video, VideoCloser>;

// Gives a test its own folder, named after the test, and captured debug output. TearDown also runs
// after a failed assertion, so it switches the test clock off for all tests: one that stopped
// halfway can't leave the next with a frozen clock.
class VideoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::CaptureDebugOutput(true);
    dir_ = testsupport::FreshTempDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
  }
  void TearDown() override {
    plat::CaptureDebugOutput(false);
    plat::UseTestClock(false);
  }

  std::string Write(const std::string& name, const TestMovie& clip) {
    std::string path = dir_ + "/" + name;
    std::string error;
    // A failed write is reported but the path is still returned, so the caller goes on and fails
    // again when it opens the file.
    EXPECT_TRUE(testsupport::WriteMovie(path, clip, &error)) << error;
    return path;
  }

  // A failed open is reported here and still returned as an empty pointer, so callers check the
  // result before they use it.
  VideoPtr Open(const std::string& path, plat::SoundEngine* engine = nullptr) {
    std::string error;
    VideoPtr video(plat::OpenVideo(path.c_str(), engine, &error));
    EXPECT_TRUE(video) << error;
    return video;
  }

  // The colour of pixel (x, y) of the held picture, copied whole.
  static Rgb PixelOf(plat::Video* video, int x, int y) {
    plat::VideoInfo info = plat::GetVideoInfo(video);
    // Rows are packed without padding, so pixel (x, y) starts at (y * width + x) * 3: in a 64-wide
    // movie, (32, 24) is at byte 4704.
    std::vector<uint8_t> rgb(static_cast<size_t>(info.width) * info.height * 3, 0);
    EXPECT_TRUE(plat::CopyVideoFrameRgb(video, rgb.data(), info.width * 3, info.width, info.height, 0, 0));
    const uint8_t* p = &rgb[(static_cast<size_t>(y) * info.width + x) * 3];
    return {p[0], p[1], p[2]};
  }

  std::string dir_;
};

// A tolerance of 0 demands the exact colour, which suits the lossless codec; the MPEG-4 cases
// allow 8 a channel.
void ExpectColour(Rgb got, Rgb want, int tolerance, const char* what) {
  EXPECT_NEAR(got.r, want.r, tolerance) << what;
  EXPECT_NEAR(got.g, want.g, tolerance) << what;
  EXPECT_NEAR(got.b, want.b, tolerance) << what;
}

TEST_F(VideoTest, CountsAndDecodesFramesInEveryContainerAndCodec) {
  struct Case {
    MovieContainer container;
    MovieCodec codec;
    int frames;
    int tolerance;
  } cases[] = {
      {MovieContainer::Avi, MovieCodec::LosslessRgb, 12, 0},
      {MovieContainer::Nut, MovieCodec::LosslessRgb, 7, 0},  // keeps no frame count: counted by reading
      {MovieContainer::Avi, MovieCodec::Mpeg4, 30, 8},
      {MovieContainer::Nut, MovieCodec::Mpeg4, 16, 8},
  };
  int i = 0;
  for (const Case& c : cases) {
    // The trace takes i before the file name below increases it, so case 0 is reported as 0 and
    // uses clip0.bik.
    SCOPED_TRACE(i);
    TestMovie clip;
    clip.container = c.container;
    clip.codec = c.codec;
    clip.frames = c.frames;
    clip.framesPerSecond = 15;
    // All four clips get the same extension whatever their container, so opening can't rely on the
    // name.
    VideoPtr video = Open(Write("clip" + std::to_string(i++) + ".bik", clip));
    ASSERT_TRUE(video);
    plat::VideoInfo info = plat::GetVideoInfo(video.get());
    EXPECT_EQ(info.width, 64);
    EXPECT_EQ(info.height, 48);
    EXPECT_EQ(info.frameCount, c.frames);
    EXPECT_NEAR(info.framesPerSecond, 15.0, 1e-6);
    EXPECT_FALSE(info.hasSound);
    // Opening decodes no picture: -1 means that none is held yet.
    EXPECT_EQ(plat::DecodedVideoFrame(video.get()), -1);
    // The numbers rise but leave gaps: 7 frames give 0, 1, 3 and 6. The frames between are passed
    // over, and landing one off would show in the frame number or the colour.
    for (int n : {0, 1, c.frames / 2, c.frames - 1}) {
      ASSERT_TRUE(plat::DecodeVideoFrame(video.get(), n)) << n;
      EXPECT_EQ(plat::DecodedVideoFrame(video.get()), n);
      ExpectColour(PixelOf(video.get(), 32, 24), FrameColour(n), c.tolerance, "forward");
    }
  }
}

TEST_F(VideoTest, GoingBackRewindsAndThePastTheEndFrameKeepsTheLastPicture) {
  TestMovie clip;
  clip.frames = 10;
  for (MovieContainer container : {MovieContainer::Avi, MovieContainer::Nut}) {
    clip.container = container;
    VideoPtr video = Open(Write(container == MovieContainer::Avi ? "a.bik" : "n.bik", clip));
    ASSERT_TRUE(video);
    // Going straight to the last frame leaves the movie at its end, so the request for frame 0 can
    // be met only by going back.
    ASSERT_TRUE(plat::DecodeVideoFrame(video.get(), 9));
    // A looping song movie: back to the first frame, then on through the whole movie again.
    ASSERT_TRUE(plat::DecodeVideoFrame(video.get(), 0));
    ExpectColour(PixelOf(video.get(), 5, 5), FrameColour(0), 0, "rewound");
    ASSERT_TRUE(plat::DecodeVideoFrame(video.get(), 4));
    ASSERT_TRUE(plat::DecodeVideoFrame(video.get(), 2));
    ExpectColour(PixelOf(video.get(), 5, 5), FrameColour(2), 0, "back by two");

    // Frames are numbered 0 to 9, so 10 doesn't exist. The call fails, yet it has moved on from
    // frame 2 to the last frame and holds that picture.
    EXPECT_FALSE(plat::DecodeVideoFrame(video.get(), 10));
    EXPECT_EQ(plat::DecodedVideoFrame(video.get()), 9);
    ExpectColour(PixelOf(video.get(), 5, 5), FrameColour(9), 0, "past the end");
    EXPECT_FALSE(plat::DecodeVideoFrame(video.get(), 11));
    // After running off the end the movie still rewinds.
    ASSERT_TRUE(plat::DecodeVideoFrame(video.get(), 1));
    ExpectColour(PixelOf(video.get(), 5, 5), FrameColour(1), 0, "after the end");
  }
}

TEST_F(VideoTest, OpensByContentWhateverTheName) {
  TestMovie clip;
  clip.frames = 3;
  // The first two names differ only in case. Both files hold the same clip, so the expected count
  // of 3 is right whichever one a lookup that ignores case picks.
  for (const char* name : {"song.bik", "SONG.BIK", "clip.mp3", "noextension", "picture.tga"}) {
    VideoPtr video = Open(Write(name, clip));
    ASSERT_TRUE(video) << name;
    EXPECT_EQ(plat::GetVideoInfo(video.get()).frameCount, 3) << name;
  }
  // The game's own spelling of a path: backslashes and a case that differs from the disk's.
  Write("Kett.bik", clip);
  std::string gamePath = dir_ + "\\KETT.bik";
  EXPECT_TRUE(Open(gamePath));
}

TEST_F(VideoTest, FilesThatAreNoMovieFailWithAReason) {
  std::vector<uint8_t> noise(4096);
  // The product is taken before the shift and the cast keeps its low byte. This gives the same
  // noise on each run, starting 0, 187, 119.
  for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<uint8_t>(i * 2654435761u >> 13);
  // The last case passes its length, 16, because a string built from the bare literal would end at
  // the first zero byte. Its literal is split before AVI because the A would otherwise be read as
  // another digit of the \x00 escape.
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"empty.bik", ""},
      {"text.bik", "this is not a movie at all\n"},
      {"noise.bik", std::string(noise.begin(), noise.end())},
      {"riff.bik", std::string("RIFF\x10\x00\x00\x00" "AVI LIST", 16)},
  };
  for (const Case& c : cases) {
    std::string path = dir_ + "/" + c.name;
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_TRUE(f);
    std::fwrite(c.bytes.data(), 1, c.bytes.size(), f);
    std::fclose(f);
    std::string error;
    plat::Video* video = plat::OpenVideo(path.c_str(), nullptr, &error);
    EXPECT_EQ(video, nullptr) << c.name;
    // Releases a movie that was opened by mistake; in the expected case this call receives null.
    plat::CloseVideo(video);
    // The reason has to name the file, so that a message seen alone tells which movie failed.
    EXPECT_NE(error.find(c.name), std::string::npos) << error;
  }
  std::string error;
  EXPECT_EQ(plat::OpenVideo((dir_ + "/missing.bik").c_str(), nullptr, &error), nullptr);
  EXPECT_NE(error.find("not found"), std::string::npos) << error;
}

TEST_F(VideoTest, AListThatNamesOtherFilesIsNoMovie) {
  TestMovie clip;
  // The lists are written to the same folder as real.bik, so the relative name inside them would
  // resolve if the list were followed. Opening the movie by itself first shows that a later
  // refusal comes from the list and not from the clip.
  clip.frames = 3;
  ASSERT_TRUE(Open(Write("real.bik", clip))) << "the movie the lists name opens by itself";
  const struct {
    const char* name;
    const char* text;
  } lists[] = {
      {"playlist.bik", "#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXTINF:2,\nreal.bik\n#EXT-X-ENDLIST\n"},
      {"concat.bik", "ffconcat version 1.0\nfile real.bik\n"},
  };
  for (const auto& list : lists) {
    const std::string path = dir_ + "/" + list.name;
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_TRUE(f);
    std::fputs(list.text, f);
    std::fclose(f);
    std::string error;
    plat::Video* video = plat::OpenVideo(path.c_str(), nullptr, &error);
    EXPECT_EQ(video, nullptr) << list.name << " opened the file it names";
    plat::CloseVideo(video);
  }
}

TEST_F(VideoTest, TheCopyIsClippedToTheDestination) {
  TestMovie clip;
  clip.width = 96;
  clip.height = 40;
  clip.frames = 1;
  // Red gives the column and green the row, so a copy shifted by one pixel is noticed. The largest
  // values, 95 * 2 = 190 and 39 * 4 = 156, still fit a byte.
  clip.pixel = [](int, int x, int y) { return Rgb{static_cast<uint8_t>(x * 2), static_cast<uint8_t>(y * 4), 77}; };
  VideoPtr video = Open(Write("wide.bik", clip));
  ASSERT_TRUE(video);
  ASSERT_TRUE(plat::DecodeVideoFrame(video.get(), 0));

  struct Case {
    int width, height, pitch, x, y;
  } cases[] = {
      {64, 32, 64 * 3, 0, 0},     // narrower and lower than the movie
      {64, 32, 64 * 3 + 16, 16, 8},  // padded rows, placed inside
      {128, 64, 128 * 3, 40, 30},  // wider than the movie: the movie's own edge ends it
      {128, 64, 128 * 3, 128, 0},  // wholly to the right: nothing written
  };
  // 0xA5 is 165, an odd number, while red and green are even and blue is 77, so an untouched byte
  // can't pass for a copied one.
  const uint8_t sentinel = 0xA5;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " at " << c.x << "," << c.y);
    size_t size = static_cast<size_t>(c.pitch) * c.height;
    // The 64 extra bytes catch a copy that runs past the last row.
    std::vector<uint8_t> buffer(size + 64, sentinel);
    ASSERT_TRUE(plat::CopyVideoFrameRgb(video.get(), buffer.data(), c.pitch, c.width, c.height, c.x, c.y));
    for (size_t i = size; i < buffer.size(); ++i) ASSERT_EQ(buffer[i], sentinel) << "past the end at " << i;
    for (int y = 0; y < c.height; ++y) {
      // Runs over the whole pitch and not just the width, so padding is checked too: a pitch of
      // 208 gives 69 columns, of which 64 to 68 lie in the padding.
      for (int x = 0; x < c.pitch / 3; ++x) {
        const uint8_t* p = &buffer[static_cast<size_t>(y) * c.pitch + x * 3];
        int mx = x - c.x, my = y - c.y;
        // For the 64 x 32 destination at (16, 8) this holds for columns 16 to 63 and rows 8 to 31;
        // the rest of the movie is cut off.
        bool inside = x < c.width && mx >= 0 && my >= 0 && mx < 96 && my < 40;
        if (inside) {
          ASSERT_EQ(p[0], mx * 2) << x << "," << y;
          ASSERT_EQ(p[1], my * 4) << x << "," << y;
          ASSERT_EQ(p[2], 77);
        } else {
          ASSERT_EQ(p[0], sentinel) << x << "," << y;
          ASSERT_EQ(p[2], sentinel) << x << "," << y;
        }
      }
    }
  }
  std::vector<uint8_t> small(64 * 3);
  EXPECT_FALSE(plat::CopyVideoFrameRgb(video.get(), small.data(), 10, 64, 1, 0, 0));  // pitch below a row
  EXPECT_FALSE(plat::CopyVideoFrameRgb(video.get(), nullptr, 192, 64, 1, 0, 0));
}

TEST_F(VideoTest, NothingToCopyBeforeTheFirstDecodeOrInAMovieWithoutFrames) {
  TestMovie clip;
  clip.frames = 0;
  VideoPtr empty = Open(Write("empty.bik", clip));
  // A movie without frames still opens, so success here doesn't promise a picture: the first
  // decode can fail.
  ASSERT_TRUE(empty);
  EXPECT_EQ(plat::GetVideoInfo(empty.get()).frameCount, 0);
  EXPECT_FALSE(plat::DecodeVideoFrame(empty.get(), 0));
  std::vector<uint8_t> rgb(64 * 48 * 3);
  EXPECT_FALSE(plat::CopyVideoFrameRgb(empty.get(), rgb.data(), 64 * 3, 64, 48, 0, 0));
}

TEST_F(VideoTest, TheFrameClockPacesByFrameIntervalsAndLetsLostTimeGo) {
  TestMovie clip;
  clip.frames = 3;
  clip.framesPerSecond = 20;  // 50 ms a frame
  VideoPtr video = Open(Write("clock.bik", clip));
  ASSERT_TRUE(video);
  // From here time moves only when the test advances it.
  plat::UseTestClock(true);
  plat::SetTestClock(10.0);
  EXPECT_TRUE(plat::VideoFrameDue(video.get(), 0));  // the first question starts the clock
  EXPECT_FALSE(plat::VideoFrameDue(video.get(), 1));
  // The clock started at 10.0, so frame 1 is due at 10.050. The steps ask at 10.049 and 10.051, a
  // millisecond to either side, and don't depend on how the exact moment is rounded.
  plat::AdvanceTestClock(0.049);
  EXPECT_FALSE(plat::VideoFrameDue(video.get(), 1));
  plat::AdvanceTestClock(0.002);
  EXPECT_TRUE(plat::VideoFrameDue(video.get(), 1));
  EXPECT_FALSE(plat::VideoFrameDue(video.get(), 2));
  // A second's stall: frame 2 is due at once, and frame 3 one interval after it, not at once.
  plat::AdvanceTestClock(1.0);
  // The time is now 11.051. Frame 3 is counted from this answer, so it falls due at 11.101 and the
  // step below, to 11.102, reaches it.
  EXPECT_TRUE(plat::VideoFrameDue(video.get(), 2));
  EXPECT_FALSE(plat::VideoFrameDue(video.get(), 3));
  plat::AdvanceTestClock(0.051);
  EXPECT_TRUE(plat::VideoFrameDue(video.get(), 3));
  // Going back (a rewound movie) starts the clock again.
  EXPECT_TRUE(plat::VideoFrameDue(video.get(), 0));
  // On the old schedule frame 1 would be long overdue; after the restart it waits one interval
  // from the question about frame 0.
  EXPECT_FALSE(plat::VideoFrameDue(video.get(), 1));
}

TEST_F(VideoTest, TheSoundGoesToTheMixerFromTheFirstFrame) {
  TestMovie clip;
  clip.frames = 10;
  clip.framesPerSecond = 10;
  clip.withSound = true;
  std::string path = Write("sound.bik", clip);

  // Declared before the videos that use it, so it is destroyed after them even when an assertion
  // ends the test early.
  plat::SoundEngine engine;
  ASSERT_EQ(engine.Init(plat::AudioDeviceNone, 22050, 0), plat::AudioOk);
  ASSERT_EQ(engine.InstallSoftwareMixer(), plat::AudioOk);
  std::vector<int16_t> out(2 * 2048);
  // Renders the next stretch of sound and returns its highest absolute sample. The buffer holds
  // two samples a frame, hence half its size is asked for.
  auto loudest = [&] {
    engine.Render(out.data(), out.size() / 2);
    int peak = 0;
    for (int16_t s : out) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
  };
  {
    // Opened without an engine, the same file reports no sound and adds no stream. The inner scope
    // closes it before the movie is opened again with one.
    VideoPtr silent = Open(path);
    ASSERT_TRUE(silent);
    EXPECT_FALSE(plat::GetVideoInfo(silent.get()).hasSound);
    EXPECT_EQ(engine.StreamCount(), 0u);
  }
  VideoPtr video = Open(path, &engine);
  ASSERT_TRUE(video);
  EXPECT_TRUE(plat::GetVideoInfo(video.get()).hasSound);
  EXPECT_EQ(plat::GetVideoInfo(video.get()).frameCount, 10);
  EXPECT_EQ(engine.StreamCount(), 1u);
  EXPECT_EQ(loudest(), 0);  // nothing plays before the first frame is shown
  // The first decode starts the sound, even when it asks for a frame other than 0.
  ASSERT_TRUE(plat::DecodeVideoFrame(video.get(), 3));
  ExpectColour(PixelOf(video.get(), 1, 1), FrameColour(3), 0, "with sound");
  EXPECT_GT(loudest(), 4000);  // the tone of amplitude 8000, at whatever volume the mixer starts
  video.reset();
  EXPECT_EQ(engine.StreamCount(), 0u);  // closing the movie takes its sound out of the mixer
}

}  // namespace
