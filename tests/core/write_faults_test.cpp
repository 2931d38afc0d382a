// Every way a household write can go wrong, at every system call it makes: a
// full disk part-way through a write, a failed flush, a refused rename or
// unlink, and a program stopped there (a power loss, a kill). After each,
// the folder is opened as the program opens it at start, and must read back
// exactly as before the change or exactly as after it, never a mix.
#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>

#include "diet/diet_file.h"
#include "diet/food_library_writes.h"
#include "records/cholesterol_history.h"
#include "records/file_names.h"
#include "records/weight_record.h"
#include "records/write_seam.h"
#include "shell/data_folder.h"
#include "shell/folder_start.h"
#include "shell/user_store.h"
#include "test_helpers.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;
using testing::makeUser;
using testing::TempFolder;

// Thrown by the seam where the program is stopped: nothing after it runs, no
// clean-up either.
struct ProgramStopped {};

enum class Fault { Fail, Stop };

// Counts the write calls; call number `at` (from 1) fails or stops. A failed
// or stopped pwrite first writes half of its bytes, as a disk that fills up.
class FaultSeam : public WriteSeam {
 public:
  FaultSeam(int at, Fault fault) : at_(at), fault_(fault) {}
  int calls() const { return calls_; }
  bool hit() const { return hit_; }

  ssize_t pwrite(int fd, const void* data, std::size_t size, off_t offset) override {
    if (!trigger()) return WriteSeam::pwrite(fd, data, size, offset);
    if (size > 1) WriteSeam::pwrite(fd, data, size / 2, offset);
    return fail(ENOSPC);
  }
  int fsync(int fd) override { return trigger() ? fail(EIO) : WriteSeam::fsync(fd); }
  int rename(const char* from, const char* to) override {
    return trigger() ? fail(EIO) : WriteSeam::rename(from, to);
  }
  int unlink(const char* path) override { return trigger() ? fail(EIO) : WriteSeam::unlink(path); }

 private:
  bool trigger() {
    if (++calls_ != at_) return false;
    hit_ = true;
    return true;
  }
  int fail(int err) {
    if (fault_ == Fault::Stop) throw ProgramStopped{};
    errno = err;
    return -1;
  }

  int at_;
  Fault fault_;
  int calls_ = 0;
  bool hit_ = false;
};

using Snapshot = std::map<std::string, std::string>;

// Every file of the folder with its bytes; the lock file says nothing.
Snapshot snapshot(const fs::path& folder) {
  Snapshot files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name == kFolderLockFile) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    files[name] = std::string(std::istreambuf_iterator<char>(in), {});
  }
  return files;
}

// The files that differ from both expected states, for the failure message.
std::string describe(const Snapshot& got, const Snapshot& oldState, const Snapshot& newState) {
  std::string text = "files matching neither state:";
  for (const auto& [name, bytes] : got) {
    const auto inOld = oldState.find(name);
    const auto inNew = newState.find(name);
    const bool asOld = inOld != oldState.end() && inOld->second == bytes;
    const bool asNew = inNew != newState.end() && inNew->second == bytes;
    if (!asOld && !asNew) text += " " + name;
  }
  for (const Snapshot* state : {&oldState, &newState}) {
    for (const auto& entry : *state) {
      if (!got.contains(entry.first)) text += " (missing " + entry.first + ")";
    }
  }
  return text;
}

// The folder as the program finds it at its next start.
void restart(const fs::path& folder) {
  FolderStart start;
  ASSERT_TRUE(openDataFolder(folder, QUORVEL_TEST_SHARE_DIR, start).ok());
  EXPECT_TRUE(start.warnings.empty()) << start.warnings.front();
}

void copyFolder(const fs::path& from, const fs::path& to) {
  fs::remove_all(to);
  fs::copy(from, to, fs::copy_options::recursive);
}

Session sessionOn(const fs::path& folder, int userCount, int current) {
  Session session;
  session.DataFolder = folder;
  session.ShippedFolder = QUORVEL_TEST_SHARE_DIR;
  session.UserCount = userCount;
  session.CurrentUserNumber = current;
  return session;
}

DietLine dietLine(int16_t food, int16_t meal, int16_t day) {
  DietLine line;
  line.lineName.assign("FOOD " + std::to_string(food));
  line.portions = 1.5F;
  line.foodNumber = food;
  line.meal = meal;
  line.dailyDietNo = day;
  line.entryDate = 45000 + day;
  return line;
}

WeightRecordEntry weightEntry(int16_t weightLb, double date) {
  WeightRecordEntry entry;
  entry.weightLb = weightLb;
  entry.dietCalories = 2010;
  entry.entryDate = date;
  entry.note.assign("Walked daily");
  return entry;
}

// Three users, each with a diet file, a cholesterol history and a weight
// record of its own.
void threeUsers(const fs::path& folder) {
  testing::writeUserFile(
      folder, {makeUser(1, "Ann", "One"), makeUser(2, "Bob", "Two"), makeUser(3, "Cy", "Three")});
  for (int n = 1; n <= 3; ++n) {
    ASSERT_TRUE(appendDietLines(userDietFile(folder, n), {dietLine(static_cast<int16_t>(n), 1, 1),
                                                          dietLine(20, 2, 1), dietLine(30, 3, 1)})
                    .ok());
    ASSERT_TRUE(writeCholesterolHistory(folder, n, {{44000.0 + n, 200, 120, 50, 150}}).ok());
    ASSERT_TRUE(appendWeightEntry(userWeightFile(folder, n),
                                  weightEntry(static_cast<int16_t>(180 + n), 46000))
                    .ok());
  }
}

