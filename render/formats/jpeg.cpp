/*
 * Decodes a JPEG into an RGB ImageRecord through the platform kit. LoadJPEG reads the file and
 * DecodeJPEG does the rest: set up props, read the picture's size, allocate, then read the pixels.
 * Each way out after JpegInit frees props, and the buffer is either deleted or handed to the
 * record.
 */
#include "render/formats/jpeg.h"

#include <climits>
#include <new>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/jpeg.h"
#include "shell/error_box.h"

namespace {

constexpr size_t MaxJpegFileBytes = 64u << 20;

void ReportJpegError(const plat::JpegProperties& props, int status, const char* path) {
  std::string text = plat::JpegErrorText(&props, status);
  ShowErrorBox(status, path ? path : "", text.c_str(), false);
}

}  // namespace

ImageRecord* DecodeJPEG(const uint8_t* bytes, size_t size, const char* path, GLenum* format) {
  if (format) *format = GL_RGB;
  plat::JpegProperties props;
  int status = plat::JpegInit(&props);
  if (status == plat::JpegOk) status = plat::JpegReadParamsFromMemory(&props, bytes, size);
  if (status != plat::JpegOk) {
    // The error text is built from props, so the report has to come before JpegFree.
    ReportJpegError(props, status, path);
    plat::JpegFree(&props);
    return nullptr;
  }

  // A negative size would turn into a huge unsigned one and fail the MaxImageSide test below.
  uint32_t width = static_cast<uint32_t>(props.width);
  uint32_t height = static_cast<uint32_t>(props.height);
  size_t bytesNeeded = static_cast<size_t>(width) * height * 3;
  // A picture larger than any texture is refused like a failed allocation.
  uint8_t* data = width <= MaxImageSide && height <= MaxImageSide ? new (std::nothrow) uint8_t[bytesNeeded] : nullptr;
  if (!data) {
    // The box takes an int code, so the byte count is capped: 30000 by 30000 needs 2700000000
    // bytes and shows INT_MAX.
    int code = bytesNeeded > static_cast<size_t>(INT_MAX) ? INT_MAX : static_cast<int>(bytesNeeded);
    ShowErrorBox(code, "new char[]", path ? path : "", false);
    plat::JpegFree(&props);
    return nullptr;
  }
  status = plat::JpegReadImage(&props, data, props.width, -props.height, 3, 0);
  if (status != plat::JpegOk) {
    ReportJpegError(props, status, path);
    delete[] data;
    plat::JpegFree(&props);
    return nullptr;
  }
  plat::JpegFree(&props);
  ImageRecord* image = new ImageRecord();
  image->width = width;
  image->height = height;
  image->data = data;
  return image;
}

ImageRecord* LoadJPEG(const char* path, GLenum* format) {
  if (!path) return nullptr;
  std::vector<uint8_t> bytes;
  if (!plat::ReadWholeFile(path, &bytes, MaxJpegFileBytes)) return nullptr;
  return DecodeJPEG(bytes.data(), bytes.size(), path, format);
}
