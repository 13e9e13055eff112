#include "platform/report/engine/FlateStream.h"

#include <zlib.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <new>

#include "platform/report/engine/ReportError.h"

namespace report {
namespace {

// The fast level, zlib's whole window and its usual memory: the streams are
// those the report engine has always written, byte for byte.
constexpr int kLevel = 1;
constexpr int kWindowBits = 15;
constexpr int kMemoryLevel = 8;

}  // namespace

FlateStream::FlateStream() {
  auto stream = std::make_unique<z_stream>();
  if (deflateInit2(stream.get(), kLevel, Z_DEFLATED, kWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK)
    throw std::bad_alloc();
  stream_ = stream.release();
}

FlateStream::~FlateStream() {
  deflateEnd(stream_);
  delete stream_;
}

void FlateStream::Compress(const char* data, qsizetype size, QByteArray& compressed) {
  // Room for the stream whatever the data, so that it is written whole.
  compressed.resize(static_cast<qsizetype>(deflateBound(stream_, static_cast<uLong>(size))));
  stream_->next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
  stream_->next_out = reinterpret_cast<Bytef*>(compressed.data());
  qsizetype left = size, room = compressed.size();
  int result = Z_OK;
  while (result == Z_OK) {
    // zlib counts in unsigned ints: a larger stream goes in by parts.
    const uInt in = static_cast<uInt>(std::min<qsizetype>(left, std::numeric_limits<uInt>::max()));
    const uInt out = static_cast<uInt>(std::min<qsizetype>(room, std::numeric_limits<uInt>::max()));
    stream_->avail_in = in;
    stream_->avail_out = out;
    result = deflate(stream_, left == in ? Z_FINISH : Z_NO_FLUSH);
    left -= in - stream_->avail_in;
    room -= out - stream_->avail_out;
  }
  compressed.resize(compressed.size() - room);
  deflateReset(stream_);
  if (result != Z_STREAM_END) throw ReportError(QStringLiteral("A stream of the PDF could not be compressed."));
}

}  // namespace report
