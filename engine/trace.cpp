#include "engine/trace.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <ostream>
#include <sstream>

#include "records/record_file.h"

namespace quorvel {

namespace {

// Every member of Multipliers: adding a multiplier there is one line here.
constexpr std::array kMultiplierColumns{
    MultiplierColumn{"BpMult", &Multipliers::BpMult},
    MultiplierColumn{"BpHeartMult", &Multipliers::BpHeartMult},
    MultiplierColumn{"SodiumHeartMult", &Multipliers::SodiumHeartMult},
    MultiplierColumn{"SodiumStrokeMult", &Multipliers::SodiumStrokeMult},
    MultiplierColumn{"PotassiumStrokeMult", &Multipliers::PotassiumStrokeMult},
    MultiplierColumn{"BpKidneyMult", &Multipliers::BpKidneyMult},
    MultiplierColumn{"BmiKidneyMult", &Multipliers::BmiKidneyMult},
    MultiplierColumn{"DietCholMult", &Multipliers::DietCholMult},
    MultiplierColumn{"TransFatMult", &Multipliers::TransFatMult},
    MultiplierColumn{"HdlMult", &Multipliers::HdlMult},
    MultiplierColumn{"TriglycerideMult", &Multipliers::TriglycerideMult},
    MultiplierColumn{"CholGeneticMult", &Multipliers::CholGeneticMult},
    MultiplierColumn{"CholRiskRatio", &Multipliers::CholRiskRatio},
    MultiplierColumn{"FitnessHeartMult", &Multipliers::FitnessHeartMult},
    MultiplierColumn{"FitnessCancerMult", &Multipliers::FitnessCancerMult},
    MultiplierColumn{"BmiHeartMult", &Multipliers::BmiHeartMult},
    MultiplierColumn{"BmiOtherMult", &Multipliers::BmiOtherMult},
    MultiplierColumn{"BmiOtherCancerMult", &Multipliers::BmiOtherCancerMult},
    MultiplierColumn{"BmiColonMult", &Multipliers::BmiColonMult},
    MultiplierColumn{"BmiProstateMult", &Multipliers::BmiProstateMult},
    MultiplierColumn{"BmiBreastMult", &Multipliers::BmiBreastMult},
    MultiplierColumn{"HeightHeartMult", &Multipliers::HeightHeartMult},
    MultiplierColumn{"HeightCancerMult", &Multipliers::HeightCancerMult},
    MultiplierColumn{"BmiArthritisMult", &Multipliers::BmiArthritisMult},
    MultiplierColumn{"FitnessArthritisMult", &Multipliers::FitnessArthritisMult},
    MultiplierColumn{"BmiBoneMult", &Multipliers::BmiBoneMult},
    MultiplierColumn{"FitnessBoneMult", &Multipliers::FitnessBoneMult},
    MultiplierColumn{"HormoneBoneMult", &Multipliers::HormoneBoneMult},
    MultiplierColumn{"CalciumBoneMult", &Multipliers::CalciumBoneMult},
    MultiplierColumn{"BodySizeBoneMult", &Multipliers::BodySizeBoneMult},
    MultiplierColumn{"Omega3HeartMult", &Multipliers::Omega3HeartMult},
    MultiplierColumn{"MagnesiumHeartMult", &Multipliers::MagnesiumHeartMult},
    MultiplierColumn{"GlycemicHeartMult", &Multipliers::GlycemicHeartMult},
    MultiplierColumn{"GlycemicGenitalMult", &Multipliers::GlycemicGenitalMult},
    MultiplierColumn{"CalciumStrokeMult", &Multipliers::CalciumStrokeMult},
    MultiplierColumn{"CalciumColonMult", &Multipliers::CalciumColonMult},
    MultiplierColumn{"CalciumProstateMult", &Multipliers::CalciumProstateMult},
    MultiplierColumn{"B6FolateMult", &Multipliers::B6FolateMult},
    MultiplierColumn{"FolateColonMult", &Multipliers::FolateColonMult},
    MultiplierColumn{"LycopeneMult", &Multipliers::LycopeneMult},
    MultiplierColumn{"FiberCancerMult", &Multipliers::FiberCancerMult},
    MultiplierColumn{"SatFatColonMult", &Multipliers::SatFatColonMult},
    MultiplierColumn{"SatFatProstateMult", &Multipliers::SatFatProstateMult},
    MultiplierColumn{"SatFatBreastMult", &Multipliers::SatFatBreastMult},
    MultiplierColumn{"SatFatCancerMult", &Multipliers::SatFatCancerMult},
    MultiplierColumn{"AntioxHeartMult", &Multipliers::AntioxHeartMult},
    MultiplierColumn{"AntioxCancerMult", &Multipliers::AntioxCancerMult},
    MultiplierColumn{"ZincProstateMult", &Multipliers::ZincProstateMult},
    MultiplierColumn{"FitnessRespMult", &Multipliers::FitnessRespMult},
    MultiplierColumn{"Omega3RespMult", &Multipliers::Omega3RespMult},
    MultiplierColumn{"AntioxRespMult", &Multipliers::AntioxRespMult},
    MultiplierColumn{"FamilyCardioMult", &Multipliers::FamilyCardioMult},
    MultiplierColumn{"FamilyDiabetesMult", &Multipliers::FamilyDiabetesMult},
    MultiplierColumn{"FamilyCancerMult", &Multipliers::FamilyCancerMult},
    MultiplierColumn{"BmiDiabetesMult", &Multipliers::BmiDiabetesMult},
    MultiplierColumn{"FitnessDiabetesMult", &Multipliers::FitnessDiabetesMult},
    MultiplierColumn{"GlycemicDiabetesMult", &Multipliers::GlycemicDiabetesMult},
    MultiplierColumn{"FiberDiabetesMult", &Multipliers::FiberDiabetesMult},
    MultiplierColumn{"MagnesiumDiabetesMult", &Multipliers::MagnesiumDiabetesMult},
    MultiplierColumn{"SugarMult", &Multipliers::SugarMult},
    MultiplierColumn{"DiabetesHeartMult", &Multipliers::DiabetesHeartMult},
    MultiplierColumn{"DiabetesColonMult", &Multipliers::DiabetesColonMult},
    MultiplierColumn{"DiabetesProstateMult", &Multipliers::DiabetesProstateMult},
    MultiplierColumn{"DiabetesGenitalMult", &Multipliers::DiabetesGenitalMult},
    MultiplierColumn{"BmiDementiaMult", &Multipliers::BmiDementiaMult},
    MultiplierColumn{"FitnessDementiaMult", &Multipliers::FitnessDementiaMult},
    MultiplierColumn{"FamilyDementiaMult", &Multipliers::FamilyDementiaMult},
    MultiplierColumn{"DiabetesDementiaMult", &Multipliers::DiabetesDementiaMult},
    MultiplierColumn{"Omega3DementiaMult", &Multipliers::Omega3DementiaMult},
    MultiplierColumn{"FolateDementiaMult", &Multipliers::FolateDementiaMult},
    MultiplierColumn{"AspirinDementiaMult", &Multipliers::AspirinDementiaMult},
    MultiplierColumn{"BmiMacularMult", &Multipliers::BmiMacularMult},
    MultiplierColumn{"FitnessMacularMult", &Multipliers::FitnessMacularMult},
    MultiplierColumn{"BpMacularMult", &Multipliers::BpMacularMult},
    MultiplierColumn{"DiabetesMacularMult", &Multipliers::DiabetesMacularMult},
    MultiplierColumn{"CataractMult", &Multipliers::CataractMult},
    MultiplierColumn{"EyeColorMult", &Multipliers::EyeColorMult},
    MultiplierColumn{"FamilyMacularMult", &Multipliers::FamilyMacularMult},
    MultiplierColumn{"LuteinMult", &Multipliers::LuteinMult},
    MultiplierColumn{"AntioxMacularMult", &Multipliers::AntioxMacularMult},
    MultiplierColumn{"FatMacularMult", &Multipliers::FatMacularMult},
    MultiplierColumn{"Omega3MacularMult", &Multipliers::Omega3MacularMult},
    MultiplierColumn{"MacularHealth", &Multipliers::MacularHealth},
    MultiplierColumn{"MacularDiet", &Multipliers::MacularDiet},
    MultiplierColumn{"MacularCholMult", &Multipliers::MacularCholMult},
    MultiplierColumn{"ReproductiveMult", &Multipliers::ReproductiveMult},
    MultiplierColumn{"MenopauseMult", &Multipliers::MenopauseMult},
    MultiplierColumn{"MammogramMult", &Multipliers::MammogramMult},
    MultiplierColumn{"PillBreastMult", &Multipliers::PillBreastMult},
    MultiplierColumn{"PillColonMult", &Multipliers::PillColonMult},
    MultiplierColumn{"PillGenitalMult", &Multipliers::PillGenitalMult},
    MultiplierColumn{"HormoneHeartMult", &Multipliers::HormoneHeartMult},
    MultiplierColumn{"HormoneStrokeMult", &Multipliers::HormoneStrokeMult},
    MultiplierColumn{"HormoneBreastMult", &Multipliers::HormoneBreastMult},
    MultiplierColumn{"HormoneGenitalMult", &Multipliers::HormoneGenitalMult},
    MultiplierColumn{"HormoneColonMult", &Multipliers::HormoneColonMult},
    MultiplierColumn{"InternalExamMult", &Multipliers::InternalExamMult},
    MultiplierColumn{"AlcoholHeartMult", &Multipliers::AlcoholHeartMult},
    MultiplierColumn{"AlcoholCancerMultA", &Multipliers::AlcoholCancerMultA},
    MultiplierColumn{"AlcoholCancerMultE", &Multipliers::AlcoholCancerMultE},
    MultiplierColumn{"AlcoholOtherMult", &Multipliers::AlcoholOtherMult},
    MultiplierColumn{"AlcoholAccidentMult", &Multipliers::AlcoholAccidentMult},
    MultiplierColumn{"AspirinCancerMult", &Multipliers::AspirinCancerMult},
    MultiplierColumn{"AspirinHeartMult", &Multipliers::AspirinHeartMult},
    MultiplierColumn{"FluMult", &Multipliers::FluMult},
    MultiplierColumn{"CrpMult", &Multipliers::CrpMult},
    MultiplierColumn{"DrivingMult", &Multipliers::DrivingMult},
    MultiplierColumn{"SleepHeartMult", &Multipliers::SleepHeartMult},
    MultiplierColumn{"SleepStrokeMult", &Multipliers::SleepStrokeMult},
    MultiplierColumn{"StressMult", &Multipliers::StressMult},
    MultiplierColumn{"PeriodontalMult", &Multipliers::PeriodontalMult},
    MultiplierColumn{"BaldnessMult", &Multipliers::BaldnessMult},
    MultiplierColumn{"ExamMult", &Multipliers::ExamMult},
    MultiplierColumn{"SmokingAccidentMult", &Multipliers::SmokingAccidentMult},
    MultiplierColumn{"GoodAccidentMult", &Multipliers::GoodAccidentMult},
};

// The named multipliers the risk-factor modules keep in their own state
// (engine/*_state.h), and the other values a reader of the trace needs.
struct StateColumn {
  const char* name;
  double (*value)(const Engine&);
};

constexpr std::array kStateColumns{
    StateColumn{"SatFatRiskRatio",
                [](const Engine& e) -> double { return e.Cholesterol.SatFatRiskRatio; }},
    StateColumn{"FiberRiskRatio",
                [](const Engine& e) -> double { return e.Cholesterol.FiberRiskRatio; }},
    StateColumn{"LycopeneFirst",
                [](const Engine& e) -> double { return e.DietNutrients.LycopeneFirst; }},
    StateColumn{"LycopeneStep",
                [](const Engine& e) -> double { return e.DietNutrients.LycopeneStep; }},
    StateColumn{"HeartAntioxDiet",
                [](const Engine& e) -> double { return e.DietNutrients.HeartAntioxDiet; }},
    StateColumn{"CancerAntioxDiet",
                [](const Engine& e) -> double { return e.DietNutrients.CancerAntioxDiet; }},
    StateColumn{"HeartAntioxSupp",
                [](const Engine& e) -> double { return e.DietNutrients.HeartAntioxSupp; }},
    StateColumn{"CancerAntioxSupp",
                [](const Engine& e) -> double { return e.DietNutrients.CancerAntioxSupp; }},
    StateColumn{"BmiDiabetesBase",
                [](const Engine& e) -> double { return e.FamilyHistory.BmiDiabetesBase; }},
    StateColumn{"MenopauseBase",
                [](const Engine& e) -> double { return e.WomensFactors.MenopauseBase; }},
    StateColumn{"PillGenitalUnfaded",
                [](const Engine& e) -> double { return e.WomensFactors.PillGenitalUnfaded; }},
    StateColumn{"PillColonUnfaded",
                [](const Engine& e) -> double { return e.WomensFactors.PillColonUnfaded; }},
    StateColumn{"PillBreastUnfaded",
                [](const Engine& e) -> double { return e.WomensFactors.PillBreastUnfaded; }},
    StateColumn{"FitnessSurplus", [](const Engine& e) -> double { return e.FitnessSurplus; }},
    StateColumn{"BodyMassIndex", [](const Engine& e) -> double { return e.BodyMassIndex; }},
    StateColumn{"NarrowingPct",
                [](const Engine& e) -> double { return e.Cholesterol.NarrowingPct; }},
};

// The number as its shortest text reads back: as a Single when it is one.
void writeNumber(std::ostream& out, double value) {
  std::array<char, 40> text{};
  const auto single = static_cast<float>(value);
  const auto written = static_cast<double>(single) == value
                           ? std::to_chars(text.begin(), text.end(), single)
                           : std::to_chars(text.begin(), text.end(), value);
  out.write(text.data(), written.ptr - text.data());
}

}  // namespace

std::span<const MultiplierColumn> multiplierColumns() {
  return kMultiplierColumns;
}

ForecastTrace::ForecastTrace() {
  const auto add = [this](std::string name, std::function<double(const Engine&)> value) {
    engineColumns_.push_back({std::move(name), std::move(value)});
  };
  add("survival", [](const Engine& e) { return e.Survival; });
  for (int c = 1; c <= kLastDeathCause; ++c) {
    add("death" + std::to_string(c), [c](const Engine& e) { return e.YearDeathRate[c]; });
  }
  for (int c = 1; c <= kLastCause; ++c) {
    add("inc" + std::to_string(c), [c](const Engine& e) { return e.YearIncidence[c]; });
  }
  for (const MultiplierColumn& m : kMultiplierColumns) {
    add(m.name, [member = m.member](const Engine& e) { return e.Mult.*member; });
  }
  for (int c = 1; c <= kLastCause; ++c) {
    add("SmokingMult" + std::to_string(c), [c](const Engine& e) { return e.SmokingMult[c]; });
  }
  for (const StateColumn& s : kStateColumns) add(s.name, s.value);
  columns_ = {"pass", "age"};
  for (const EngineColumn& column : engineColumns_) columns_.push_back(column.name);
}

ForecastTrace::ForecastTrace(std::string personColumn) : ForecastTrace() {
  columns_.insert(columns_.begin(), std::move(personColumn));
}

void ForecastTrace::keepYearsAhead(int ageNow, int years) {
  std::erase_if(rows_, [&](const std::vector<double>& row) {
    const double age = row[1];
    return age <= ageNow || age > ageNow + years;
  });
}

void ForecastTrace::record(const Engine& engine, int pass, int age) {
  std::vector<double> row;
  row.reserve(columns_.size());
  row.push_back(pass);
  row.push_back(age);
  for (const EngineColumn& column : engineColumns_) row.push_back(column.value(engine));
  rows_.push_back(std::move(row));
}

void ForecastTrace::writeCsv(std::ostream& out) const {
  writeCsvHeader(out);
  writeCsvRows(out);
}

void ForecastTrace::writeCsvHeader(std::ostream& out) const {
  for (std::size_t i = 0; i < columns_.size(); ++i) out << (i == 0 ? "" : ",") << columns_[i];
  out << '\n';
}

void ForecastTrace::writeCsvRows(std::ostream& out, std::optional<int> number) const {
  for (const std::vector<double>& row : rows_) {
    if (number) {
      writeNumber(out, *number);
      out << ',';
    }
    for (std::size_t i = 0; i < row.size(); ++i) {
      if (i > 0) out << ',';
      writeNumber(out, row[i]);
    }
    out << '\n';
  }
}

namespace {

Status traceFileError(const std::filesystem::path& path, const Status& written) {
  return Status::Error("cannot write the trace file " + path.string() + ": " + written.message());
}

std::span<const uint8_t> bytesOf(const std::string& text) {
  return std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

}  // namespace

Status writeTraceFile(const ForecastTrace& trace, const std::filesystem::path& path) {
  std::ostringstream csv;
  trace.writeCsv(csv);
  const Status written = replaceFileContents(path, bytesOf(std::move(csv).str()));
  return written.ok() ? written : traceFileError(path, written);
}

TraceFileOfSeveral::TraceFileOfSeveral(const std::filesystem::path& path, std::string personColumn)
    : path_(path), file_(path) {
  status_ = file_.open();
  std::ostringstream header;
  ForecastTrace(std::move(personColumn)).writeCsvHeader(header);
  write(std::move(header).str());
}

void TraceFileOfSeveral::add(const ForecastTrace& person, int number) {
  std::ostringstream rows;
  person.writeCsvRows(rows, number);
  write(std::move(rows).str());
}

void TraceFileOfSeveral::write(const std::string& text) {
  if (status_.ok()) status_ = file_.append(bytesOf(text));
}

Status TraceFileOfSeveral::finish() {
  if (status_.ok()) status_ = file_.commit();
  return status_.ok() ? status_ : traceFileError(path_, status_);
}

}  // namespace quorvel
