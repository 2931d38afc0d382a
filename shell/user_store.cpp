#include "shell/user_store.h"

#include <algorithm>
#include <fstream>
#include <span>
#include <system_error>

#include "engine/demo_person.h"
#include "records/cp1252.h"
#include "records/date_serial.h"
#include "records/file_names.h"
#include "records/vb_number.h"

namespace quorvel {

namespace fs = std::filesystem;

namespace {

constexpr std::uintmax_t kEmptyUserFileBytes = 10;
constexpr std::size_t kShortestListedName = 3;  // names of 2 characters or fewer are not listed

UserRecordBytes toUserBytes(const RecordBytes& bytes) {
  UserRecordBytes out{};
  std::copy_n(bytes.begin(), std::min(bytes.size(), out.size()), out.begin());
  return out;
}

RecordBytes toRecordBytes(const UserRecord& user) {
  const UserRecordBytes bytes = encodeUserRecord(user);
  return RecordBytes(bytes.begin(), bytes.end());
}

Status readAllUsers(const RecordFile& file, std::vector<UserRecord>& users) {
  std::vector<RecordBytes> raw;
  Status status = file.readAll(userRecordCount(file.length()), raw);
  users.clear();
  for (const RecordBytes& bytes : raw) users.push_back(decodeUserRecord(toUserBytes(bytes)));
  return status;
}

// Renames folder/from (any letter case) to folder/to; a missing file is fine.
Status renameSideFile(const fs::path& folder, const std::string& from, const std::string& to) {
  const fs::path source = resolveDataFile(folder, from);
  std::error_code ec;
  if (!fs::exists(source, ec)) return Status::Ok();
  return renameFile(source, folder / to);
}

Status moveAside(const fs::path& file) {
  std::error_code ec;
  for (int k = 1;; ++k) {
    fs::path aside = file;
    aside += ".orphaned-" + std::to_string(k);
    if (fs::exists(aside, ec)) continue;
    return renameFile(file, aside);
  }
}

Status deleteSideFiles(const fs::path& folder, int userNumber) {
  for (std::string_view word : kSideFileWords) {
    const RecordFile file(resolveDataFile(folder, sideFileName(word, userNumber)), 1);
    Status status = file.remove();
    if (!status.ok()) return status;
  }
  return Status::Ok();
}

}  // namespace

RecordFile openUserFile(const Session& session) {
  if (session.DemoMode) {
    return RecordFile(resolveDataFile(session.ShippedFolder, kDemoUserFile), kUserRecordSize,
                      kMaxUserRecords);
  }
  return RecordFile(resolveDataFile(session.DataFolder, kLifeUserFile), kUserRecordSize,
                    kMaxUserRecords);
}

long userRecordCount(std::uintmax_t lengthBytes) {
  if (lengthBytes <= kEmptyUserFileBytes) return 0;
  return recordCountForLength(lengthBytes, kUserRecordSize);
}

Status readUserNames(const Session& session, std::vector<std::string>& names) {
  std::vector<UserRecord> users;
  Status status = readAllUsers(openUserFile(session), users);
  names.clear();
  for (const UserRecord& user : users) {
    names.push_back(user.slotInUse > 0 ? userListName(user) : std::string());
  }
  return status;
}

std::vector<UserListEntry> userListEntries(const Session& session,
                                           const std::vector<std::string>& names) {
  if (session.DemoMode) {
    const int age = session.effectiveDemoAge();
    return {{1, "Avg US Man Age " + Str(age)}, {2, "Avg US Woman Age " + Str(age)}};
  }
  std::vector<UserListEntry> entries;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (trimBlanks(names[i]).size() < kShortestListedName) continue;
    entries.push_back({static_cast<int>(i + 1), cp1252ToUtf8(names[i])});
  }
  return entries;
}

std::string slotDamageMessage(int record, int stored) {
  return "The record of user " + std::to_string(record) + " names the files of user " +
         std::to_string(stored) + "; it is taken as damaged, and user " + std::to_string(record) +
         "'s own diets and cholesterol tests are used.";
}

