#pragma once

#include <pthread.h>
#include <sched.h>

#include <atomic>
#include <chrono>
#include <initializer_list>
#include <thread>
#include <vector>

// Busy threads on the given cores while they live, each computing for
// 0.1 ms and sleeping for 0.1 ms, so that a program pinned there is
// preempted often and at any point: its events then come late and in bursts.
class Last {
public:
  Last(int faeden, std::initializer_list<int> kerne) {
    cpu_set_t menge;
    CPU_ZERO(&menge);
    for (int kern : kerne) CPU_SET(kern, &menge);
    for (int i = 0; i < faeden; ++i)
      Faeden.emplace_back([this, menge] {
        pthread_setaffinity_np(pthread_self(), sizeof menge, &menge);
        using Uhr = std::chrono::steady_clock;
        while (!Ende.load(std::memory_order_relaxed)) {
          const auto ende = Uhr::now() + std::chrono::microseconds(100);
          while (Uhr::now() < ende) {
          }
          std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
      });
  }
  ~Last() {
    Ende = true;
    for (auto& faden : Faeden) faden.join();
  }
  Last(const Last&) = delete;
  Last& operator=(const Last&) = delete;

private:
  std::atomic<bool> Ende{false};
  std::vector<std::thread> Faeden;
};
