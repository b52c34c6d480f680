/*
 * Turns RGBA pixels into PNG bytes and saves bytes to disk. EncodePng keeps all four channels and
 * picks a filter for each row; EncodePngPalette reduces the colours first and writes one index per
 * pixel. Both end in AssemblePng, which deflates the rows and wraps them in chunks through
 * PutChunk. WriteFileIfChanged is independent of the encoders, but it relies on them giving the
 * same bytes for the same pixels, or every run would rewrite its files.
 */
#include "tools/art/PngWriter.h"

#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace art {

namespace {

// PNG stores integers with the highest byte first: 256 becomes 0, 0, 1, 0. Shifting gives that
// order on any machine.
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v >> 24));
  out.push_back(static_cast<uint8_t>(v >> 16));
  out.push_back(static_cast<uint8_t>(v >> 8));
  out.push_back(static_cast<uint8_t>(v));
}

void PutChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
  PutU32(out, static_cast<uint32_t>(data.size()));
  // The length field counts the data alone, while the checksum covers type and data. That is why
  // start is taken after the length is written. It is an index, not a pointer, because the inserts
  // may move the buffer.
  size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  uLong crc = crc32(0L, Z_NULL, 0);
  crc = crc32(crc, out.data() + start, static_cast<uInt>(out.size() - start));
  PutU32(out, static_cast<uint32_t>(crc));
}

// Predicts a byte from its left (a), upper (b) and upper left (c) neighbours by taking the one
// closest to a + b - c. For 100, 110 and 105 the estimate is 105, so c is returned. Ties must go
// to a, then b, as decoders repeat the same choice.
uint8_t Paeth(int a, int b, int c) {
  int p = a + b - c;
  int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return static_cast<uint8_t>(a);
  if (pb <= pc) return static_cast<uint8_t>(b);
  return static_cast<uint8_t>(c);
}

// The PNG file around filtered rows: the header for 8-bit samples of the
// colour type, the palette when there is one, and the rows deflated at level.
std::vector<uint8_t> AssemblePng(int width, int height, uint8_t colourType, const std::vector<uint8_t>* palette,
                                 const std::vector<uint8_t>& raw, int level) {
  // On input zlen is the room in z, the worst case for this size; compress2 overwrites it with the
  // length really used, to which z is then cut.
  uLongf zlen = compressBound(static_cast<uLong>(raw.size()));
  std::vector<uint8_t> z(zlen);
  compress2(z.data(), &zlen, raw.data(), static_cast<uLong>(raw.size()), level);
  z.resize(zlen);

  std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::vector<uint8_t> ihdr;
  PutU32(ihdr, static_cast<uint32_t>(width));
  PutU32(ihdr, static_cast<uint32_t>(height));
  // Bit depth 8, the colour type, then deflate, adaptive filtering, no interlace.
  ihdr.insert(ihdr.end(), {8, colourType, 0, 0, 0});
  // The chunk order is fixed by the format: header first, palette before the image data, end
  // marker last.
  PutChunk(out, "IHDR", ihdr);
  if (palette) PutChunk(out, "PLTE", *palette);
  PutChunk(out, "IDAT", z);
  PutChunk(out, "IEND", {});
  return out;
}

// Colour type codes from the PNG standard: 6 is RGB with alpha, 3 is palette indices.
constexpr uint8_t kColourRgba = 6;
constexpr uint8_t kColourPalette = 3;

}  // namespace

// The vector must hold width * height * 4 bytes, since rows are addressed without a check.
std::vector<uint8_t> EncodePng(const std::vector<uint8_t>& rgba, int width, int height) {
  const size_t stride = static_cast<size_t>(width) * 4;
  std::vector<uint8_t> raw;
  // Each row carries one extra byte in front for its filter type.
  raw.reserve((stride + 1) * height);
  std::vector<uint8_t> line(stride), best(stride);
  for (int y = 0; y < height; ++y) {
    const uint8_t* cur = &rgba[y * stride];
    const uint8_t* prev = y > 0 ? &rgba[(y - 1) * stride] : nullptr;
    // Pick the filter with the smallest sum of absolute values, the usual heuristic.
    uint64_t bestCost = ~0ull;
    uint8_t bestType = 0;
    for (uint8_t type = 0; type < 5; ++type) {
      uint64_t cost = 0;
      for (size_t i = 0; i < stride; ++i) {
        // Neighbours are the same channel of the adjacent pixel, hence the step of 4. Those
        // outside the picture count as 0, as the format demands. They come from the unfiltered
        // pixels, which a decoder has rebuilt by then.
        int a = i >= 4 ? cur[i - 4] : 0;
        int b = prev ? prev[i] : 0;
        int c = (prev && i >= 4) ? prev[i - 4] : 0;
        int v = cur[i];
        uint8_t f = 0;
        switch (type) {
          case 0:
            f = static_cast<uint8_t>(v);
            break;
          case 1:
            f = static_cast<uint8_t>(v - a);
            break;
          case 2:
            f = static_cast<uint8_t>(v - b);
            break;
          case 3:
            f = static_cast<uint8_t>(v - ((a + b) >> 1));
            break;
          default:
            f = static_cast<uint8_t>(v - Paeth(a, b, c));
            break;
        }
        line[i] = f;
        // The byte is read as a signed difference, so 255 costs 1, like a step of -1.
        cost += f < 128 ? f : 256 - f;
      }
      // A strict comparison keeps the lowest type on a tie, so the result does not vary.
      if (cost < bestCost) {
        bestCost = cost;
        bestType = type;
        // After the swap line holds the older candidate, which the next type overwrites
        // completely.
        best.swap(line);
      }
    }
    raw.push_back(bestType);
    raw.insert(raw.end(), best.begin(), best.end());
  }
  return AssemblePng(width, height, kColourRgba, nullptr, raw, 6);
}

