// quorvel-cli's batch file: the input is the CSV file of
//   quorvel-cli forecast --batch people.csv --format jsonl
// run against the shipped data of the build. Whatever the file holds, the
// run ends with code 0 or 1, and each line printed is a JSON object whose
// numbers are finite and whose nulls stand only where a figure is not known:
// the risks to the age ahead of a pass that died before it, the death risks
// of the causes that are never a cause of death, and what a forecast that
// overflowed never reached. (JSON has no NaN; a NaN would be written as null,
// so a null anywhere else is one.)
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/cli.h"
#include "engine/cause_arrays.h"
#include "fuzz/fuzz_support.h"

namespace quorvel::fuzz {
namespace {

using Json = nlohmann::json;

// Rows are forecast one after another; a few of them are enough to try what
// one row does to the next.
constexpr std::size_t kMaxBatchBytes = 64 * 1024;
constexpr std::size_t kMaxLineEnds = 16;

// A text that spells a number that is not finite.
bool spellsNonFinite(const std::string& text) {
  static const std::set<std::string> spellings = {"nan",  "-nan",     "NaN",      "inf",
                                                  "-inf", "Infinity", "-Infinity"};
  return spellings.count(text) != 0;
}

// Numbers finite (and not written as text) and no null at all, below `value`.
void checkNoNullNoNaN(const Json& value, std::string_view where) {
  if (value.is_null()) broken(std::string("no null but for unknown risks: ") + std::string(where));
  if (value.is_number_float()) check(std::isfinite(value.get<double>()), "numbers are finite");
  if (value.is_string()) {
    check(!spellsNonFinite(value.get<std::string>()), "no number is written as nan or inf");
  }
  if (value.is_object()) {
    for (const auto& [key, member] : value.items()) checkNoNullNoNaN(member, key);
  }
  if (value.is_array()) {
    for (const Json& member : value) checkNoNullNoNaN(member, where);
  }
}

// Whether a risk is known: a number, null, or (after an overflow, whose
// medians are not printed) either.
enum class Known { Yes, No, Either };

Known knownIf(bool known) {
  return known ? Known::Yes : Known::No;
}

Known knownAnd(Known a, bool b) {
  return b ? a : Known::No;
}

void checkRisk(const Json& value, Known known, std::string_view what) {
  if (value.is_null()) {
    check(known != Known::Yes, what);
    return;
  }
  check(known != Known::No && value.is_number(), what);
  check(!value.is_number_float() || std::isfinite(value.get<double>()), "numbers are finite");
}

const std::set<std::string>& riskKeys() {
  static const std::set<std::string> keys = {
      "incidenceRiskToAhead", "deathRiskToAhead", "incidenceRiskGood", "deathRiskGood",
      "lifetimeDeathRisk",    "riskTo110",        "riskTo110Good"};
  return keys;
}

// Everything of `object` but the risk members is checked for nulls and NaN.
void checkOtherMembers(const Json& object) {
  for (const auto& [key, member] : object.items()) {
    if (riskKeys().count(key) == 0) checkNoNullNoNaN(member, key);
  }
}

// The members a forecast that overflowed prints as null: it never reached them.
const std::set<std::string>& unreachedAtOverflow() {
  static const std::set<std::string> keys = {"medianDeathAge", "medianDeathAgeGood", "wellDaysNow",
                                             "wellDaysGood"};
  return keys;
}

void checkPerson(const Json& person) {
  check(person.is_object(), "each line is a JSON object");
  check(person.contains("end") && (person["end"] == "complete" || person["end"] == "overflow"),
        "each forecast says how it ended");
  const bool overflow = person["end"] == "overflow";
  check(person.contains("ageAhead") && person["ageAhead"].is_number(), "the age ahead is there");
  Known now = Known::Either;
  Known good = Known::Either;
  if (!overflow) {
    for (const char* member : {"medianDeathAge", "medianDeathAgeGood"}) {
      check(person.contains(member) && person[member].is_number(), "the median ages are numbers");
    }
    // A pass records the risks to the age ahead only when it lives to that year.
    const double ageAhead = person["ageAhead"].get<double>();
    now = knownIf(person["medianDeathAge"].get<double>() > ageAhead - 1);
    good = knownIf(person["medianDeathAgeGood"].get<double>() > ageAhead - 1);
  }
  for (const auto& [key, member] : person.items()) {
    if (key == "causes" || key == "groups") continue;
    if (overflow && unreachedAtOverflow().count(key) != 0) {
      check(member.is_null(), "what an overflow never reached is null");
      continue;
    }
    checkNoNullNoNaN(member, key);
  }
  check(person.contains("causes") && person["causes"].size() == kLastCause, "19 causes");
  for (const Json& cause : person["causes"]) {
    checkOtherMembers(cause);
    const bool deaths = cause.at("cause").get<int>() <= kLastDeathCause;
    checkRisk(cause.at("incidenceRiskToAhead"), now, "incidence to the age ahead");
    checkRisk(cause.at("deathRiskToAhead"), knownAnd(now, deaths), "deaths to the age ahead");
    checkRisk(cause.at("incidenceRiskGood"), good, "incidence with good habits");
    checkRisk(cause.at("deathRiskGood"), knownAnd(good, deaths), "deaths with good habits");
    checkRisk(cause.at("lifetimeDeathRisk"), knownIf(deaths), "lifetime deaths");
    for (const char* to110 : {"riskTo110", "riskTo110Good"}) {
      checkRisk(cause.at(to110).at("incidence"), Known::Yes, "incidence to 110");
      checkRisk(cause.at(to110).at("death"), knownIf(deaths), "deaths to 110");
    }
  }
  check(person.contains("groups"), "the groups are there");
  for (const Json& group : person["groups"]) {
    checkOtherMembers(group);
    checkRisk(group.at("incidenceRiskToAhead"), now, "group incidence to the age ahead");
    checkRisk(group.at("deathRiskToAhead"), now, "group deaths to the age ahead");
    checkRisk(group.at("incidenceRiskGood"), good, "group incidence with good habits");
    checkRisk(group.at("deathRiskGood"), good, "group deaths with good habits");
    checkNoNullNoNaN(group.at("riskTo110"), "riskTo110");
    checkNoNullNoNaN(group.at("riskTo110Good"), "riskTo110Good");
    checkNoNullNoNaN(group.at("lifetimeDeathRisk"), "lifetimeDeathRisk");
  }
}

void checkOutput(const std::string& out) {
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    const Json person = Json::parse(line, nullptr, false);
    check(!person.is_discarded(), "each line printed is JSON");
    checkPerson(person);
  }
}

}  // namespace
}  // namespace quorvel::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace quorvel;
  if (size > fuzz::kMaxBatchBytes) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::size_t lineEnds = 0;
  for (const char c : text) lineEnds += c == '\n' || c == '\r';
  if (lineEnds > fuzz::kMaxLineEnds) return 0;

  static const std::filesystem::path dataFolder = fuzz::scratchSubfolder("data");
  static const std::filesystem::path batch = fuzz::scratchFolder() / "people.csv";
  fuzz::writeFile(batch, text);
  std::ostringstream out;
  std::ostringstream err;
  const int code = cli::runCli({"forecast", "--batch", batch.string(), "--format", "jsonl",
                                "--data-dir", dataFolder.string()},
                               QUORVEL_FUZZ_PROGRAM_PATH, out, err);
  fuzz::check(code == 0 || code == 1, "a batch run ends with code 0 or 1");
  fuzz::checkOutput(out.str());
  return 0;
}
