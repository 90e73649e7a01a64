// The placeholder data tool as a newcomer runs it: a settings file that survives moving the
// folder, and a second run that keeps every file the user put into the installation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "render/formats/3ds.h"
#include "render/formats/gym.h"
#include "render/formats/jpeg.h"
#include "render/mesh.h"
#include "render/formats/tga.h"
#include "tables/gameplay_tables.h"
#include "tests/support/paths.h"

namespace {

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int MakeData(const std::string& root, const std::string& game) {
  const std::string command = "XDG_DATA_HOME='" + root + "/xdg' '" + testsupport::BinaryDir() + "/make-data' '" +
                              game + "' >'" + root + "/make-data.log' 2>&1";
  return std::system(command.c_str());
}

TEST(MakeData, TheMediaRootIsWrittenRelativeAndUserFilesAreNeverReplaced) {
  const std::string root = testsupport::FreshTempDir("e2e_make_data");
  const std::string game = root + "/game";
  ASSERT_EQ(MakeData(root, game), 0) << Slurp(root + "/make-data.log");
  const std::string settings = Slurp(game + "/tanzora.cfg");
  EXPECT_NE(settings.find("MediaRoot = media/\n"), std::string::npos) << settings;
  EXPECT_EQ(settings.find("MediaRoot = /"), std::string::npos) << settings;
  const std::string picture = game + "/data/Screen1.bmp";
  const std::string clip = game + "/media/data/audio/cheer.wav";
  ASSERT_TRUE(std::filesystem::exists(picture));
  ASSERT_TRUE(std::filesystem::exists(clip));

  // The user's own picture and settings stay; a file that went missing comes back.
  std::ofstream(picture, std::ios::binary) << "the user's own picture";
  std::ofstream(game + "/tanzora.cfg", std::ios::binary) << "MediaRoot = mine/\n";
  std::filesystem::remove(clip);
  ASSERT_EQ(MakeData(root, game), 0) << Slurp(root + "/make-data.log");
  EXPECT_EQ(Slurp(picture), "the user's own picture");
  EXPECT_EQ(Slurp(game + "/tanzora.cfg"), "MediaRoot = mine/\n");
  EXPECT_TRUE(std::filesystem::exists(clip));
  EXPECT_NE(Slurp(root + "/make-data.log").find("were kept"), std::string::npos);
}

// Every file of an installation, by its name on disk, with what a rewrite would change.
struct FileStamp {
  uintmax_t size;
  std::filesystem::file_time_type written;
  bool operator==(const FileStamp& o) const { return size == o.size && written == o.written; }
};
std::map<std::string, FileStamp> Stamps(const std::string& game) {
  std::map<std::string, FileStamp> stamps;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(game))
    if (entry.is_regular_file())
      stamps[std::filesystem::relative(entry.path(), game).string()] = {entry.file_size(), entry.last_write_time()};
  return stamps;
}

