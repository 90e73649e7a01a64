/*
 * Decodes JPEG pictures into 24-bit RGB rows and encodes raw pixels to JPEG in memory, both
 * through libjpeg. Decoding goes in order: JpegInit makes the decoder, JpegReadParams or
 * JpegReadParamsFromMemory reads the header, JpegReadImage decodes once, and JpegFree releases
 * everything. The state between these calls lives in JpegProperties, whose headerRead flag guards
 * the decode step. Fatal library errors come back by longjmp and are turned into status codes or
 * false. JpegEncode stands alone and keeps nothing between calls.
 */
#include "platform/jpeg.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <jpeglib.h>

#include "platform/files.h"

namespace plat {

namespace {

// 64 MiB. It limits files read by JpegReadParams, not bytes handed over in memory.
constexpr size_t MaxJpegFileBytes = 64u << 20;

// libjpeg reports fatal errors through error_exit, which must not return: it jumps back to the
// step that called the library, with the message kept for the error text.
struct Decoder {
  jpeg_decompress_struct info;
  jpeg_error_mgr errors;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
  // Set once libjpeg's own structure exists; until then JpegFree must not ask the library to
  // destroy it.
  bool created = false;
  bool started = false;
};

// client_data leads from the library's structure back to our Decoder. The message is formatted
// before the jump, while the error details are still at hand.
void JumpOnError(j_common_ptr common) {
  Decoder* decoder = static_cast<Decoder*>(common->client_data);
  (*common->err->format_message)(common, decoder->message);
  std::longjmp(decoder->jump, 1);
}

// Warnings (a short or slightly corrupt stream) are not errors: the rest decodes as grey.
void IgnoreMessage(j_common_ptr) {}

// Only plain data lives in the frames that call setjmp, so the jump skips no destructor.
int CreateDecoder(Decoder* d) {
  d->info.err = jpeg_std_error(&d->errors);
  d->errors.error_exit = JumpOnError;
  d->errors.output_message = IgnoreMessage;
  // Set before jpeg_create_decompress, which can already fail and which keeps err and client_data
  // when it clears the structure.
  d->info.client_data = d;
  d->message[0] = '\0';
  if (setjmp(d->jump)) return JpegBadData;
  jpeg_create_decompress(&d->info);
  d->created = true;
  return JpegOk;
}

// Each step sets its own jump point, because a longjmp into a function that has already returned
// is undefined. jpeg_mem_src copies nothing, so the bytes must stay in place until the picture is
// decoded.
int ReadHeader(Decoder* d, const uint8_t* bytes, size_t size) {
  if (setjmp(d->jump)) return JpegBadData;
  jpeg_mem_src(&d->info, bytes, static_cast<unsigned long>(size));
  jpeg_read_header(&d->info, TRUE);
  return JpegOk;
}

int Decode(Decoder* d, uint8_t* rgb, size_t stride, int rows, bool topDown) {
  if (setjmp(d->jump)) return JpegBadData;
  // Must come after the header read, which sets a default, and before the start of decompression.
  // Grey pictures are thus expanded to three channels.
  d->info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&d->info);
  d->started = true;
  if (d->info.output_components != 3 || static_cast<int>(d->info.output_height) != rows) {
    std::snprintf(d->message, sizeof d->message, "unexpected output layout");
    return JpegBadOutput;
  }
  while (d->info.output_scanline < d->info.output_height) {
    int row = static_cast<int>(d->info.output_scanline);
    // With 4 rows stored bottom-up, decoded row 0 goes to row 3 of the buffer and row 3 to row 0.
    int target = topDown ? row : rows - 1 - row;
    JSAMPROW line = rgb + static_cast<size_t>(target) * stride;
    jpeg_read_scanlines(&d->info, &line, 1);
  }
  jpeg_finish_decompress(&d->info);
  d->started = false;
  return JpegOk;
}

Decoder* DecoderOf(JpegProperties* props) { return static_cast<Decoder*>(props->decoder); }

}  // namespace

int JpegInit(JpegProperties* props) {
  if (!props) return JpegNotInitialised;
  // Releases the decoder of an earlier use, so props must already hold either null or a decoder
  // made here.
  JpegFree(props);
  Decoder* d = new Decoder();
  props->decoder = d;
  // On failure the decoder stays attached with created false, so the read calls report
  // JpegNotInitialised and JpegFree still deletes it.
  int status = CreateDecoder(d);
  if (status != JpegOk) props->message = d->message;
  return status;
}

int JpegReadParamsFromMemory(JpegProperties* props, const uint8_t* bytes, size_t size) {
  if (!props || !props->decoder || !DecoderOf(props)->created) return JpegNotInitialised;
  Decoder* d = DecoderOf(props);
  if (!bytes || size == 0) {
    props->message = "Empty JPEG file";
    return JpegBadData;
  }
  int status = ReadHeader(d, bytes, size);
  if (status != JpegOk) {
    props->message = d->message;
    return status;
  }
  props->width = static_cast<int>(d->info.image_width);
  props->height = static_cast<int>(d->info.image_height);
  props->channels = d->info.num_components;
  props->headerRead = true;
  return JpegOk;
}

// The file is kept in props->fileBytes because libjpeg goes on reading from it during
// JpegReadImage.
int JpegReadParams(JpegProperties* props, const char* path) {
  if (!props || !props->decoder) return JpegNotInitialised;
  props->fileBytes.clear();
  if (!path || !ReadWholeFile(path, &props->fileBytes, MaxJpegFileBytes)) {
    props->message = std::string("Cannot read ") + (path ? path : "(no name)");
    return JpegCannotRead;
  }
  return JpegReadParamsFromMemory(props, props->fileBytes.data(), props->fileBytes.size());
}

