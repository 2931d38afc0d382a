// The help texts' RTF reader: the input is the bytes of a help file. Any
// bytes give a document: paragraphs of runs that are never empty, that differ
// from their neighbours in formatting, hold UTF-8 and a font size the reader
// allows; the plain text is the runs joined, the HTML is UTF-8, and reading
// the same bytes from a file gives the same document.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "records/rtf_document.h"

namespace quorvel::fuzz {
namespace {

bool sameFormat(const RtfRun& a, const RtfRun& b) {
  return a.bold == b.bold && a.italic == b.italic && a.underline == b.underline &&
         a.fontHalfPoints == b.fontHalfPoints;
}

void checkDocument(const RtfDocument& document) {
  std::string joined;
  for (std::size_t p = 0; p < document.paragraphs.size(); ++p) {
    if (p > 0) joined += '\n';
    const RtfParagraph& paragraph = document.paragraphs[p];
    for (std::size_t r = 0; r < paragraph.runs.size(); ++r) {
      const RtfRun& run = paragraph.runs[r];
      check(!run.text.empty(), "a run is never empty");
      check(r == 0 || !sameFormat(run, paragraph.runs[r - 1]),
            "neighbouring runs differ in formatting");
      check(run.fontHalfPoints >= 2 && run.fontHalfPoints <= 400,
            "a font size lies within 1 to 200 points");
      check(isUtf8(run.text), "a run's text is UTF-8");
      joined += run.text;
    }
  }
  check(document.plainText() == joined, "the plain text is the paragraphs' runs joined");
  check(isUtf8(document.html()), "the HTML is UTF-8");
}

}  // namespace
}  // namespace quorvel::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace quorvel;
  if (size > fuzz::kMaxInputBytes) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  RtfDocument document;
  fuzz::check(parseRtf(bytes, document).ok(), "a help-sized text is always read");
  fuzz::checkDocument(document);

  static const std::filesystem::path file = fuzz::scratchSubfolder("help") / "InfoNo1.rtf";
  fuzz::writeFile(file, bytes);
  RtfDocument fromFile;
  fuzz::check(readRtfFile(file, fromFile).ok(), "a help file that exists is read");
  fuzz::check(fromFile.plainText() == document.plainText() && fromFile.problem == document.problem,
              "a file reads as its bytes do");
  return 0;
}
