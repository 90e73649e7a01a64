// The installation's settings file and the folders the game expects to find.
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/files.h"
#include "platform/settings.h"
#include "tools/make-data/make_data.h"

namespace makedata {

namespace {
std::string Absolute(const std::string& path) {
  std::error_code ec;
  std::filesystem::path absolute = std::filesystem::absolute(path, ec);
  if (ec) return path;
  return absolute.lexically_normal().string();
}

// The game joins the media root to its paths by plain concatenation, so it ends with '/'.
std::string WithSeparator(std::string path) {
  if (path.empty() || path.back() != '/') path += '/';
  return path;
}
}  // namespace

bool WriteShellData(const Target& target) {
  const std::string installFolder = Absolute(target.installFolder);
  // The media root is named relative to the game's working directory, so the installation keeps
  // working when its folder moves.
  std::error_code ec;
  std::string mediaRoot = std::filesystem::relative(target.mediaRoot, target.root, ec).string();
  if (ec || mediaRoot.empty() || mediaRoot.compare(0, 2, "..") == 0) mediaRoot = Absolute(target.mediaRoot);
  mediaRoot = WithSeparator(mediaRoot);
  if (!plat::MakeFolders(installFolder)) {
    std::fprintf(stderr, "make-data: cannot create the install folder %s\n", installFolder.c_str());
    return false;
  }
  const std::string dataFolder = JoinPath(target.root, "data");
  if (!plat::MakeFolders(dataFolder)) {
    std::fprintf(stderr, "make-data: cannot create %s\n", dataFolder.c_str());
    return false;
  }
  const std::string settings = "# Written by make-data for the placeholder installation.\n"
                               "InstallFolder = " + installFolder + "\n" +
                               "MediaRoot = " + mediaRoot + "\n";
  return WriteBytes(JoinPath(target.root, plat::kSettingsFileName), settings.data(), settings.size());
}

}  // namespace makedata