struct WriteCase {
  const char* name;
  std::function<Status(const fs::path&)> change;
};

const std::vector<WriteCase>& writeCases() {
  static const std::vector<WriteCase> cases = {
      {"new user",
       [](const fs::path& folder) {
         Session session = sessionOn(folder, 3, 0);
         if (Status status = startNewUser(session); !status.ok()) return status;
         session.CurrentUser.firstName.assign("Dee");
         session.CurrentUser.lastName.assign("Four");
         session.CurrentUser.createdDate = 46000.5;  // not the clock: runs must agree
         return saveCurrentUser(session);
       }},
      {"user save",
       [](const fs::path& folder) {
         Session session = sessionOn(folder, 3, 2);
         if (Status status = OpenUser(session); !status.ok()) return status;
         session.CurrentUser.weightLb = 171;
         return saveCurrentUser(session);
       }},
      {"user delete",
       [](const fs::path& folder) {
         Session session = sessionOn(folder, 3, 1);
         return deleteCurrentUser(session);
       }},
      {"cholesterol save",
       [](const fs::path& folder) {
         return writeCholesterolHistory(folder, 2,
                                        {{44002, 200, 120, 50, 150}, {44400, 180, 100, 55, 140}});
       }},
      {"diet save",
       [](const fs::path& folder) {
         return appendDietLines(userDietFile(folder, 3),
                                {dietLine(40, 1, 2), dietLine(41, 2, 2), dietLine(42, 4, 2)});
       }},
      {"weight entry",
       [](const fs::path& folder) {
         return appendWeightEntry(userWeightFile(folder, 2), weightEntry(181, 46014));
       }},
      {"food library copied in",
       [](const fs::path& folder) {
         fs::remove(folder / kFoodLibraryFile);
         return prepareDataFolder(folder, QUORVEL_TEST_SHARE_DIR);
       }},
      {"food added to the library",
       [](const fs::path& folder) {
         FoodLibrary library;
         Status status = loadHouseholdFoodLibrary(folder, QUORVEL_TEST_SHARE_DIR, library);
         FoodRecord soup;
         soup.foodName.assign("MY SOUP");
         soup.portion.assign("1 CUP");
         soup.calories = 120;
         return status.ok() ? addLibraryFood(folder, QUORVEL_TEST_SHARE_DIR, soup, library)
                            : status;
       }},
      {"food of the library changed",
       [](const fs::path& folder) {
         FoodLibrary library;
         Status status = loadHouseholdFoodLibrary(folder, QUORVEL_TEST_SHARE_DIR, library);
         FoodRecord food = library.FoodTable.at(109);
         food.calories = 77;
         return status.ok() ? changeLibraryFood(folder, QUORVEL_TEST_SHARE_DIR, 109, food, library)
                            : status;
       }},
  };
  return cases;
}

TEST(WriteFaults, EveryFaultLeavesTheOldStateOrTheNewNeverAMix) {
  TempFolder work;
  const fs::path before = work / "before";
  const fs::path trial = work / "trial";
  fs::create_directories(before);
  threeUsers(before);
  restart(before);
  const Snapshot oldState = snapshot(before);

  int injected = 0;
  for (const WriteCase& c : writeCases()) {
    SCOPED_TRACE(c.name);
    copyFolder(before, trial);
    if (std::string(c.name) == "food library copied in") fs::remove(trial / kFoodLibraryFile);
    const Snapshot startState = snapshot(trial);
    FaultSeam counter(0, Fault::Fail);
    {
      ScopedWriteSeam seam(counter);
      ASSERT_TRUE(c.change(trial).ok());
    }
    restart(trial);
    const Snapshot newState = snapshot(trial);
    ASSERT_NE(newState, startState);
    ASSERT_GT(counter.calls(), 0);

    for (int at = 1; at <= counter.calls(); ++at) {
      for (const Fault fault : {Fault::Fail, Fault::Stop}) {
        SCOPED_TRACE("call " + std::to_string(at) +
                     (fault == Fault::Fail ? " fails" : " stops the program"));
        copyFolder(before, trial);
        if (std::string(c.name) == "food library copied in") {
          fs::remove(trial / kFoodLibraryFile);
        }
        FaultSeam faults(at, fault);
        Status status;
        try {
          ScopedWriteSeam seam(faults);
          status = c.change(trial);
        } catch (const ProgramStopped&) {
        }
        ASSERT_TRUE(faults.hit());
        ++injected;
        restart(trial);
        const Snapshot after = snapshot(trial);
        // The food library copy counts as new whatever happened: the next
        // start copies it in again.
        const bool oldOrNew = after == startState || after == newState || after == oldState;
        EXPECT_TRUE(oldOrNew) << describe(after, startState, newState);
        // A write that failed and changed nothing says so.
        if (fault == Fault::Fail && after == startState) {
          EXPECT_FALSE(status.ok());
        }
      }
    }
  }
  std::cout << "[ faults   ] " << injected << " write faults injected\n";
}

}  // namespace
}  // namespace quorvel
