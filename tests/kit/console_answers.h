#pragma once
// Runs lines through a headless console and gives back its answers, one JSON
// value a line.

#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

namespace kit {

template <typename Console>
std::vector<nlohmann::json> ConsoleAnswers(Console& console, std::ostringstream& out,
                                           const std::string& lines) {
  std::istringstream in(lines);
  out.str("");
  console.Run(in);
  std::vector<nlohmann::json> answers;
  std::istringstream written(out.str());
  for (std::string line; std::getline(written, line);) answers.push_back(nlohmann::json::parse(line));
  return answers;
}

}  // namespace kit
