#include "test_helpers.h"

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>

#include "diet/diet_file.h"
#include "diet/food_library.h"
#include "engine/rate_tables.h"
#include "records/file_names.h"
#include "records/record_file.h"

namespace quorvel::testing {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
  std::random_device random;
  path_ = fs::temp_directory_path() /
          ("quorvel-test-" + std::to_string(::getpid()) + "-" + std::to_string(random()));
  fs::create_directories(path_);
}

TempFolder::~TempFolder() {
  std::error_code ec;
  fs::remove_all(path_, ec);
}

std::vector<std::string> TempFolder::fileNames() const {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(path_)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

UserRecord makeUser(int slot, const std::string& first, const std::string& last) {
  UserRecord user;
  user.slotInUse = slot;
  user.firstName.assign(first);
  user.lastName.assign(last);
  user.sexCode.assign("M");
  user.ageNow = 40;
  return user;
}

UserRecord forecastPerson(const char* sex, int ageNow) {
  UserRecord user;
  user.slotInUse = 1;
  user.sexCode.assign(sex);
  user.ageNow = static_cast<uint8_t>(ageNow);
  user.heightIn = 68;
  user.weightLb = 160;
  return user;
}

ForecastOutcome calclife(Session& session, Engine& engine, const ForecastDiet& diet, ui::Ui& ui) {
  session.DietInUse = diet;
  session.ForecastWithoutDiet = !(diet.DietCalories > 0 || diet.DietTotals.calories > 0);
  const ForecastOutcome outcome = forecastNow(session, engine.Trace);
  for (const std::string& text : outcome.shown()) ui.message(text, kMessageTitle);
  if (outcome.hasResults()) engine = session.Forecast;
  return outcome;
}

void writeUserFile(const fs::path& folder, const std::vector<UserRecord>& users) {
  std::vector<RecordBytes> records;
  for (const UserRecord& user : users) {
    const UserRecordBytes bytes = encodeUserRecord(user);
    records.emplace_back(bytes.begin(), bytes.end());
  }
  const Status status =
      RecordFile(folder / std::string(kLifeUserFile), kUserRecordSize).rewrite(records);
  ASSERT_TRUE(status.ok()) << status.message();
}

void setUpPlainDiet(Session& session, const fs::path& folder, int plain) {
  session.DataFolder = folder;
  session.CurrentUserNumber = 1;
  session.UserFileNumber = 1;
  session.CurrentUser = makeUser(1, "Ann", "Baker");
  session.CurrentUser.weightLb = 150;
  session.BasalCalories = 1830;  // with the man's 170: an average of 2000
  writeUserFile(folder, {session.CurrentUser});

  FoodLibrary& food = session.Food;
  food.FoodCount = kMinimumFoodCount;
  food.FoodTable.assign(kMinimumFoodCount + 1, FoodRecord{});
  FoodRecord& record = food.FoodTable[static_cast<std::size_t>(plain)];
  record.calories = 500;
  record.totalFatG = 20;
  record.vitaminCMg = 50;
  record.sodiumMg = 700;
  session.Diet.DailyDietNumber = 1;
  DietLine line;
  line.lineName.assign("PLAIN FOOD");
  line.foodNumber = static_cast<int16_t>(plain);
  line.portions = 2;
  line.meal = kLunch;
  line.dailyDietNo = 1;
  session.Diet.DietLines = {line};
  session.Diet.LinePortions = {2};
  session.Diet.DietCalories = 1000;
}

std::vector<UserRecord> readUserFile(const fs::path& folder) {
  const RecordFile file(resolveDataFile(folder, kLifeUserFile), kUserRecordSize);
  std::vector<RecordBytes> raw;
  EXPECT_TRUE(file.readAll(file.recordCount(), raw).ok());
  std::vector<UserRecord> users;
  for (const RecordBytes& bytes : raw) {
    UserRecordBytes fixed{};
    std::copy(bytes.begin(), bytes.end(), fixed.begin());
    users.push_back(decodeUserRecord(fixed));
  }
  return users;
}

void writeTextFile(const fs::path& path, const std::string& content) {
  std::ofstream(path, std::ios::binary) << content;
}

std::string readTextFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void installDemoFile(const fs::path& folder) {
  fs::copy_file(fs::path(QUORVEL_TEST_SHARE_DIR) / std::string(kDemoUserFile),
                folder / std::string(kDemoUserFile), fs::copy_options::overwrite_existing);
}

void installDietFiles(const fs::path& folder) {
  for (const char* name : {kDemoDietFile, kFoodLibraryFile}) {
    fs::copy_file(fs::path(QUORVEL_TEST_SHARE_DIR) / std::string(name), folder / std::string(name),
                  fs::copy_options::overwrite_existing);
  }
}

void installRateTables(const fs::path& folder) {
  for (const bool female : {false, true}) {
    for (const std::string& name : {deathRateFileName(female), incidenceFileName(female)}) {
      fs::copy_file(fs::path(QUORVEL_TEST_SHARE_DIR) / name, folder / name,
                    fs::copy_options::overwrite_existing);
    }
  }
}

FileSizeLimit::FileSizeLimit(long bytes) {
  ::signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails with EFBIG
  rlimit limit{};
  ::getrlimit(RLIMIT_FSIZE, &limit);
  oldSoft_ = limit.rlim_cur;
  limit.rlim_cur = static_cast<rlim_t>(bytes);
  ::setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
  rlimit limit{};
  ::getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = oldSoft_;
  ::setrlimit(RLIMIT_FSIZE, &limit);
}

}  // namespace quorvel::testing
