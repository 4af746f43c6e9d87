// The benchmark table's rows, shared by every bench program. Portable: the
// maker's bench runs natively.
#pragma once

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace bench {

inline double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The value below which `share` (0..1) of the values lie.
inline double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto index = static_cast<size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(index, values.size() - 1)];
}

template <typename... Args>
std::string Format(const char *format, Args... args) {
  const int length = std::snprintf(nullptr, 0, format, args...);
  if (length <= 0) return {};
  std::string text(static_cast<size_t>(length) + 1, '\0');
  std::snprintf(text.data(), text.size(), format, args...);
  text.resize(static_cast<size_t>(length));
  return text;
}

// Tab-separated, so that scripts/bench.sh can line every program's rows up
// into one table. A figure outside its goal fails nothing: it is reported.
inline void PrintRow(const std::string &figure, const std::string &measured,
                     const std::string &goal, bool withinGoal) {
  std::printf("%s\t%s\t%s\t%s\n", figure.c_str(), measured.c_str(), goal.c_str(),
              withinGoal ? "yes" : "NO");
  std::fflush(stdout);
}

// A figure shown for reference or to say where time goes, with no goal.
inline void PrintFigure(const std::string &figure, const std::string &measured) {
  std::printf("%s\t%s\t-\t-\n", figure.c_str(), measured.c_str());
  std::fflush(stdout);
}

// A figure that could not be measured says why, in the same table.
inline void PrintMissing(const std::string &figure, const std::string &why,
                         const std::string &goal) {
  std::printf("%s\t(not measured: %s)\t%s\t-\n", figure.c_str(), why.c_str(), goal.c_str());
  std::fflush(stdout);
}

}  // namespace bench