Status OpenUser(Session& session, std::string* damage) {
  const RecordFile file = openUserFile(session);
  const long count = userRecordCount(file.length());
  if (session.CurrentUserNumber < 1 || session.CurrentUserNumber > count) return Status::Ok();
  UserRecordBytes bytes{};
  Status status = file.read(session.CurrentUserNumber, bytes);
  if (!status.ok()) return status;
  UserRecord user = decodeUserRecord(bytes);
  user.firstName.assign(trimBlanks(user.firstName.raw()));
  user.lastName.assign(trimBlanks(user.lastName.raw()));
  const int record = session.CurrentUserNumber;
  if (user.slotInUse > 0 && user.slotInUse != record) {
    if (damage != nullptr) *damage = slotDamageMessage(record, user.slotInUse);
    user.slotInUse = record;
  }
  if (user.slotInUse > 0) session.UserFileNumber = record;
  if (session.DemoMode) applyDemoAge(user, session.effectiveDemoAge());
  session.CurrentUser = user;
  return Status::Ok();
}

Status startNewUser(Session& session) {
  // A user file that cannot be read keeps its users: no number is handed out.
  if (Status status = openUserFile(session).checkRecordLimit(); !status.ok()) return status;
  const int number = session.UserCount + 1;
  session.CurrentUserNumber = number;
  session.UserFileNumber = number;
  session.CurrentUser = BlankUser;
  session.CurrentUser.slotInUse = number;
  session.CurrentUser.createdDate = nowSerial();
  if (session.DemoMode) return Status::Ok();
  return moveAsideSideFiles(session.DataFolder, number);
}

Status moveAsideSideFiles(const fs::path& folder, int userNumber) {
  if (userNumber < 1) return Status::Ok();
  for (std::string_view word : kSideFileWords) {
    const fs::path file = resolveDataFile(folder, sideFileName(word, userNumber));
    std::error_code ec;
    if (!fs::exists(file, ec)) continue;
    Status status = moveAside(file);
    if (!status.ok()) return status;
  }
  return Status::Ok();
}

