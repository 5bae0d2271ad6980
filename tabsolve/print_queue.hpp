// tabsolve: tableaux printed on worker threads while the run goes on, and
// written on the console in the order they were printed.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "console/console.hpp"
#include "tabsolve/tableau.hpp"

namespace tabsolve {

// Printing a tableau (TABPRINT) is most of a run's work, and it reads the
// tableau only. print() copies the tableau and its basis list and hands
// them to a worker, which prints into a record batch; the console writes
// the batches in turn before anything else it writes or reads
// (console::PendingOutput), so the bytes and their order are those of
// TABPRINT called at once. Printing cannot fail (the copy is made within
// the bounds); writing a batch can, on the console, in order.
class PrintQueue : public console::PendingOutput {
 public:
  explicit PrintQueue(console::Console& con);
  ~PrintQueue();
  PrintQueue(const PrintQueue&) = delete;
  PrintQueue& operator=(const PrintQueue&) = delete;

  // TABPRINT(con, PRECISION, ..., M, N, A, BASIS, IPIV, JPIV), later.
  void print(const Precision& PRECISION, std::int32_t M, std::int32_t N, const Tableau& A,
             const BasisList& BASIS, std::int32_t IPIV, std::int32_t JPIV);
  void write_out(console::Console& con) override;

 private:
  struct Job {
    Precision PRECISION;
    Tableau A;
    BasisList BASIS{"BASIS"};
    std::int32_t M = 0;
    std::int32_t N = 0;
    std::int32_t IPIV = 0;
    std::int32_t JPIV = 0;
    console::RecordBatch batch;
    std::exception_ptr failure;  // what printing threw, thrown again where it is written
    bool done = false;
  };
  // Jobs in a ring: number k (counting from the first) is jobs_[k % kJobs].
  static constexpr std::size_t kJobs = 8;
  // Workers beside the run's own thread, at most.
  static constexpr unsigned kMaxWorkers = 3;

  void work(PrintScratch& print);
  // Waits for the oldest job and writes it on the console.
  void write_oldest(std::unique_lock<std::mutex>& hold);

  console::Console& con_;
  std::vector<std::unique_ptr<Job>> jobs_;
  std::mutex lock_;
  std::condition_variable to_print_;  // for the workers
  std::condition_variable printed_;   // for the run's thread
  std::size_t handed_over_ = 0;       // jobs given to the workers
  std::size_t taken_ = 0;             // jobs a worker has started
  std::size_t written_ = 0;           // jobs written on the console
  bool stop_ = false;
  unsigned wanted_workers_;
  std::vector<std::thread> workers_;
  PrintScratch own_scratch_;  // for printing at once, when no worker could start
};

}  // namespace tabsolve
