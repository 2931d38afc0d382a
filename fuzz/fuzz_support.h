// What the fuzz targets share: one scratch folder per process, the input
// written into it as a data file, and the stop on a broken promise.
//
// Each target reads its input the way the program reads a file of the
// household's folder (or, for the help texts, the bytes of a shipped file)
// and checks what the reader promises about what it gives back. A broken
// promise ends the process with abort(), so that libFuzzer keeps the input
// and the replay test fails on it.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

namespace quorvel::fuzz {

// Larger inputs are skipped: the readers' own limits lie far above what a
// fuzzer can usefully grow, and a large input only spends time allocating.
inline constexpr std::size_t kMaxInputBytes = 1024 * 1024;

// Stops the run: `what` names the promise that was broken.
[[noreturn]] inline void broken(std::string_view what) {
  std::fprintf(stderr, "fuzz: broken promise: %.*s\n", static_cast<int>(what.size()), what.data());
  std::fflush(stderr);
  std::abort();
}

inline void check(bool kept, std::string_view what) {
  if (!kept) broken(what);
}

// A folder of its own under $TMPDIR (else /tmp), made on first use and
// removed when the process ends normally. Every file a target writes lies in
// it; each input overwrites the files of the one before.
class ScratchFolder {
 public:
  ScratchFolder() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") +
                          "/quorvel-fuzz-" + std::to_string(::getpid()) + "-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) broken("a scratch folder can be made");
    path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline const std::filesystem::path& scratchFolder() {
  static const ScratchFolder folder;
  return folder.path();
}

// A folder inside the scratch folder, made on first use.
inline std::filesystem::path scratchSubfolder(const std::string& name) {
  const std::filesystem::path folder = scratchFolder() / name;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) broken("a scratch subfolder can be made");
  return folder;
}

// Writes the bytes as the whole file `path`: plainly, with no temporary file
// and no flush to disk, since nothing here needs to survive a crash.
inline void writeFile(const std::filesystem::path& path, const uint8_t* data, std::size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  out.close();
  if (!out) broken("the input can be written into the scratch folder");
}

inline void writeFile(const std::filesystem::path& path, std::string_view bytes) {
  writeFile(path, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

// True when `text` is well-formed UTF-8 (no overlong forms, surrogates or
// code points above U+10FFFF).
inline bool isUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      ++i;
      continue;
    }
    // Length of the sequence, the bits of its lead byte, the lowest point it may carry.
    std::size_t length = 4;
    char32_t point = c & 0x07;
    char32_t lowest = 0x10000;
    if ((c & 0xE0) == 0xC0) {
      length = 2;
      point = c & 0x1F;
      lowest = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
      length = 3;
      point = c & 0x0F;
      lowest = 0x800;
    } else if ((c & 0xF8) != 0xF0) {
      return false;
    }
    if (i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      point = (point << 6) | (next & 0x3F);
    }
    if (point < lowest || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return false;
    i += length;
  }
  return true;
}

}  // namespace quorvel::fuzz
