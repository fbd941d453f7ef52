// Measures the shipped programs from outside, under Xvfb, and prints each figure beside its target.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <functional>
#include <numbers>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/desktop.h"

namespace {

using namespace std::chrono_literals;
using namespace platform;
using namespace tests;

// A relative path, so the benchmark has to be run from a directory that lies beside benchmark/.
const std::string bare_window = "../benchmark/bare_window";

// `answers` go along with the launch, while `keys` are typed once the launch call has returned.
// Either may stay empty.
struct Run {
  std::string name;
  std::string answers{};
  std::string keys{};
};

// Stays true only while the figures reported so far lie within their limits; main turns it into
// the exit status.
bool all_reached = true;

// Both limits count as reached. NAN fails both comparisons, so a measurement that gives NAN is
// printed as MISSED and makes the exit status 1.
void report(const std::string& figure, double value, const char* unit, double low, double high) {
  const bool reached = value >= low && value <= high;
  all_reached = all_reached && reached;
  std::printf("%-44s %8.2f %-3s %8.2f to %-8.2f%s\n", figure.c_str(), value, unit, low, high,
              reached ? "" : " MISSED");
  std::fflush(stdout);
}

// The tolerance is a fraction of the expected time: 2.54 s with 0.03 allows about 2.46 to 2.62 s.
void report_pace(const std::string& figure, double seconds, double expected, double tolerance) {
  report(figure, seconds, "s", expected * (1 - tolerance), expected * (1 + tolerance));
}

double read_clock(clockid_t clock = CLOCK_MONOTONIC) {
  timespec time{};
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

// The middle value keeps a few slow outliers from counting. Of 15 sorted values it takes index 7,
// with seven on either side. `runs` must be at least 1.
double median_of(int runs, const std::function<double()>& measure) {
  std::vector<double> values(runs);
  std::ranges::generate(values, measure);
  std::ranges::sort(values);
  return values[runs / 2];
}

// A timeout throws, which ends the whole benchmark through main's handler instead of timing
// something that never happened.
void await(const std::function<bool()>& condition) {
  if (!eventually(condition)) throw std::runtime_error("A program did not do what was expected.");
}

Process& start(Desktop& desktop, const Run& run) {
  Process& process = desktop.start(run.name, run.answers);
  desktop.type(run.keys);
  return process;
}

// Until `telling` looks as it does in the finished picture. A small area is quicker to watch.
double milliseconds_to_picture(Desktop& desktop, const Run& run, const Area& telling) {
  // This untimed run supplies the reference picture; one second is taken as enough to complete it.
  start(desktop, run);
  std::this_thread::sleep_for(1s);
  const Picture finished = desktop.picture(telling);
  return 1000 * median_of(15, [&] {
           // Stopping the last run before the clock is read keeps its shutdown out of the figure.
           desktop.stop();
           const double started = read_clock();
           start(desktop, run);
           await([&] { return desktop.picture(telling) == finished; });
           return read_clock() - started;
         });
}

double peak_megabytes(Desktop& desktop, const Run& run) {
  const pid_t id = start(desktop, run).id();
  std::this_thread::sleep_for(500ms);
  std::ifstream status("/proc/" + std::to_string(id) + "/status");
  // VmHWM is the peak resident size in kB, and its number follows the label. If the label is not
  // found, the stream has failed, the read below leaves NAN in place, and report counts a miss.
  for (std::string word; status >> word && word != "VmHWM:";) continue;
  double kilobytes = NAN;
  status >> kilobytes;
  return kilobytes / 1024;
}

// Reads the process's own CPU clock twice, one second apart, so 0.05 s of processor time gives 5
// %. The first 400 ms are left out to keep start-up from counting.
double percent_of_core(Desktop& desktop, const Run& run) {
  clockid_t clock{};
  clock_getcpuclockid(start(desktop, run).id(), &clock);
  std::this_thread::sleep_for(400ms);
  const double before = read_clock(clock);
  std::this_thread::sleep_for(1s);
  return 100 * (read_clock(clock) - before);
}

// With keys typed ahead, an animation ends after its first cycle, and the maze when it is carved.
double seconds_to_end(Desktop& desktop, const Run& run) {
  return median_of(3, [&] {
    Process& process = start(desktop, run);
    const double started = read_clock();
    process.final_status();
    return read_clock() - started;
  });
}

double seconds_to_right_wall(Desktop& desktop) {
  for (int tries = 0; tries < 10; ++tries) {  // a square may lie in the way
    start(desktop, {"quarnelb", "", "x"});
    std::this_thread::sleep_for(500ms);
    desktop.type("x");
    const double started = read_clock();
    // The wait outlasts the 2.54 s that the crossing should take, so a timeout points to a blocked
    // way and leads to another try.
    if (eventually([&] { return desktop.pixel({638, 240}) == red; }, 4s)) {
      return read_clock() - started;
    }
  }
  return NAN;
}

// Hanging straight down, the rod covers the middle of the screen once in every bounce.
double seconds_for_three_bounces(Desktop& desktop) {
  // Spring constant 10, angle 0, rod visible. A delay of 10000 counts of 100 ns is 1 ms, the
  // model's time step, so the pendulum moves in real time.
  start(desktop, {"sprunel", "10 0 1 10000"});
  // Waiting first for the rod to leave the pixel makes the returned time the moment of its
  // arrival, not some moment while it is there.
  const auto await_rod = [&] {
    await([&] { return desktop.pixel({310, 240}) != blue; });
    await([&] { return desktop.pixel({310, 240}) == blue; });
    return read_clock();
  };
  // Four arrivals enclose three whole bounces.
  const double first = await_rod();
  await_rod();
  await_rod();
  return await_rod() - first;
}

void measure_start_up(Desktop& desktop) {
  constexpr Area one_row = {.top = 200, .bottom = 200};
  // Measured first because it sets the limit for the two programs that follow; INFINITY leaves it
  // without a limit of its own.
  const double bare = milliseconds_to_picture(desktop, {bare_window}, one_row);
  report("start to picture, bare window", bare, "ms", 0, INFINITY);
  for (const Run& run : {Run{"wevtile", "10"}, {"quarnelb"}}) {
    const double time = milliseconds_to_picture(desktop, run, one_row);
    report("start to picture, " + run.name, time, "ms", 0, 1.5 * bare);
  }
  for (const Run& run : {Run{"pelvad01", "15 0 -10"},
                         {"pelvad02", "15 0 -10"},
                         {"pelvad15", "15 0 10"},
                         {"pelvad14", "15 0 10"},
                         {"pelvad11", "15 0 10"}}) {
    report("start to picture, " + run.name, milliseconds_to_picture(desktop, run, {}), "ms", 0,
           300);
  }
}

void measure_memory(Desktop& desktop) {
  const double bare = peak_megabytes(desktop, {bare_window});
  report("memory, bare window", bare, "MB", 0, INFINITY);
  for (const Run& run : {Run{"wevtile", "10"}, {"pelvad14", "15 0 10"}, {"quarnelb", "", "xx"}}) {
    report("memory, " + run.name, peak_megabytes(desktop, run), "MB", 0, 1.5 * bare);
  }
}

void measure_processor_time(Desktop& desktop) {
  for (const Run& run : {Run{"wevtile", "10"}, {"quarnelb"}}) {
    report("processor at a key wait, " + run.name, percent_of_core(desktop, run), "%", 0, 0.5);
  }
  // The key given to morzant gets it past the wait before carving. It then carves for about 1.6 s,
  // which outlasts the 1.4 s that percent_of_core needs.
  for (const Run& run : {Run{"quarnelb", "", "xx"},
                         {"brenvo2", "10 30 15 0"},
                         {"brenvo3", "10 30 15 0"},
                         {"gyvolt", "3 1.003 100"},
                         {"sprunel", "10 60 1 10000"},
                         {"maffrin", "1000"},
                         {"morzant", "16 7 10000", "x"}}) {
    report("processor in motion, " + run.name, percent_of_core(desktop, run), "%", 0, 5);
  }
}

void measure_shots(Desktop& desktop) {
  constexpr Area end_of_beam = {600, 240, 634, 240};
  constexpr int shots = 21;
  start(desktop, {"quarnelb", "", "xx "});  // the first shot clears the way to the wall
  std::this_thread::sleep_for(300ms);
  const auto shows_beam = [&] {
    return std::ranges::count(desktop.picture(end_of_beam)[240], red) > 0;
  };
  int beams_seen = 0;
  const double seconds_to_beam = median_of(shots, [&] {
    std::this_thread::sleep_for(70ms);  // the beam before, and its tone
    const double started = read_clock();
    desktop.type(" ");
    // A beam that fails to appear within 200 ms adds 0 here but still yields a time. The median
    // could hide that, so the count must reach all 21.
    beams_seen += eventually(shows_beam, 200ms);
    return read_clock() - started;
  });
  report("beams seen, quarnelb", beams_seen, "", shots, shots);
  report("key to beam, quarnelb", 1000 * seconds_to_beam, "ms", 0, 10);
}

void measure_pace(Desktop& desktop) {
  report_pace("pace, quarnelb to the right wall", seconds_to_right_wall(desktop), 2.54, 0.03);
  const auto report_cycle = [&](const std::string& cycle, const Run& run, double expected) {
    report_pace("pace, " + run.name + " " + cycle, seconds_to_end(desktop, run), expected, 0.05);
  };
  report_cycle("sweep at delay 0", {"brenvo0", "10 30 15 0", "x"}, 29 / 60.0);
  report_cycle("sweep at delay 50", {"brenvo0", "10 30 15 50", "x"}, 29 / 15.0);
  // Each step waits 2000 * 100 / 3 counts, about 6.67 ms, and adds 2/3 to the radius. It takes 300
  // steps to reach 200, hence 2 s.
  report_cycle("sweep", {"gyvolt", "3 1.003 100", "x"}, 2);
  // 76 pi in steps of 0.01 pi makes 7600 segments of 0.1 ms each.
  report_cycle("pass", {"maffrin", "1000", "x"}, 0.76);
  // 28 cells per row give 2 * 28 * 28 - 2 = 1566 steps of 1 ms, within 5 % of 1.6 s. The first x
  // starts the carving, the second ends the program.
  report_cycle("carving", {"morzant", "16 7 10000", "xx"}, 1.6);
  // The period of a mass on a spring, 2 pi sqrt(m / k), with sprunel's mass of 0.2 and the
  // constant 10 typed above: about 0.89 s.
  const double bounce = 2 * std::numbers::pi * std::sqrt(0.2 / 10);
  report_pace("pace, sprunel three bounces", seconds_for_three_bounces(desktop), 3 * bounce, 0.05);
}

}  // namespace

// The handler covers the whole body, Desktop's construction included. Status 1 thus means a missed
// target or a run that broke off.
int main() try {
  Desktop desktop;
  std::printf("%-44s %8s %21s\n", "figure", "measured", "to reach");
  measure_start_up(desktop);
  measure_memory(desktop);
  measure_processor_time(desktop);
  measure_shots(desktop);
  measure_pace(desktop);
  return all_reached ? 0 : 1;
} catch (const std::exception& failure) {
  std::fprintf(stderr, "%s\n", failure.what());
  return 1;
}
