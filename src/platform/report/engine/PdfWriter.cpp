#include "platform/report/engine/PdfWriter.h"

#include <QByteArray>
#include <QHash>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "platform/report/engine/FlateStream.h"
#include "platform/report/engine/PdfFontObjects.h"
#include "platform/report/engine/PdfFonts.h"
#include "platform/report/engine/PdfNumbers.h"
#include "platform/report/engine/PdfOutput.h"
#include "platform/report/engine/PdfPageContent.h"

namespace report {
namespace {

constexpr int kMostThreads = 8;
constexpr int kPagesAheadPerThread = 8;  // pages done but not yet written, per thread

// The pages' streams made and compressed by several threads while the
// pages after them are still being laid out: a page is handed over once it
// is finished, and the streams are taken back in page order. The one who
// hands pages over waits rather than run further ahead of the writing than
// the window allows. With one processor to run on, each page is drawn as it
// is handed over, by the one who hands it: a thread of its own would only
// add the switching between the two at every page.
class PagePipeline {
 public:
  PagePipeline(double paperHeight, PdfFonts& fonts) : paperHeight_(paperHeight), fonts_(fonts) {
    const int processors = std::clamp(QThread::idealThreadCount(), 1, kMostThreads);
    window_ = processors * kPagesAheadPerThread;
    slots_.resize(window_);
    uses_.resize(processors);
    if (processors == 1) return;
    for (int i = 0; i < processors; ++i) threads_.emplace_back([this, i] { Work(uses_[i]); });
  }

  ~PagePipeline() { Stop(); }

  PagePipeline(const PagePipeline&) = delete;
  PagePipeline& operator=(const PagePipeline&) = delete;

  // Whether every slot holds a page handed over and not yet taken back.
  bool Full() const { return put_ - taken_ >= window_; }
  bool Empty() const { return put_ == taken_; }

  // Hands the next page over; only when not Full().
  void Put(PdfPageItems page) {
    if (threads_.empty()) {
      Draw({put_++, std::move(page)}, uses_.front(), drawer_);
      return;
    }
    {
      const std::lock_guard lock(mutex_);
      queue_.push_back({put_++, std::move(page)});
    }
    work_.notify_one();
  }

  // Whether the next page in order is done (or a thread failed).
  bool NextReady() {
    const std::lock_guard lock(mutex_);
    return slots_[taken_ % window_].ready || failure_;
  }

  // The compressed stream of the next page in order, swapped with stream,
  // whose room the slot keeps for a later page; only when not Empty().
  void Next(QByteArray& stream) {
    std::unique_lock lock(mutex_);
    Slot& slot = slots_[taken_ % window_];
    done_.wait(lock, [&] { return slot.ready || failure_; });
    if (failure_) std::rethrow_exception(failure_);
    stream.swap(slot.stream);
    slot.ready = false;
    ++taken_;
  }

  // The glyphs every page drew; only once every page has been taken.
  GlyphUse Used() {
    Stop();
    GlyphUse all;
    for (const GlyphUse& use : uses_) all.Add(use);
    return all;
  }

 private:
  struct Slot {
    QByteArray stream;
    bool ready = false;
  };

  struct Task {
    int page;
    PdfPageItems items;
  };

  // What a thread draws pages with, its buffers kept from page to page.
  struct Drawer {
    Drawer(double paperHeight, PdfFonts& fonts, GlyphUse& used) : content(paperHeight, fonts, used) {}
    PdfPageContent content;
    FlateStream flate;
    QByteArray stream;
  };

  void Stop() {
    {
      const std::lock_guard lock(mutex_);
      stopped_ = true;
    }
    work_.notify_all();
    for (std::thread& thread : threads_) thread.join();
    threads_.clear();
  }

  void Work(GlyphUse& used) {
    std::optional<Drawer> drawer;
    for (;;) {
      Task task;
      {
        std::unique_lock lock(mutex_);
        work_.wait(lock, [&] { return stopped_ || !queue_.empty(); });
        if (stopped_) return;
        task = std::move(queue_.front());
        queue_.pop_front();
      }
      Draw(task, used, drawer);
      done_.notify_all();
    }
  }

  // A page's stream, made and compressed into its slot, whose buffer the
  // drawer takes in return; the drawer is made for the first page drawn.
  void Draw(const Task& task, GlyphUse& used, std::optional<Drawer>& drawer) {
    try {
      if (!drawer) drawer.emplace(paperHeight_, fonts_, used);
      const std::string& content = drawer->content.Of(task.items);
      drawer->flate.Compress(content.data(), static_cast<qsizetype>(content.size()), drawer->stream);
      const std::lock_guard lock(mutex_);
      Slot& slot = slots_[task.page % window_];
      slot.stream.swap(drawer->stream);
      slot.ready = true;
    } catch (...) {
      const std::lock_guard lock(mutex_);
      if (!failure_) failure_ = std::current_exception();
    }
  }

