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
// them to a worker, which prints into a record batch. While tableaux are
// queued, the console's other records join the queue after them
// (console::PendingOutput), and the console writes it all in turn before
// it reads or closes; so the bytes and their order are those of TABPRINT
// called at once. Printing cannot fail (the copy is made within the
// bounds); writing can, on the console, in order.
class PrintQueue : public console::PendingOutput {
 public:
  explicit PrintQueue(console::Console& con);
  ~PrintQueue();
  PrintQueue(const PrintQueue&) = delete;
  PrintQueue& operator=(const PrintQueue&) = delete;

  // TABPRINT(con, PRECISION, ..., M, N, A, BASIS, IPIV, JPIV), later.
  void print(const Precision& PRECISION, std::int32_t M, std::int32_t N, const Tableau& A,
             const BasisList& BASIS, std::int32_t IPIV, std::int32_t JPIV);

  bool holds_output() const override { return written_ != handed_over_ || !waiting_.empty(); }
  void write_out(console::Console& con) override;
  // Records of the console while output is held: after it.
  void record(std::string_view rec, bool continue_mark = false) override {
    waiting_.record(rec, continue_mark);
  }
  void record_in_place(char* buf, std::size_t len, bool continue_mark = false) override {
    waiting_.record_in_place(buf, len, continue_mark);
  }
  void records_in_place(char* buf, std::size_t len1, std::size_t len2) override {
    waiting_.records_in_place(buf, len1, len2);
  }

 private:
  struct Job {
    Precision PRECISION;
    Tableau A;
    BasisList BASIS{"BASIS"};
    std::int32_t M = 0;
    std::int32_t N = 0;
    std::int32_t IPIV = 0;
    std::int32_t JPIV = 0;
    console::RecordBatch before;  // the console's records between the last tableau and this one
    console::RecordBatch batch;   // the tableau
    std::exception_ptr failure;   // what printing threw, thrown again where it is written
    bool done = false;
  };
  // Jobs in a ring: number k (counting from the first) is jobs_[k % kJobs].
  static constexpr std::size_t kJobs = 8;
  // Workers beside the run's own thread, at most.
  static constexpr unsigned kMaxWorkers = 3;
  // A tableau of fewer cells is printed at once, on the run's thread.
  // Handing a tableau over has a cost of its own (the copy, waking a
  // worker, writing the batch): measured, the queue lost time on runs whose
  // tableaux have up to 3100 cells (30 x 60, the cut loop of 20 to 50 rows)
  // and gained on 41 x 81 and most on 51 x 101.
  static constexpr std::int32_t kQueuedCells = 3200;
  // So are a run's first tableaux: the workers' start pays only for longer
  // runs (measured: a run of 11 tableaux of 51 x 101 took 1.5 ms longer
  // with three workers than printing them at once).
  static constexpr int kAtOnce = 16;
  int printed_at_once_ = 0;

  void work(PrintScratch& print);
  // Waits for the oldest job and writes it on the console.
  void write_oldest(std::unique_lock<std::mutex>& hold);

  console::Console& con_;
  std::vector<std::unique_ptr<Job>> jobs_;
  std::mutex lock_;
  std::condition_variable to_print_;  // for the workers
  std::condition_variable printed_;   // for the run's thread
  // handed_over_ and written_ change on the run's thread only.
  std::size_t handed_over_ = 0;  // jobs given to the workers
  std::size_t taken_ = 0;        // jobs a worker has started
  std::size_t written_ = 0;      // jobs written on the console
  bool stop_ = false;
  unsigned wanted_workers_;
  std::vector<std::thread> workers_;
  PrintScratch own_scratch_;      // for printing at once
  console::RecordBatch waiting_;  // the console's records after the last tableau queued
};

}  // namespace tabsolve
