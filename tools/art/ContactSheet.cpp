#include "tools/art/ContactSheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "tools/art/PngWriter.h"

namespace art {

namespace {
constexpr int kPageW = 1200, kPageH = 900;
constexpr int kCellW = 150, kCellH = 112;
constexpr int kHeader = 28;

std::string SafeName(std::string s) {
    for (char& c : s)
        if (c == '/') c = '_';
    return s;
}
}  // namespace

bool WriteContactSheets(const std::string& dir, const std::vector<SheetJob>& jobs, const std::vector<std::vector<SheetSprite>>& drawn) {
    bool ok = true;
    const int cols = kPageW / kCellW, rows = (kPageH - kHeader) / kCellH;
    const int perPage = cols * rows;
    for (size_t j = 0; j < jobs.size(); ++j) {
        const SheetJob& job = jobs[j];
        if (!job.onContactSheet) continue;
        const auto& sprites = drawn[j];
        int pages = static_cast<int>((sprites.size() + perPage - 1) / perPage);
        for (int page = 0; page < pages; ++page) {
            Image img(kPageW, kPageH);
            Painter p(img);
            p.FillRect(0, 0, kPageW, kPageH, LinearGradient({0, 0}, Rgb(200, 196, 184), {0, float(kPageH)}, Rgb(168, 162, 148)));
            char title[160];
            std::snprintf(title, sizeof title, "%s  (%zu sprites)  page %d/%d", job.path.c_str(), sprites.size(), page + 1, pages);
            p.FillRect(0, 0, kPageW, kHeader - 4, Rgb(40, 44, 40));
            p.Text(title, 8, 6, 14, Rgb(240, 236, 220));
            for (int k = 0; k < perPage; ++k) {
                size_t i = static_cast<size_t>(page) * perPage + k;
                if (i >= sprites.size()) break;
                int cx = (k % cols) * kCellW, cy = kHeader + (k / cols) * kCellH;
                p.FillRect(cx + 2, cy + 2, kCellW - 4, kCellH - 4, Rgb(222, 218, 206));
                const Image& s = sprites[i].image;
                float boxW = kCellW - 10.0f, boxH = kCellH - 24.0f;
                float k2 = std::min({boxW / std::max(1, s.Width()), boxH / std::max(1, s.Height()), 1.0f});
                float w = s.Width() * k2, h = s.Height() * k2;
                img.DrawScaled(s, cx + (kCellW - w) / 2, cy + 4 + (boxH - h) / 2, w, h);
                std::string label = sprites[i].name;
                float th = 7;
                while (Painter::TextWidth(label, th) > kCellW - 6 && th > 5) th -= 1;
                p.Text(label, cx + (kCellW - Painter::TextWidth(label, th)) / 2, cy + kCellH - 16, th, Rgb(20, 20, 20));
            }
            char name[64];
            std::snprintf(name, sizeof name, "_%02d.png", page + 1);
            std::string path = dir + "/" + SafeName(job.path) + name;
            if (!WriteFileIfChanged(path, EncodePng(img.ToRgba8(), kPageW, kPageH))) ok = false;
        }
    }
    return ok;
}

bool WritePreview(const std::string& path, const std::vector<SheetSprite>& sprites, int zoom) {
    int w = 8, h = 8;
    for (const auto& s : sprites) {
        w += s.image.Width() * zoom + 8;
        h = std::max(h, s.image.Height() * zoom + 16);
    }
    Image img(w, h);
    Painter p(img);
    p.FillRect(0, 0, float(w), float(h), Rgb(150, 150, 140));
    int x = 8;
    for (const auto& s : sprites) {
        img.DrawScaled(s.image, float(x), 8, float(s.image.Width() * zoom), float(s.image.Height() * zoom));
        x += s.image.Width() * zoom + 8;
    }
    return WriteFileIfChanged(path, EncodePng(img.ToRgba8(), w, h));
}

}  // namespace art