  double paperHeight_;
  PdfFonts& fonts_;
  int window_ = 1;
  std::vector<Slot> slots_;
  std::vector<GlyphUse> uses_;
  std::deque<Task> queue_;
  std::mutex mutex_;
  std::condition_variable work_;
  std::condition_variable done_;
  int put_ = 0;    // pages handed over; only the one who hands them over changes or reads it
  int taken_ = 0;  // pages taken back; changed under the lock by that same one
  bool stopped_ = false;
  std::exception_ptr failure_;
  std::vector<std::thread> threads_;
  std::optional<Drawer> drawer_;  // the pages drawn as they are handed over
};

// A finished page for the drawing threads, each text's look given its font
// here, on the thread that lays the pages out.
PdfPageItems PageItems(const LayoutPage& page, PdfFonts& fonts) {
  PdfPageItems items{page.items.data(), page.items.size(), std::vector<int>(page.items.size(), -1)};
  const ItemStyle* last = nullptr;
  int font = -1;
  for (size_t i = 0; i < page.items.size(); ++i) {
    const LayoutItem& item = page.items[i];
    if (item.kind != ElementKind::Text && item.kind != ElementKind::Field) continue;
    if (item.style.get() != last) {
      last = item.style.get();
      font = fonts.Register(last);
    }
    items.fonts[i] = font;
  }
  return items;
}

// A subset's name begins with six capitals of its own: these follow the font's number.
std::string SubsetTag(int font) {
  std::string tag = "BRLTAA";
  tag[4] = static_cast<char>('A' + font / 26 % 26);
  tag[5] = static_cast<char>('A' + font % 26);
  return tag;
}

}  // namespace

// Moving the pages' list as it grows must leave each page's items where
// they are, for the threads that draw the pages before it.
static_assert(std::is_nothrow_move_constructible_v<LayoutPage>);

bool WriteLayoutPdf(const ReportLayout& layout, const QString& title, QIODevice& device, const QPageRanges& chosen,
                    const PageOrder& order) {
  PdfOutput out(device);
  const int catalog = out.Reserve(), pages = out.Reserve(), info = out.Reserve(), resources = out.Reserve();
  PdfFonts fonts;

  // The paper in whole points, as a page size is named.
  std::string mediaBox = " /MediaBox [0 0 ";
  AppendInteger(mediaBox, std::lround(layout.Paper().width() * kPointsPerMillimetre));
  mediaBox += ' ';
  const long paperHeight = std::lround(layout.Paper().height() * kPointsPerMillimetre);
  AppendInteger(mediaBox, paperHeight);
  mediaBox += "] /Resources " + PdfReference(resources) + " /Contents ";

  // Each page chosen is drawn once, its stream written as it is done; the
  // pages of the document, in the order asked and as many times as the
  // copies, each show the stream of the page they print.
  std::vector<int> chosenPages;  // counted from 1
  QHash<int, int> contentsOf;    // a page's stream, by the page
  std::deque<int> drawn;         // the pages in the pipeline, in its order
  GlyphUse used;
  {
    PagePipeline pipeline(static_cast<double>(paperHeight), fonts);
    QByteArray stream;
    const auto writeNext = [&] {
      pipeline.Next(stream);
      const int contents = out.Reserve();
      out.Stream(contents, "", stream);
      contentsOf.insert(drawn.front() + 1, contents);
      chosenPages.push_back(drawn.front() + 1);
      layout.Release(drawn.front());
      drawn.pop_front();
    };
    for (int index = 0; !out.Failed(); ++index) {
      const LayoutPage* page = layout.Page(index);
      if (page == nullptr) break;
      if (!chosen.isEmpty() && !chosen.contains(index + 1)) {
        layout.Release(index);
        continue;
      }
      if (pipeline.Full()) writeNext();
      drawn.push_back(index);
      pipeline.Put(PageItems(*page, fonts));
      while (!pipeline.Empty() && pipeline.NextReady() && !out.Failed()) writeNext();
    }
    while (!pipeline.Empty() && !out.Failed()) writeNext();
    used = pipeline.Used();
  }
  if (out.Failed()) return false;

  std::string kids = "[";
  int written = 0;
  for (const int page : PagesInOrder(chosenPages, order)) {
    const int pageObject = out.Reserve();
    out.Begin(pageObject);
    out.Write("<< /Type /Page /Parent " + PdfReference(pages) + mediaBox + PdfReference(contentsOf.value(page)) +
              " >>");
    out.End();
    kids += PdfReference(pageObject) + ' ';
    ++written;
  }
  out.Begin(pages);
  out.Write("<< /Type /Pages /Kids " + kids + "] /Count ");
  std::string count;
  AppendInteger(count, written);
  out.Write(count + " >>");
  out.End();
  std::vector<int> fontObjects;
  for (int font = 0; font < fonts.Count(); ++font) fontObjects.push_back(out.Reserve());
  std::string fontNames;
  for (int font = 0; font < fonts.Count(); ++font) {
    fontNames += " /F";
    AppendInteger(fontNames, font);
    fontNames += ' ' + PdfReference(fontObjects[font]);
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
  out.Write("<< /Type /Catalog /Pages " + PdfReference(pages) + " >>");
  out.End();
  out.Finish(catalog, info);
  return !out.Failed();
}

}  // namespace report