std::vector<uint8_t> EncodePngPalette(const std::vector<uint8_t>& rgba, int width, int height) {
  const size_t n = static_cast<size_t>(width) * height;
  auto key = [&](size_t i) {
    const uint8_t* p = &rgba[i * 4];
    // Drops each channel to 5 bits: (255, 128, 7) becomes 31, 16, 0 and the key 32256.
    return (uint32_t(p[0] >> 3) << 10) | (uint32_t(p[1] >> 3) << 5) | uint32_t(p[2] >> 3);
  };
  // Median cut over the 15-bit colours, weighted by pixel count.
  std::vector<uint32_t> count(1 << 15, 0);
  for (size_t i = 0; i < n; ++i) ++count[key(i)];
  std::vector<std::vector<uint32_t>> boxes(1);
  for (uint32_t c = 0; c < (1u << 15); ++c)
    if (count[c]) boxes[0].push_back(c);
  auto chan = [](uint32_t c, int k) { return (c >> (10 - 5 * k)) & 31u; };
  while (boxes.size() < 256) {
    // Split the box with the widest channel range (ties: the earlier box).
    int best = -1, bestChan = 0;
    uint32_t bestRange = 0;
    for (size_t b = 0; b < boxes.size(); ++b) {
      // A box with two or more distinct colours differs in some channel, so best stays -1 only
      // when every box holds a single colour.
      if (boxes[b].size() < 2) continue;
      for (int k = 0; k < 3; ++k) {
        uint32_t lo = 31, hi = 0;
        for (uint32_t c : boxes[b]) lo = std::min(lo, chan(c, k)), hi = std::max(hi, chan(c, k));
        if (hi - lo > bestRange) bestRange = hi - lo, best = static_cast<int>(b), bestChan = k;
      }
    }
    if (best < 0) break;
    auto& box = boxes[best];
    std::stable_sort(box.begin(), box.end(),
                     [&](uint32_t a, uint32_t b) { return chan(a, bestChan) < chan(b, bestChan); });
    uint64_t total = 0;
    for (uint32_t c : box) total += count[c];
    uint64_t acc = 0;
    size_t cut = 1;
    // Stopping before the last colour leaves at least one on each side. With counts 5, 1, 1, 3 the
    // first already reaches half of 10, so the cut falls after it.
    for (size_t i = 0; i < box.size() - 1; ++i) {
      acc += count[box[i]];
      cut = i + 1;
      if (acc * 2 >= total) break;
    }
    std::vector<uint32_t> upper(box.begin() + cut, box.end());
    box.resize(cut);
    // This may move the boxes and leave the reference box dangling, so nothing may use it
    // afterwards.
    boxes.push_back(std::move(upper));
  }
  std::vector<uint8_t> index(1 << 15, 0), plte;
  for (size_t b = 0; b < boxes.size(); ++b) {
    uint64_t sum[3] = {0, 0, 0}, w = 0;
    for (uint32_t c : boxes[b]) {
      // Each 5-bit value stands for the centre of its 8 steps, 0 for 4 and 31 for 252, so pure
      // white comes out as 252.
      for (int k = 0; k < 3; ++k) sum[k] += uint64_t(chan(c, k) * 8 + 4) * count[c];
      w += count[c];
      index[c] = static_cast<uint8_t>(b);
    }
    for (int k = 0; k < 3; ++k) plte.push_back(static_cast<uint8_t>(w ? sum[k] / w : 0));
  }
  std::vector<uint8_t> raw;
  raw.reserve((static_cast<size_t>(width) + 1) * height);
  for (int y = 0; y < height; ++y) {
    // Filter type 0, the row of indices as it is.
    raw.push_back(0);
    for (int x = 0; x < width; ++x) raw.push_back(index[key(static_cast<size_t>(y) * width + x)]);
  }
  // The review pages are committed: the strongest deflate keeps them small.
  return AssemblePng(width, height, kColourPalette, &plte, raw, 9);
}

bool WriteFileIfChanged(const std::string& path, const std::vector<uint8_t>& bytes) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path p(path);
  // A failure here is not reported at once; it shows when the temporary file cannot be opened.
  if (p.has_parent_path()) fs::create_directories(p.parent_path(), ec);
  {
    // The inner block closes the reader before the rename below replaces the same file.
    std::ifstream in(path, std::ios::binary);
    if (in) {
      std::vector<uint8_t> old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      if (old == bytes) return true;
    }
  }
  // The old file stays in place until the new content has been written beside it.
  std::string tmp = path + ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) return false;
  }
  // On success rename clears ec, so an earlier directory error does not turn into a false failure.
  fs::rename(tmp, path, ec);
  return !ec;
}

bool WriteFileIfChanged(const std::string& path, const std::string& text) {
  return WriteFileIfChanged(path, std::vector<uint8_t>(text.begin(), text.end()));
}

}  // namespace art
