#include "platform/sheet/SharedStrings.h"

#include <algorithm>
#include <vector>

#include "platform/sheet/LittleEndian.h"

namespace sheet {

namespace {

constexpr int kStringHeaderSize = 3;  // 16-bit length and the flags byte
constexpr int kMaxIndexBuckets = 128;

// Where a text starts: its place in the stream and within its record.
struct StringPosition {
  quint32 streamOffset;
  quint16 recordOffset;
};

// Cuts the table into records. A string's length and flags are never split;
// its characters may be, and the record that goes on repeats the flags byte.
class SstBuilder {
 public:
  SstBuilder(BiffStream& stream, const QByteArray& counts) : stream_(stream) {
    body_.reserve(BiffStream::kMaxBody);
    body_.append(counts);
  }

  StringPosition AddString(const QString& text) {
    const bool wide = !FitsInOneByte(text);
    const int characterSize = wide ? 2 : 1;
    if (Room() < kStringHeaderSize + characterSize) StartContinue();
    const StringPosition position = Here();
    // Written in place: a listing's table holds a text of every row.
    const qsizetype at = body_.size();
    body_.resize(at + kStringHeaderSize);
    *Store16(body_.data() + at, static_cast<quint16>(text.size())) = wide ? 1 : 0;
    qsizetype done = 0;
    while (done < text.size()) {
      if (Room() < characterSize) {
        StartContinue();
        Put8(body_, wide ? 1 : 0);
      }
      const qsizetype take = std::min<qsizetype>(text.size() - done, Room() / characterSize);
      PutCharacters(body_, QStringView(text).mid(done, take), wide);
      done += take;
    }
    return position;
  }

  void Finish() { Flush(); }

 private:
  qsizetype Room() const { return BiffStream::kMaxBody - body_.size(); }

  StringPosition Here() const {
    const qsizetype recordHeader = 4;
    return {static_cast<quint32>(stream_.Size() + recordHeader + body_.size()),
            static_cast<quint16>(recordHeader + body_.size())};
  }

  void StartContinue() {
    Flush();
    type_ = BiffRecordType::Continue;
  }

  void Flush() {
    stream_.Add(type_, body_);
    body_.resize(0);  // keeps the room for the next record
  }

  BiffStream& stream_;
  BiffRecordType type_ = BiffRecordType::Sst;
  QByteArray body_;
};

}  // namespace

SharedStrings::SharedStrings(const TextList& texts) : texts_(texts), numbers_(texts.Size(), kNotYet) {}

quint32 SharedStrings::Add(quint32 text) {
  ++references_;
  quint32& number = numbers_[text];
  if (number == kNotYet) {
    number = static_cast<quint32>(order_.size());
    order_.push_back(text);
  }
  return number;
}

void SharedStrings::Write(BiffStream& stream) const {
  QByteArray counts;
  Put32(counts, references_);
  Put32(counts, static_cast<quint32>(order_.size()));
  SstBuilder builder(stream, counts);

  // The index holds the position of every bucketSize-th text, in at most
  // kMaxIndexBuckets entries.
  const size_t bucketSize = std::max<size_t>(8, (order_.size() + kMaxIndexBuckets - 1) / kMaxIndexBuckets);
  std::vector<StringPosition> bucketStarts;
  for (size_t i = 0; i < order_.size(); ++i) {
    const StringPosition position = builder.AddString(texts_.Text(order_[i]));
    if (i % bucketSize == 0) bucketStarts.push_back(position);
  }
  builder.Finish();

  QByteArray index;
  Put16(index, static_cast<quint16>(bucketSize));
  for (const StringPosition& start : bucketStarts) {
    Put32(index, start.streamOffset);
    Put16(index, start.recordOffset);
    Put16(index, 0);
  }
  stream.Add(BiffRecordType::ExtSst, index);
}

}  // namespace sheet