// The sign of height picks the row order: negative puts the top row first in the buffer, positive
// the bottom row. The caller provides room for all rows including their padding.
int JpegReadImage(JpegProperties* props, uint8_t* rgb, int width, int height, int channels, int rowPadding) {
  if (!props || !props->decoder || !props->headerRead) return JpegNotInitialised;
  Decoder* d = DecoderOf(props);
  if (props->channels != 1 && props->channels != 3) {
    props->message = "Only grey and colour pictures are supported, not " + std::to_string(props->channels) +
                     " channels";
    return JpegUnsupportedChannels;
  }
  int rows = height < 0 ? -height : height;
  if (!rgb || channels != 3 || rowPadding < 0 || width != props->width || rows != props->height) {
    props->message = "The output does not match the picture";
    return JpegBadOutput;
  }
  // A width of 5 with rowPadding 1 gives 5 * 3 + 1 = 16 bytes a row.
  size_t stride = static_cast<size_t>(width) * 3 + static_cast<size_t>(rowPadding);
  props->headerRead = false;  // one decode per parameter read
  int status = Decode(d, rgb, stride, rows, height < 0);
  if (status != JpegOk) props->message = d->message;
  return status;
}

// Harmless on null or when repeated. The message is left alone, so JpegErrorText can still report
// it afterwards.
void JpegFree(JpegProperties* props) {
  if (!props || !props->decoder) return;
  Decoder* d = DecoderOf(props);
  if (d->created) jpeg_destroy_decompress(&d->info);
  delete d;
  props->decoder = nullptr;
  props->headerRead = false;
  props->fileBytes.clear();
  props->fileBytes.shrink_to_fit();
}

// Adds the stored detail to the general text, as in "Bad JPEG data: Empty JPEG file". JpegOk
// ignores any message, and props may be null.
std::string JpegErrorText(const JpegProperties* props, int status) {
  std::string text;
  switch (status) {
    case JpegOk: return "No error";
    case JpegNotInitialised: text = "JPEG kit used out of order"; break;
    case JpegCannotRead: text = "Cannot read the JPEG file"; break;
    case JpegBadData: text = "Bad JPEG data"; break;
    case JpegUnsupportedChannels: text = "Unsupported JPEG channel count"; break;
    case JpegBadOutput: text = "Bad JPEG output description"; break;
    default: text = "Unknown JPEG error"; break;
  }
  if (props && !props->message.empty()) text += ": " + props->message;
  return text;
}

namespace {

// Kept on the heap by JpegEncode, so buffer and size hold their values across a longjmp, which
// locals changed after setjmp need not.
struct Encoder {
  jpeg_compress_struct info;
  jpeg_error_mgr errors;
  std::jmp_buf jump;
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
};

// Keeps no message, as JpegEncode reports only success or failure.
void JumpOnEncodeError(j_common_ptr common) {
  std::longjmp(static_cast<Encoder*>(common->client_data)->jump, 1);
}

bool Encode(Encoder* e, const uint8_t* pixels, int width, int height, int channels, int quality) {
  e->info.err = jpeg_std_error(&e->errors);
  e->errors.error_exit = JumpOnEncodeError;
  e->errors.output_message = IgnoreMessage;
  e->info.client_data = e;
  if (setjmp(e->jump)) {
    jpeg_destroy_compress(&e->info);
    return false;
  }
  jpeg_create_compress(&e->info);
  jpeg_mem_dest(&e->info, &e->buffer, &e->size);
  e->info.image_width = static_cast<JDIMENSION>(width);
  e->info.image_height = static_cast<JDIMENSION>(height);
  e->info.input_components = channels;
  // Four channels are taken as CMYK, not as RGB with alpha. The colour space must be set before
  // jpeg_set_defaults, which chooses its settings from it, and the quality comes after, or the
  // defaults would replace it.
  e->info.in_color_space = channels == 1 ? JCS_GRAYSCALE : (channels == 4 ? JCS_CMYK : JCS_RGB);
  jpeg_set_defaults(&e->info);
  jpeg_set_quality(&e->info, quality, TRUE);
  jpeg_start_compress(&e->info, TRUE);
  while (e->info.next_scanline < e->info.image_height) {
    // Rows are read top first with no padding. The cast comes first so that the product is worked
    // out in size_t and not in 32 bits.
    JSAMPROW row = const_cast<uint8_t*>(pixels) + static_cast<size_t>(e->info.next_scanline) * width * channels;
    jpeg_write_scanlines(&e->info, &row, 1);
  }
  jpeg_finish_compress(&e->info);
  jpeg_destroy_compress(&e->info);
  return true;
}

}  // namespace

// Quality is clamped, so 0 becomes 1 and 150 becomes 100; bad sizes or channel counts are refused.
bool JpegEncode(const uint8_t* pixels, int width, int height, int channels, int quality,
                std::vector<uint8_t>* out) {
  if (!pixels || !out || width <= 0 || height <= 0 || width > 65500 || height > 65500 ||
      (channels != 1 && channels != 3 && channels != 4))
    return false;
  Encoder* e = new Encoder();
  bool ok = Encode(e, pixels, width, height, channels, quality < 1 ? 1 : (quality > 100 ? 100 : quality));
  // Copied out because libjpeg allocated the buffer with malloc, which has to be paired with free.
  if (ok) out->assign(e->buffer, e->buffer + e->size);
  std::free(e->buffer);
  delete e;
  return ok;
}

}  // namespace plat
