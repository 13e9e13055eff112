#pragma once

#include <QByteArray>
#include <QtGlobal>

struct z_stream_s;

namespace report {

// Compresses a PDF's streams for /FlateDecode: zlib streams at a fast level.
// Its compressor's state (a few hundred kilobytes) is made once and set
// back for each stream, as a long report compresses a stream per page;
// every stream comes out as a compressor made for it alone would write it.
// One per thread.
class FlateStream {
 public:
  FlateStream();
  FlateStream(const FlateStream&) = delete;
  FlateStream& operator=(const FlateStream&) = delete;
  ~FlateStream();

  // The stream of data, into a buffer whose room is kept for the next.
  void Compress(const char* data, qsizetype size, QByteArray& into);

 private:
  z_stream_s* stream_;
};

}  // namespace report