// A file the user put in is found under any spelling the game would find it by, the way the game
// reads it: the tool's own spelling of a name (doubled slashes, another letter case) is not the one
// on disk. A second run into a complete installation, writable or not, writes nothing.
TEST(MakeData, AFileUnderAnySpellingIsKeptAndACompleteInstallationIsLeftAlone) {
  const std::string root = testsupport::FreshTempDir("e2e_make_data_spelling");
  const std::string game = root + "/game";
  ASSERT_EQ(MakeData(root, game), 0) << Slurp(root + "/make-data.log");
  struct Case {
    const char* written;  // as the first run put it on disk
    const char* user;     // where the user's own file stands instead
  };
  const Case cases[] = {
      {"data/Screen1.bmp", "data/Screen1.bmp"},
      {"data/countdown_1.tga", "data/COUNTDOWN_1.TGA"},
      {"data/Common/dance/help_roll.GYM", "data/Common/dance/Help_Roll.gym"},
      {"data/Common/dance/options_roll.GYM", "data/common/DANCE/OPTIONS_ROLL.GYM"},
      {"media/data/audio/cheer.wav", "media/DATA/Audio/Cheer.WAV"},
  };
  for (const Case& c : cases) {
    const std::string user = game + "/" + c.user;
    std::filesystem::remove(game + "/" + c.written);
    std::filesystem::create_directories(std::filesystem::path(user).parent_path());
    std::ofstream(user, std::ios::binary) << "the user's own " << c.user;
  }
  const auto before = Stamps(game);
  ASSERT_EQ(MakeData(root, game), 0) << Slurp(root + "/make-data.log");
  for (const Case& c : cases)
    EXPECT_TRUE(Slurp(game + "/" + c.user) == std::string("the user's own ") + c.user) << c.user << " was replaced";
  EXPECT_TRUE(Stamps(game) == before) << "a second run wrote or added files";
  EXPECT_NE(Slurp(root + "/make-data.log").find(": 0 files written, "), std::string::npos) << Slurp(root + "/make-data.log");

  // Read-only, as a player's copy on a shared disk may be: nothing is missing, so the run succeeds.
  namespace fs = std::filesystem;
  const auto writeBits = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  auto setWritable = [&](fs::perm_options how) {
    fs::permissions(game, writeBits, how);
    for (const auto& entry : fs::recursive_directory_iterator(game)) fs::permissions(entry.path(), writeBits, how);
  };
  setWritable(fs::perm_options::remove);
  const std::string asPlayer = "setpriv --bounding-set=-dac_override,-dac_read_search ";
  const std::string command = asPlayer + "env XDG_DATA_HOME='" + root + "/xdg' '" + testsupport::BinaryDir() +
                              "/make-data' '" + game + "' >'" + root + "/make-data-ro.log' 2>&1";
  const int readOnlyRun = std::system(command.c_str());
  setWritable(fs::perm_options::add);
  EXPECT_EQ(readOnlyRun, 0) << Slurp(root + "/make-data-ro.log");
  EXPECT_EQ(Slurp(root + "/make-data-ro.log").find("cannot"), std::string::npos) << Slurp(root + "/make-data-ro.log");
}

// A fresh installation counts what it wrote; nothing was there to keep.
TEST(MakeData, AFreshInstallationCountsEveryFileAsWrittenAndNoneAsKept) {
  const std::string root = testsupport::FreshTempDir("e2e_make_data_counts");
  const std::string game = root + "/game";
  ASSERT_EQ(MakeData(root, game), 0) << Slurp(root + "/make-data.log");
  const std::string log = Slurp(root + "/make-data.log");
  const std::string counted = std::to_string(Stamps(game).size()) + " files written, 0 files that were already there";
  EXPECT_NE(log.find(counted), std::string::npos) << log;
  EXPECT_NE(log.find("20 movies written"), std::string::npos) << log;
  ASSERT_EQ(MakeData(root, game), 0);
  EXPECT_EQ(Slurp(root + "/make-data.log").find("movies written"), std::string::npos) << "no movie was written";
}

// Up, Down and Space stand at one x: each picture carries its symbol at its own place, so that
// the five lanes are seen side by side, in every colour set.
TEST(MakeData, TheFiveLaneSymbolsShowInFiveColumns) {
  const std::string root = testsupport::FreshTempDir("e2e_make_data_lanes");
  const std::string game = root + "/game";
  ASSERT_EQ(MakeData(root, game), 0) << Slurp(root + "/make-data.log");
  std::vector<const char* const*> sets = {LaneHitTextureFiles, LaneMissedTextureFiles};
  for (int set = 0; set < LanePendingSetCount; ++set) sets.push_back(LanePendingTextureFiles[set]);
  for (const char* const* files : sets) {
    std::vector<std::pair<int, int>> columns;  // first and last opaque screen x of each lane
    for (int lane = 0; lane < LaneCount; ++lane) {
      std::string path = files[lane];
      for (char& c : path) c = c == '\\' ? '/' : c;
      GLenum format = 0;
      ImageRecord* image = LoadTGA((game + "/" + path).c_str(), &format);
      ASSERT_NE(image, nullptr) << path;
      ASSERT_EQ(format, static_cast<GLenum>(GL_RGBA)) << path << ": the space around the symbol is clear";
      int first = -1, last = -1;
      for (uint32_t x = 0; x < image->width; ++x)
        for (uint32_t y = 0; y < image->height; ++y) {
          if (image->data[(y * image->width + x) * 4 + 3] == 0) continue;
          if (first < 0) first = static_cast<int>(x);
          last = static_cast<int>(x);
        }
      delete[] image->data;
      delete image;
      ASSERT_GE(first, 0) << path;
      columns.emplace_back(first + static_cast<int>(LaneSymbolX[lane]), last + static_cast<int>(LaneSymbolX[lane]));
    }
    for (int a = 0; a < LaneCount; ++a)
      for (int b = a + 1; b < LaneCount; ++b)
        EXPECT_TRUE(columns[a].second < columns[b].first || columns[b].second < columns[a].first)
            << files[a] << " and " << files[b] << " overlap on screen";
  }
}

