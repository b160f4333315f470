// A program for the sandbox's test: sandkastenprobe status N | echo | schlafen.
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>

int main(int argc, char** argv) {
  const std::string art = argc > 1 ? argv[1] : "";
  if (art == "status" && argc > 2) return std::atoi(argv[2]);
  if (art == "echo") {
    std::cout << std::cin.rdbuf();
    std::cerr << "fertig\n";
    return 0;
  }
  if (art == "schlafen") std::this_thread::sleep_for(std::chrono::hours(1));
  return 99;
}
