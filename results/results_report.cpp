#include "results/results_report.h"

#include <cctype>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "analysis/text_columns.h"
#include "records/cp1252.h"
#include "records/fixed_text.h"
#include "records/number_picture.h"
#include "results/benefit_views.h"
#include "results/results_text.h"
#include "shell/session.h"

namespace quorvel {

namespace {

using Block = ui::ReportBlock;

Block heading(std::string text) {
  return Block{Block::Kind::Heading, std::move(text), {}, {}};
}
Block paragraph(std::string text) {
  return Block{Block::Kind::Paragraph, std::move(text), {}, {}};
}
Block fixedLines(std::vector<std::string> lines) {
  return Block{Block::Kind::FixedLines, {}, std::move(lines), {}};
}
Block picture(ui::Chart chart) {
  return Block{Block::Kind::Picture, {}, {}, std::move(chart)};
}

std::string age(float years) {
  return formatPicture(years, "##0.0");
}

// The medians in words: where the survival curves cross one half.
std::string medianSentence(const Engine& e) {
  return "Half of a group of people like you would still be alive at age " + age(e.MedianDeathAge) +
         (e.MedianAt110Now ? " or later" : "") + " with your habits as entered, and at age " +
         age(e.MedianDeathAgeGood) + (e.MedianAt110Good ? " or later" : "") +
         " with good habits (the median age at death).";
}

// The top changes as lines: Well-Days, then the change, largest first.
std::vector<std::string> changeLines(const ui::Chart& changes) {
  std::vector<std::string> lines;
  if (changes.series.empty()) {
    lines.push_back(changes.note);
    return lines;
  }
  const std::vector<ui::ChartPoint>& values = changes.series.front().points;
  for (std::size_t i = 0; i < changes.categories.size() && i < values.size(); ++i) {
    lines.push_back(rightAligned(formatPicture(values[i].y, "#"), 6) + " Well-Days   " +
                    changes.categories[i]);
  }
  return lines;
}

constexpr const char* kMeaning =
    "Well-Days are the healthy days ahead: the days from now to the median age at death, less "
    "the days that illness would take, each disease weighted by how much of a day it costs. "
    "The risks are the chances, in percent, of getting (Disease) or dying of (Death) a cause "
    "between the present age and the age ahead, for a large group of people with your "
    "figures; they are not a diagnosis. Good habits are the forecast run again with the "
    "habits that lower each risk the most. The figures are rough estimates: they are as good "
    "as the figures entered and the studies behind each risk factor.";

constexpr const char* kSources =
    "Sources: the average yearly death and incidence rates by age and sex come from the NCHS "
    "United States Life Tables 2017, CDC WONDER deaths (National Vital Statistics System), "
    "the CDC/NIOSH Life Table Analysis System and SEER cancer incidence 2018, adjusted to the "
    "average person of the U.S. population; food values come from the USDA National Nutrient "
    "Database (SR28). Each risk factor's multipliers cite their studies in the program's help "
    "texts.";

}  // namespace

std::string reportPersonName(const Session& s) {
  if (s.DemoMode != 0) {
    return std::string("Average US ") + (s.IsFemale != 0 ? "woman" : "man") + " of " +
           std::to_string(s.CurrentUser.ageNow);
  }
  const std::string name = trimBlanks(trimBlanks(s.CurrentUser.firstName.raw()) + " " +
                                      trimBlanks(s.CurrentUser.lastName.raw()));
  return name.empty() ? "User " + std::to_string(s.CurrentUserNumber) : cp1252ToUtf8(name);
}

std::string reportFileName(const Session& s, std::string_view date) {
  std::string name;
  for (const char c : reportPersonName(s)) {
    const auto u = static_cast<unsigned char>(c);
    if (std::isalnum(u) != 0 || c == ' ' || c == '-') name.push_back(c);
  }
  return "Quorvel report " + trimBlanks(name) + " " + std::string(date) + ".pdf";
}

ui::Report resultsReport(const Session& s, const Engine& e, bool complete,
                         const std::optional<AverageSurvival>& average, std::string_view date) {
  ui::Report report;
  report.title = "Quorvel health forecast for " + reportPersonName(s);
  std::vector<Block>& b = report.blocks;
  const int ageNow = s.CurrentUser.ageNow;
  b.push_back(paragraph("Made on " + std::string(date) + " for " + reportPersonName(s) + ", " +
                        (s.IsFemale != 0 ? "a woman" : "a man") + " of " + std::to_string(ageNow) +
                        "."));
  b.push_back(heading("Main results"));
  std::vector<std::string> lines;
  for (const std::string& line : mainResultsText(s, e, dietHeading(s))) {
    lines.push_back(cp1252ToUtf8(line));
  }
  b.push_back(fixedLines(std::move(lines)));
  b.push_back(heading("Survival"));
  if (complete) b.push_back(paragraph(medianSentence(e)));
  b.push_back(picture(survivalChart(e, ageNow, complete, average)));
  b.push_back(heading("Disease risks"));
  b.push_back(picture(diseaseRiskChart(s, e, complete)));
  const ui::Chart changes = habitChangeChart(e, view_kind::kAllDiseases, s.IsFemale != 0, complete);
  b.push_back(heading("The changes that would add the most Well-Days"));
  b.push_back(fixedLines(changeLines(changes)));
  if (!changes.series.empty()) b.push_back(picture(changes));
  b.push_back(heading("What the figures mean"));
  b.push_back(paragraph(kMeaning));
  b.push_back(paragraph(kSources));
  return report;
}

std::string todayIsoDate() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  char text[48];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1,
                local.tm_mday);
  return text;
}

}  // namespace quorvel