namespace {

// Where a deletion stands: 0 intent written; 1 user file rewritten; 2 the
// deleted user's side files gone, later users renumbered from `next` on.
struct DeleteIntent {
  int deleted = 0;
  int oldCount = 0;
  int stage = 0;
  int next = 0;
};

fs::path intentPath(const fs::path& folder) {
  return folder / kDeleteIntentFile;
}

Status writeIntent(const fs::path& folder, const DeleteIntent& intent) {
  const std::string text = std::to_string(intent.deleted) + " " + std::to_string(intent.oldCount) +
                           " " + std::to_string(intent.stage) + " " + std::to_string(intent.next) +
                           "\n";
  return replaceFileContents(intentPath(folder),
                             std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

Status readIntent(const fs::path& folder, DeleteIntent& intent) {
  std::ifstream in(intentPath(folder));
  if (!(in >> intent.deleted >> intent.oldCount >> intent.stage >> intent.next) ||
      intent.deleted < 1 || intent.oldCount < intent.deleted || intent.stage < 0 ||
      intent.stage > 2 || intent.oldCount > kMaxUserRecords) {
    return Status::Error("The unfinished deletion in " + intentPath(folder).string() +
                         " cannot be read; it was left as it is.");
  }
  return Status::Ok();
}

// The user file without record `deleted`, every later slotInUse one lower.
// Done already when the file holds one record fewer.
Status rewriteWithout(const RecordFile& file, const DeleteIntent& intent) {
  std::vector<UserRecord> users;
  Status status = readAllUsers(file, users);
  if (!status.ok()) return status;
  const int count = static_cast<int>(users.size());
  if (count == intent.oldCount - 1) return Status::Ok();
  if (count != intent.oldCount) {
    return Status::Error("The user file " + file.path().string() + " holds " +
                         std::to_string(count) + " users where the unfinished deletion expects " +
                         std::to_string(intent.oldCount) + "; nothing was changed.");
  }
  std::vector<RecordBytes> kept;
  for (int i = 1; i <= count; ++i) {
    if (i == intent.deleted) continue;
    UserRecord user = users[static_cast<std::size_t>(i - 1)];
    if (user.slotInUse > 0) user.slotInUse = static_cast<int32_t>(kept.size() + 1);
    kept.push_back(toRecordBytes(user));
  }
  return file.rewrite(kept);
}

// Renames the side files of user j to j - 1 (a stray file in the way is
// moved aside). A file already moved is not there any more: done again, the
// step changes nothing.
Status renumberUser(const fs::path& folder, int j) {
  for (std::string_view word : kSideFileWords) {
    const std::string to = sideFileName(word, j - 1);
    std::error_code ec;
    if (!fs::exists(resolveDataFile(folder, sideFileName(word, j)), ec)) continue;
    const fs::path existing = resolveDataFile(folder, to);
    if (fs::exists(existing, ec)) {
      Status status = moveAside(existing);
      if (!status.ok()) return status;
    }
    Status status = renameSideFile(folder, sideFileName(word, j), to);
    if (!status.ok()) return status;
  }
  return Status::Ok();
}

// Runs the deletion from the step `intent` reached, recording each step; stops
// after `stepsLeft` steps when it is not negative (tests only).
Status runDelete(const fs::path& folder, const RecordFile& file, DeleteIntent& intent,
                 int stepsLeft) {
  const auto step = [&](DeleteIntent next) {
    intent = next;
    return writeIntent(folder, intent);
  };
  if (intent.stage == 0) {
    if (stepsLeft-- == 0) return Status::Ok();
    Status status = rewriteWithout(file, intent);
    if (!status.ok()) return status;
    if (status = step({intent.deleted, intent.oldCount, 1, 0}); !status.ok()) return status;
  }
  if (intent.stage == 1) {
    if (stepsLeft-- == 0) return Status::Ok();
    Status status = deleteSideFiles(folder, intent.deleted);
    if (!status.ok()) return status;
    status = step({intent.deleted, intent.oldCount, 2, intent.deleted + 1});
    if (!status.ok()) return status;
  }
  for (int j = std::max(intent.next, intent.deleted + 1); j <= intent.oldCount; ++j) {
    if (stepsLeft-- == 0) return Status::Ok();
    Status status = renumberUser(folder, j);
    if (!status.ok()) return status;
    if (status = step({intent.deleted, intent.oldCount, 2, j + 1}); !status.ok()) return status;
  }
  return removeFile(intentPath(folder));
}

Status deleteUser(Session& session, int stepsLeft) {
  if (session.DemoMode) return Status::Ok();
  const RecordFile file = openUserFile(session);
  std::vector<UserRecord> users;
  Status status = readAllUsers(file, users);
  if (!status.ok()) return status;
  DeleteIntent intent{session.CurrentUserNumber, static_cast<int>(users.size()), 0, 0};
  if (intent.deleted < 1 || intent.deleted > intent.oldCount) return Status::Ok();
  if (status = writeIntent(session.DataFolder, intent); !status.ok()) return status;
  status = runDelete(session.DataFolder, file, intent, stepsLeft);
  // A failure after the rename of the new user file (its folder's flush) has
  // still changed the file: then the deletion goes on at the next start.
  const bool userFileChanged = userRecordCount(file.length()) != intent.oldCount;
  if (intent.stage == 0 && !userFileChanged) {
    if (status.ok()) return status;  // stopped before the user file, as a killed program
    // The user file is as it was: nothing to finish later.
    removeFile(intentPath(session.DataFolder));
    return status;
  }
  session.UserCount = intent.oldCount - 1;
  session.CurrentUserNumber = 0;
  session.CurrentUser = BlankUser;
  if (!status.ok()) {
    return Status::Error(
        "The user was deleted, but the files of the users after them could not "
        "all be renumbered: " +
        status.message() + " Quorvel finishes this at its next start.");
  }
  return Status::Ok();
}

}  // namespace

Status deleteCurrentUser(Session& session) {
  return deleteUser(session, -1);
}

Status deleteUserStoppingAfter(Session& session, int stepsDone) {
  return deleteUser(session, stepsDone);
}

Status finishInterruptedDelete(const fs::path& folder, bool& finished) {
  finished = false;
  std::error_code ec;
  if (!fs::exists(intentPath(folder), ec)) return Status::Ok();
  DeleteIntent intent;
  Status status = readIntent(folder, intent);
  if (!status.ok()) return status;
  const RecordFile file(resolveDataFile(folder, kLifeUserFile), kUserRecordSize, kMaxUserRecords);
  status = runDelete(folder, file, intent, -1);
  finished = status.ok();
  return status;
}

Status saveCurrentUser(Session& session) {
  if (session.WhatIfMode || session.DemoMode || session.CurrentUserNumber < 1) {
    return Status::Ok();
  }
  const RecordFile file(resolveDataFile(session.DataFolder, kLifeUserFile), kUserRecordSize,
                        kMaxUserRecords);
  const UserRecordBytes bytes = encodeUserRecord(session.CurrentUser);
  return file.write(session.CurrentUserNumber, bytes);
}

}  // namespace quorvel
