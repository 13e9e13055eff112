#include <gtest/gtest.h>

#include <QByteArray>
#include <QtEndian>

#include "platform/report/engine/FlateStream.h"

namespace {

// What a stream inflates to, read by Qt's own reader (which wants the
// length first, as its own compressor writes it).
QByteArray Inflated(const QByteArray& stream, qsizetype length) {
  QByteArray prefixed(4, '\0');
  qToBigEndian(static_cast<quint32>(length), prefixed.data());
  return qUncompress(prefixed + stream);
}

// A page's stream: text and numbers over more than zlib's window.
QByteArray PageLike() {
  QByteArray page = "2 J 2 j\n";
  for (int line = 0; line < 3000; ++line)
    page += "BT /F0 9 Tf 34.02 " + QByteArray::number(751.28 - line * 0.25) + " Td <0031004400500048> Tj ET\n";
  return page;
}

// Every byte value, in an order that does not repeat soon: a font's program.
QByteArray Binary() {
  QByteArray bytes;
  for (int i = 0; i < 70000; ++i) bytes += static_cast<char>((i * 7919 + i / 256) & 0xFF);
  return bytes;
}

QByteArray Alone(const QByteArray& data) {
  QByteArray stream;
  report::FlateStream().Compress(data.constData(), data.size(), stream);
  return stream;
}

// One compressor, set back between streams, writes each stream into one
// buffer (a small one after a large) as a compressor and a buffer made for
// it alone do, in any order, byte for byte the stream Qt's compressor
// writes at the fast level; each inflates back whole. Nothing at all is a
// stream of nothing, not no bytes.
TEST(FlateStreamTest, EachStreamIsWrittenAsIfAlone) {
  const QByteArray cases[] = {"q", "2 J 2 j\n0.567 w\n", PageLike(), Binary(), QByteArray(200000, 'A')};
  report::FlateStream shared;
  QByteArray stream;
  for (int round = 0; round < 2; ++round) {
    for (int k = 0; k < 5; ++k) {
      const QByteArray& data = cases[round == 0 ? k : 4 - k];
      shared.Compress(data.constData(), data.size(), stream);
      EXPECT_EQ(stream, Alone(data)) << data.size();
      EXPECT_EQ(stream, qCompress(data, 1).mid(4)) << data.size();
      EXPECT_EQ(Inflated(stream, data.size()), data) << data.size();
    }
  }
  shared.Compress("", 0, stream);
  EXPECT_FALSE(stream.isEmpty());
  EXPECT_TRUE(Inflated(stream, 0).isEmpty());
}

}  // namespace
