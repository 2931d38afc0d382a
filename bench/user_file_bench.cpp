// Speed of the user record codec and of listing a large user file.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "records/record_file.h"
#include "records/user_record.h"
#include "shell/session.h"
#include "shell/user_store.h"

namespace quorvel {
namespace {

void BM_EncodeDecodeUserRecord(benchmark::State& state) {
  UserRecord user;
  user.firstName.assign("Avg US");
  user.heightIn = 69;
  for (auto _ : state) {
    const UserRecordBytes bytes = encodeUserRecord(user);
    benchmark::DoNotOptimize(decodeUserRecord(bytes));
  }
}
BENCHMARK(BM_EncodeDecodeUserRecord);

// Listing the names of a household file with many users (selection screen).
void BM_ReadUserNames(benchmark::State& state) {
  const auto folder = std::filesystem::temp_directory_path() / "quorvel-bench-users";
  std::filesystem::create_directories(folder);
  std::vector<RecordBytes> records;
  for (int i = 1; i <= state.range(0); ++i) {
    UserRecord user;
    user.slotInUse = i;
    user.firstName.assign("Person");
    user.lastName.assign(std::to_string(i));
    const UserRecordBytes bytes = encodeUserRecord(user);
    records.emplace_back(bytes.begin(), bytes.end());
  }
  Session session;
  session.DataFolder = folder;
  (void)openUserFile(session).rewrite(records);
  std::vector<std::string> names;
  for (auto _ : state) {
    (void)readUserNames(session, names);
    benchmark::DoNotOptimize(names);
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ReadUserNames)->Arg(10)->Arg(1000);

}  // namespace
}  // namespace quorvel
