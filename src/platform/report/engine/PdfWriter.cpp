#include "platform/report/engine/PdfWriter.h"

#include <QByteArray>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/report/engine/PdfFontObjects.h"
#include "platform/report/engine/PdfFonts.h"
#include "platform/report/engine/PdfNumbers.h"
#include "platform/report/engine/PdfOutput.h"
#include "platform/report/engine/PdfPageContent.h"

namespace report {
namespace {

constexpr double kPointsPerMillimetre = 72 / 25.4;
constexpr unsigned kMostThreads = 8;
constexpr int kPagesAheadPerThread = 8;  // pages done but not yet written, per thread

// The pages' streams made and compressed by several threads, handed out in
// page order; a thread waits rather than run further ahead of the writing
// than the window allows.
class PagePipeline {
 public:
  PagePipeline(const PageLayout& layout, double paperHeight, const PdfFonts& fonts)
      : layout_(layout), paperHeight_(paperHeight), fonts_(fonts) {
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads);
    window_ = static_cast<int>(threads) * kPagesAheadPerThread;
    slots_.resize(window_);
    uses_.resize(threads);
    for (unsigned i = 0; i < threads; ++i) threads_.emplace_back([this, i] { Work(uses_[i]); });
  }

  ~PagePipeline() {
    {
      const std::lock_guard lock(mutex_);
      stopped_ = true;
    }
    room_.notify_all();
    for (std::thread& thread : threads_) thread.join();
  }

  PagePipeline(const PagePipeline&) = delete;
  PagePipeline& operator=(const PagePipeline&) = delete;

  // The compressed stream of the next page in order.
  QByteArray Next() {
    std::unique_lock lock(mutex_);
    Slot& slot = slots_[taken_ % window_];
    done_.wait(lock, [&] { return slot.ready || failure_; });
    if (failure_) std::rethrow_exception(failure_);
    QByteArray page = std::move(slot.stream);
    slot.ready = false;
    ++taken_;
    lock.unlock();
    room_.notify_all();
    return page;
  }

  // The glyphs every page drew; only once every page has been taken.
  GlyphUse Used() {
    {
      const std::lock_guard lock(mutex_);
      stopped_ = true;
    }
    room_.notify_all();
    for (std::thread& thread : threads_) thread.join();
    threads_.clear();
    GlyphUse all;
    for (const GlyphUse& use : uses_) all.Add(use);
    return all;
  }

 private:
  struct Slot {
    QByteArray stream;
    bool ready = false;
  };

  void Work(GlyphUse& used) {
    const int count = static_cast<int>(layout_.pages.size());
    for (int page = next_++; page < count; page = next_++) {
      {
        std::unique_lock lock(mutex_);
        room_.wait(lock, [&] { return page < taken_ + window_ || stopped_; });
        if (stopped_) return;
      }
      try {
        const std::string content = PdfPageContent(layout_.pages[page], paperHeight_, fonts_, used);
        QByteArray stream = PdfOutput::Compress(content.data(), static_cast<qsizetype>(content.size()));
        const std::lock_guard lock(mutex_);
        slots_[page % window_] = {std::move(stream), true};
      } catch (...) {
        const std::lock_guard lock(mutex_);
        if (!failure_) failure_ = std::current_exception();
      }
      done_.notify_all();
    }
  }

  const PageLayout& layout_;
  double paperHeight_;
  const PdfFonts& fonts_;
  int window_ = 1;
  std::vector<Slot> slots_;
  std::vector<GlyphUse> uses_;
  std::atomic<int> next_{0};
  std::mutex mutex_;
  std::condition_variable done_;
  std::condition_variable room_;
  int taken_ = 0;
  bool stopped_ = false;
  std::exception_ptr failure_;
  std::vector<std::thread> threads_;
};

// Every look of the layout's texts given its font before the pages are
// drawn on several threads.
PdfFonts FontsOf(const PageLayout& layout) {
  PdfFonts fonts;
  const ItemStyle* last = nullptr;
  for (const LayoutPage& page : layout.pages) {
    for (const LayoutItem& item : page.items) {
      if ((item.kind != ElementKind::Text && item.kind != ElementKind::Field) || item.style.get() == last) continue;
      last = item.style.get();
      fonts.Register(last);
    }
  }
  return fonts;
}

std::string Reference(int object) {
  std::string out;
  AppendInteger(out, object);
  return out + " 0 R";
}

// A subset's name begins with six capitals of its own: these follow the font's number.
std::string SubsetTag(int font) {
  std::string tag = "BRLTAA";
  tag[4] = static_cast<char>('A' + font / 26 % 26);
  tag[5] = static_cast<char>('A' + font % 26);
  return tag;
}

}  // namespace

bool WriteLayoutPdf(const PageLayout& layout, const QString& title, QIODevice& device) {
  PdfOutput out(device);
  const int catalog = out.Reserve(), pages = out.Reserve(), info = out.Reserve(), resources = out.Reserve();
  const PdfFonts fonts = FontsOf(layout);
  std::vector<int> fontObjects;
  for (int font = 0; font < fonts.Count(); ++font) fontObjects.push_back(out.Reserve());

  // The paper in whole points, as a page size is named.
  std::string mediaBox = " /MediaBox [0 0 ";
  AppendInteger(mediaBox, std::lround(layout.paper.width() * kPointsPerMillimetre));
  mediaBox += ' ';
  const long paperHeight = std::lround(layout.paper.height() * kPointsPerMillimetre);
  AppendInteger(mediaBox, paperHeight);
  mediaBox += "] /Resources " + Reference(resources) + " /Contents ";

  std::string kids = "[";
  GlyphUse used;
  {
    PagePipeline pipeline(layout, static_cast<double>(paperHeight), fonts);
    for (size_t page = 0; page < layout.pages.size() && !out.Failed(); ++page) {
      const QByteArray stream = pipeline.Next();
      const int pageObject = out.Reserve(), contents = out.Reserve();
      out.Begin(pageObject);
      out.Write("<< /Type /Page /Parent " + Reference(pages) + mediaBox + Reference(contents) + " >>");
      out.End();
      out.Stream(contents, "", stream);
      kids += Reference(pageObject) + ' ';
    }
    used = pipeline.Used();
  }
  if (out.Failed()) return false;

  out.Begin(pages);
  out.Write("<< /Type /Pages /Kids " + kids + "] /Count ");
  std::string count;
  AppendInteger(count, static_cast<int64_t>(layout.pages.size()));
  out.Write(count + " >>");
  out.End();
  std::string fontNames;
  for (int font = 0; font < fonts.Count(); ++font) {
    fontNames += " /F";
    AppendInteger(fontNames, font);
    fontNames += ' ' + Reference(fontObjects[font]);
    const FontFace& face = fonts.Face(font);
    WritePdfFont(out, fontObjects[font], face, used.Of(font, face.GlyphCount()), SubsetTag(font));
  }
  out.Begin(resources);
  out.Write("<< /ProcSet [/PDF /Text] /Font <<" + fontNames + " >> >>");
  out.End();
  out.Begin(info);
  out.Write("<< /Title " + PdfTextString(title) + " >>");
  out.End();
  out.Begin(catalog);
  out.Write("<< /Type /Catalog /Pages " + Reference(pages) + " >>");
  out.End();
  out.Finish(catalog, info);
  return !out.Failed();
}

}  // namespace report
