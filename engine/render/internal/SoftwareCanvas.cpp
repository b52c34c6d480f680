#include "engine/render/internal/SoftwareCanvas.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/render/internal/SoftwareRaster.h"

namespace engine {

namespace {

// Threads that draw bands, started once for the program's life and kept
// waiting between frames: starting threads every frame would cost more than
// some frames take. One job at a time; the caller's thread works on it too.
class BandWorkers {
 public:
  static BandWorkers& Get() {
    static BandWorkers workers(SoftwareCanvas::DefaultBands() - 1);
    return workers;
  }

  // Runs task(0) ... task(count - 1), spread over the workers and the
  // calling thread, and returns when every one has finished.
  void Run(int count, const std::function<void(int)>& task) {
    std::lock_guard<std::mutex> oneJob(jobMutex_);
    auto job = std::make_shared<Job>(task, count);
    {
      std::lock_guard<std::mutex> lock(mutex_);
      job_ = job;
      ++generation_;
    }
    wake_.notify_all();
    Work(*job);
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [&] { return job->unfinished == 0; });
    job_.reset();
  }

  ~BandWorkers() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
  }

 private:
  // One call of Run. A worker that wakes late may still hold it after Run
  // has returned; by then every index is taken, so it never calls the task.
  struct Job {
    Job(const std::function<void(int)>& t, int n) : task(t), count(n), unfinished(n) {}
    const std::function<void(int)>& task;
    const int count;
    std::atomic<int> next{0};
    int unfinished;  // guarded by mutex_
  };

  explicit BandWorkers(int threads) {
    for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { Loop(); });
  }

  void Loop() {
    std::uint64_t seen = 0;
    for (;;) {
      std::shared_ptr<Job> job;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        wake_.wait(lock, [&] { return stop_ || generation_ != seen; });
        if (stop_) return;
        seen = generation_;
        job = job_;
      }
      if (job) Work(*job);
    }
  }

  // Takes tasks of a job until none is left.
  void Work(Job& job) {
    int finished = 0;
    for (int i = job.next.fetch_add(1); i < job.count; i = job.next.fetch_add(1)) {
      job.task(i);
      ++finished;
    }
    if (finished == 0) return;
    std::lock_guard<std::mutex> lock(mutex_);
    job.unfinished -= finished;
    if (job.unfinished == 0) done_.notify_all();
  }

  std::mutex jobMutex_;  // one Run at a time
  std::mutex mutex_;
  std::condition_variable wake_, done_;
  std::shared_ptr<Job> job_;
  std::uint64_t generation_ = 0;
  bool stop_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace

int SoftwareCanvas::DefaultBands() {
  // Four bands take most of the gain; more threads would only contend with
  // the rest of the game (and, on phones, wake more cores).
  constexpr int kMostBands = 4;
  const unsigned cores = std::thread::hardware_concurrency();
  return std::clamp(static_cast<int>(cores), 1, kMostBands);
}

SoftwareCanvas::SoftwareCanvas(int width, int height, int bands) : pixels_(width, height, Color::Black()) {
  bands = std::clamp(bands, 1, std::max(1, height));
  for (int i = 0; i < bands; ++i) {
    auto raster = std::make_unique<SoftwareRaster>(pixels_);
    raster->SetBand(height * i / bands, height * (i + 1) / bands);
    rasters_.push_back(std::move(raster));
  }
}

SoftwareCanvas::~SoftwareCanvas() = default;

void SoftwareCanvas::Draw(const DrawList& list) {
  if (rasters_.size() == 1) {
    rasters_[0]->Execute(list);
    return;
  }
  const std::function<void(int)> band = [&](int i) { rasters_[static_cast<std::size_t>(i)]->Execute(list); };
  BandWorkers::Get().Run(static_cast<int>(rasters_.size()), band);
}

}  // namespace engine