// The backgrounds of the menu screens paint each control where the screen tests it (boxes as the
// screens give them, whole pixels, y up): inside every box a good part of the picture differs
// from the background's plain fill, sampled near its lower-left corner, where no control lies.
TEST(MakeData, MenuBackgroundsPaintTheirControlsWhereTheScreensTestThem) {
  const std::string root = testsupport::FreshTempDir("e2e_make_data_backgrounds");
  const std::string game = root + "/game";
  ASSERT_EQ(MakeData(root, game), 0) << Slurp(root + "/make-data.log");
  struct Box {
    int left, right, bottom, top;
  };
  struct Screen {
    const char* file;
    std::vector<Box> controls;
  };
  const Box yes = {363, 455, 326, 372}, no = {378, 442, 248, 294};
  const std::vector<Screen> screens = {
      // Load: back, load, delete, the two lists and their arrows.
      {"data/zd_load.jpg",
       {{706, 769, 548, 567}, {512, 605, 13, 49}, {622, 762, 13, 49}, {37, 739, 287, 449}, {37, 739, 62, 224},
        {741, 764, 433, 449}, {741, 764, 281, 304}, {741, 764, 201, 229}, {741, 764, 51, 74}}},
      // Save game and save dance: back, save, delete, the list, its arrows.
      {"data/zd_savegame.jpg",
       {{706, 769, 542, 572}, {503, 593, 142, 178}, {626, 764, 142, 178}, {37, 739, 287, 449}, {741, 764, 435, 450},
        {741, 764, 287, 301}}},
      {"data/zd_savedance.jpg",
       {{706, 769, 542, 572}, {503, 593, 144, 178}, {626, 764, 144, 178}, {37, 739, 287, 449}, {741, 764, 435, 450},
        {741, 764, 287, 301}}},
      // Options: back and the three sliders' tracks, along their knobs' row (knob x 290 to 680).
      {"data/zd_options.jpg", {{706, 769, 542, 572}, {300, 690, 442, 446}, {300, 690, 335, 339}, {300, 690, 235, 239}}},
      // Help: back and the six areas.
      {"data/zd_help.jpg",
       {{706, 769, 536, 564}, {136, 243, 147, 171}, {169, 235, 371, 438}, {136, 239, 113, 135}, {140, 238, 204, 275},
        {501, 621, 176, 365}, {332, 433, 204, 376}}},
      // The quiz: its intro's start and exit, the questions' four answers.
      {"data/zd_quiz_intro.jpg", {{354, 475, 181, 218}, {706, 769, 537, 564}}},
      {"data/zd_quiz.jpg", {{73, 595, 335, 381}, {73, 595, 276, 321}, {73, 595, 214, 262}, {73, 595, 153, 199}}},
      // The questions of the load and save screens: Yes and No.
      {"data/delete_game.jpg", {yes, no}},
      {"data/delete_dance.jpg", {yes, no}},
      {"data/save_over_game.jpg", {yes, no}},
      {"data/save_over_dance.jpg", {yes, no}},
  };
  for (const Screen& screen : screens) {
    GLenum format = 0;
    ImageRecord* image = LoadJPEG((game + "/" + screen.file).c_str(), &format);
    ASSERT_NE(image, nullptr) << screen.file;
    ASSERT_EQ(image->width, 800u);
    ASSERT_EQ(image->height, 600u);
    auto pixel = [&](int x, int y) { return &image->data[(static_cast<size_t>(599 - y) * 800 + x) * 3]; };
    const uint8_t* plain = pixel(25, 25);
    for (const Box& box : screen.controls) {
      int differ = 0, all = 0;
      for (int y = box.bottom + 2; y <= box.top - 2; ++y)
        for (int x = box.left + 2; x <= box.right - 2; ++x, ++all) {
          const uint8_t* p = pixel(x, y);
          differ += std::abs(p[0] - plain[0]) + std::abs(p[1] - plain[1]) + std::abs(p[2] - plain[2]) > 60;
        }
      EXPECT_GT(differ * 4, all) << screen.file << ": nothing painted at x " << box.left << "-" << box.right << ", y "
                                 << box.bottom << "-" << box.top;
    }
    delete[] image->data;
    delete image;
  }
}

