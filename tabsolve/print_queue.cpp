// tabsolve: the print queue. One lock guards the counts of the ring; a job's
// contents belong to the run's thread until it is handed over, then to one
// worker until it is done, then to the run's thread again.
#include "tabsolve/print_queue.hpp"

#include <algorithm>
#include <system_error>
#include <utility>

#include "tabsolve/tabprint.hpp"

namespace tabsolve {

PrintQueue::PrintQueue(console::Console& con) : con_(con) {
  const unsigned cores = std::thread::hardware_concurrency();
  wanted_workers_ = cores > 1 ? std::min(kMaxWorkers, cores - 1) : 0;
  jobs_.resize(kJobs);
  con_.set_pending(this);
}

PrintQueue::~PrintQueue() {
  con_.set_pending(nullptr);
  {
    const std::lock_guard<std::mutex> hold(lock_);
    stop_ = true;
  }
  to_print_.notify_all();
  for (std::thread& t : workers_) t.join();
}

void PrintQueue::print(const Precision& PRECISION, std::int32_t M, std::int32_t N, const Tableau& A,
                       const BasisList& BASIS, std::int32_t IPIV, std::int32_t JPIV) {
  // A small tableau, one of the first, or counts outside the tables (whose
  // subscript report comes from the printer itself), printed at once: after
  // what is queued.
  if (printed_at_once_ < kAtOnce || M < 0 || M > MMAX || N < 0 || N > NMAX ||
      (M + 1) * (N + 1) < kQueuedCells) {
    ++printed_at_once_;
    TABPRINT(con_, PRECISION, own_scratch_, M, N, A, BASIS, IPIV, JPIV);
    return;
  }
  std::unique_lock<std::mutex> hold(lock_);
  // Workers start as tableaux come, so that a short run starts few.
  if (workers_.size() < wanted_workers_) {
    try {
      workers_.emplace_back([this] {
        PrintScratch scratch;
        work(scratch);
      });
    } catch (const std::system_error&) {
      wanted_workers_ = static_cast<unsigned>(workers_.size());  // no more threads to be had
    }
  }
  if (workers_.empty()) {
    hold.unlock();
    TABPRINT(con_, PRECISION, own_scratch_, M, N, A, BASIS, IPIV, JPIV);
    return;
  }
  // The queue's own batches go to the console directly. Written now: the
  // finished ones at the head, and the oldest when the ring is full.
  con_.set_pending(nullptr);
  while (written_ < handed_over_ && (handed_over_ - written_ == kJobs || jobs_[written_ % kJobs]->done)) {
    write_oldest(hold);
  }
  con_.set_pending(this);
  auto& slot = jobs_[handed_over_ % kJobs];
  if (!slot) slot = std::make_unique<Job>();
  Job& job = *slot;
  // The slot is the run's thread's until it is handed over: filled without
  // the lock. The printer reads rows 0..M of columns 0..N.
  hold.unlock();
  std::swap(job.before, waiting_);
  job.PRECISION = PRECISION;
  for (std::int32_t J = 0; J <= N; ++J) std::copy_n(A.column(J), M + 1, job.A.column(J));
  job.BASIS = BASIS;
  job.M = M;
  job.N = N;
  job.IPIV = IPIV;
  job.JPIV = JPIV;
  job.failure = nullptr;
  job.done = false;
  hold.lock();
  ++handed_over_;
  hold.unlock();
  to_print_.notify_one();
}

void PrintQueue::write_out(console::Console& con) {
  (void)con;  // always con_, whose pending output this is
  std::unique_lock<std::mutex> hold(lock_);
  while (written_ < handed_over_) write_oldest(hold);
  hold.unlock();
  waiting_.write_to(con_);
}

void PrintQueue::write_oldest(std::unique_lock<std::mutex>& hold) {
  Job& job = *jobs_[written_ % kJobs];
  printed_.wait(hold, [&job] { return job.done; });
  hold.unlock();
  job.before.write_to(con_);
  if (job.failure) std::rethrow_exception(job.failure);
  job.batch.write_to(con_);
  hold.lock();
  ++written_;
}

void PrintQueue::work(PrintScratch& scratch) {
  std::unique_lock<std::mutex> hold(lock_);
  for (;;) {
    to_print_.wait(hold, [this] { return stop_ || taken_ < handed_over_; });
    if (stop_) return;
    Job& job = *jobs_[taken_++ % kJobs];
    hold.unlock();
    try {
      TABPRINT(job.batch, job.PRECISION, scratch, job.M, job.N, job.A, job.BASIS, job.IPIV, job.JPIV);
    } catch (...) {
      job.failure = std::current_exception();
    }
    hold.lock();
    job.done = true;
    printed_.notify_one();
  }
}

}  // namespace tabsolve
