/*
 * Runs each piece of work on its own thread and ends its task in Deliver, on the caller's thread.
 * Start lists a job and launches its thread, which runs the work, keeps what it threw and queues
 * the job as finished. Deliver then joins the thread, unlists the job and ends the task. The mutex
 * guards only the queue of finished jobs, so the list itself must stay with one thread.
 */
#include "engine/core/Workers.h"

#include <condition_variable>
#include <deque>
#include <list>
#include <mutex>
#include <thread>

#include "engine/core/CompletionSource.h"
#include "engine/core/PerRun.h"

namespace Workers {
namespace {

// Each piece of work has a thread of its own: there is little of it, and it mostly waits for a network.
class Crew {
 public:
  ~Crew() {
    // All are asked before the list joins them one by one, so they wind down side by side.
    for (Job& job : _jobs) job.thread.request_stop();
  }

  Task<> Start(std::function<void(std::stop_token)> work) {
    const auto job = _jobs.emplace(_jobs.end());
    job->thread = std::jthread([this, job, work = std::move(work)](const std::stop_token& stop) {
      try {
        work(stop);
      } catch (...) {
        job->error = std::current_exception();
      }
      HandBack(job);
    });
    return job->done.GetTask();
  }

  void Deliver(Seconds patience) {
    if (_jobs.empty()) return;
    // The count is taken once: work that finishes during the loop is left for the next call.
    for (std::size_t count = CountFinished(patience); count > 0; --count) Finish(TakeFinished());
  }

 private:
  struct Job {
    CompletionSource<> done;
    std::exception_ptr error;
    std::jthread thread;
  };
  using JobRef = std::list<Job>::iterator;

  void HandBack(JobRef job) {
    const std::lock_guard lock(_mutex);
    _finished.push_back(job);
    _handedBack.notify_one();
  }

  std::size_t CountFinished(Seconds patience) {
    std::unique_lock lock(_mutex);
    const auto limit = std::chrono::duration_cast<std::chrono::microseconds>(patience);
    _handedBack.wait_for(lock, limit, [this] { return !_finished.empty(); });
    return _finished.size();
  }

  JobRef TakeFinished() {
    const std::lock_guard lock(_mutex);
    const JobRef job = _finished.front();
    _finished.pop_front();
    return job;
  }

  void Finish(JobRef finished) {
    finished->thread.join();
    // The job leaves the list before its task ends, so whatever that sets off finds the list in
    // order.
    const Job job = std::move(*finished);
    _jobs.erase(finished);
    job.error ? job.done.Fail(job.error) : job.done.Complete();
  }

  std::mutex _mutex;
  std::condition_variable _handedBack;
  std::deque<JobRef> _finished;
  // Last, so that the threads are joined before anything they use has gone.
  std::list<Job> _jobs;
};

}  // namespace

Task<> Run(std::function<void(std::stop_token)> work) { return PerRun<Crew>().Start(std::move(work)); }

void Deliver(Seconds patience) {
  if (Crew* crew = FindPerRun<Crew>()) crew->Deliver(patience);
}

}  // namespace Workers