// The song movie is copied into the screen's texture top row first, so every stage's video
// screen (the material of "SCREEN1.TGA") maps the texture's first row to its upper edge; the
// stills shown there instead are stored to match.
TEST(MakeData, EveryStagesVideoScreenShowsTheTexturesFirstRowAtItsTop) {
  const std::string root = testsupport::FreshTempDir("e2e_make_data_stages");
  const std::string game = root + "/game";
  ASSERT_EQ(MakeData(root, game), 0) << Slurp(root + "/make-data.log");
  for (const char* stage : {"data/Stage1-14.3ds", "data/Kett-Stage05.3ds", "data/practice08.3ds"}) {
    const std::string bytes = Slurp(game + "/" + stage);
    ASSERT_FALSE(bytes.empty()) << stage;
    Model3ds model;
    SceneLoader3ds loader;
    ASSERT_TRUE(loader.ImportBytes(&model, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), stage));
    int screens = 0;
    for (const MeshObject& mesh : model.objects) {
      if (mesh.materialIndex < 0 || mesh.materialIndex >= static_cast<int>(model.materials.size())) continue;
      if (std::string(model.materials[mesh.materialIndex].mapFile) != "SCREEN1.TGA") continue;
      ++screens;
      float low = 1e9f, high = -1e9f;
      for (int i = 0; i < mesh.vertexCount; ++i) {
        low = std::min(low, mesh.vertices[i * 3 + 1]);
        high = std::max(high, mesh.vertices[i * 3 + 1]);
      }
      for (int i = 0; i < mesh.vertexCount; ++i) {
        const float height = mesh.vertices[i * 3 + 1], v = mesh.texCoords[i * 2 + 1];
        if (height == high) {
          EXPECT_EQ(v, 0.0f) << stage << ": the screen's upper edge";
        }
        if (height == low) {
          EXPECT_EQ(v, 1.0f) << stage << ": the screen's lower edge";
        }
      }
    }
    EXPECT_EQ(screens, 1) << stage;
  }
}

// Free play's chosen tab is plain to see: its highlight (under the decoration) fills the tab,
// and the decoration over the tabs (standing at (0, -150)) is clear inside each tab's frame.
TEST(MakeData, TheChosenMoveListTabShowsFilled) {
  const std::string root = testsupport::FreshTempDir("e2e_make_data_tabs");
  const std::string game = root + "/game";
  ASSERT_EQ(MakeData(root, game), 0) << Slurp(root + "/make-data.log");
  GLenum format = 0;
  ImageRecord* decoration = LoadGymImage((game + "/data/fp_left_top_elements.gym").c_str(), &format);
  ASSERT_NE(decoration, nullptr);
  ASSERT_EQ(format, static_cast<GLenum>(GL_RGBA));
  struct Tab {
    int left, right, bottom, top;
  };
  const Tab tabs[8] = {{2, 40, 543, 559},  {42, 80, 543, 559},  {82, 120, 543, 559},  {122, 160, 543, 559},
                       {2, 40, 526, 542},  {42, 80, 526, 542},  {82, 120, 526, 542},  {122, 160, 526, 542}};
  for (const Tab& tab : tabs) {
    int clear = 0, all = 0;
    for (int y = tab.bottom + 3; y <= tab.top - 3; ++y)  // rows bottom first, as the file keeps them
      for (int x = tab.left + 3; x <= tab.right - 3; ++x, ++all)
        clear += decoration->data[(static_cast<size_t>(y + 150) * decoration->width + x) * 4 + 3] < 128;
    EXPECT_GT(clear * 2, all) << "the decoration covers the tab at x " << tab.left;
  }
  delete[] decoration->data;
  delete decoration;
  for (int n = 1; n <= 8; ++n) {
    const std::string path = game + "/data/tab" + std::to_string(n) + "-rl.tga";
    ImageRecord* highlight = LoadTGA(path.c_str(), &format);
    ASSERT_NE(highlight, nullptr) << path;
    EXPECT_GE(highlight->width, 38u);
    EXPECT_GE(highlight->height, 17u);
    int opaque = 0;
    const int channels = format == GL_RGBA ? 4 : 3;
    for (uint32_t i = 0; i < highlight->width * highlight->height; ++i)
      opaque += channels == 3 || highlight->data[i * 4 + 3] == 255;
    EXPECT_EQ(opaque, static_cast<int>(highlight->width * highlight->height)) << path;
    delete[] highlight->data;
    delete highlight;
  }
}

}  // namespace
