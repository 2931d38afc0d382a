// The user file and its 529-byte records. The input is read twice:
//  - as one record (cut, or padded with zeros, to 529 bytes): decoding and
//    encoding again gives the same bytes, spare bytes included;
//  - as the household's user file "LifeUserFile": listed and opened as the
//    selection screen lists and opens its users.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "records/file_names.h"
#include "records/user_record.h"
#include "shell/session.h"
#include "shell/user_store.h"

namespace quorvel::fuzz {
namespace {

void checkRecord(const uint8_t* data, std::size_t size) {
  UserRecordBytes bytes{};
  std::copy_n(data, std::min(size, bytes.size()), bytes.begin());
  const UserRecord user = decodeUserRecord(bytes);
  check(encodeUserRecord(user) == bytes, "a user record writes back the bytes it was read from");
  const UserRecord again = decodeUserRecord(encodeUserRecord(user));
  check(encodeUserRecord(again) == bytes, "a user record survives a second round trip");
  const FamilyHistory family = familyHistoryFromCode(user.familyHeartAge);
  check(family.age >= 0 && family.age <= 145, "a family-history age lies within 0..145");
}

void checkUserFile(const uint8_t* data, std::size_t size) {
  static const std::filesystem::path folder = scratchSubfolder("data");
  writeFile(folder / std::string(kLifeUserFile), data, size);
  Session session;
  session.DataFolder = folder;
  const long count = userRecordCount(size);

  std::vector<std::string> names;
  const Status read = readUserNames(session, names);
  check(read.ok(), "a user file within the record limit can be read");
  check(static_cast<long>(names.size()) == count, "one name per record of the user file");

  const std::vector<UserListEntry> entries = userListEntries(session, names);
  int previous = 0;
  for (const UserListEntry& entry : entries) {
    check(entry.recordNumber > previous && entry.recordNumber <= count,
          "the list names records of the file, in file order");
    check(trimBlanks(names[static_cast<std::size_t>(entry.recordNumber - 1)]).size() >= 3,
          "the list holds only names longer than 2 characters");
    check(isUtf8(entry.text), "a list entry is UTF-8");
    previous = entry.recordNumber;
  }

  // The first records, the last, and one beyond the end (which is not read).
  for (const long number : {1L, 2L, count, count + 1}) {
    if (number < 1) continue;
    session.CurrentUserNumber = static_cast<int>(number);
    session.UserFileNumber = 0;
    session.CurrentUser = BlankUser;
    std::string damage;
    const Status opened = OpenUser(session, &damage);
    check(opened.ok(), "a record within the file can be opened");
    const UserRecord& user = session.CurrentUser;
    if (number > count) {
      check(session.UserFileNumber == 0 && encodeUserRecord(user) == encodeUserRecord(BlankUser),
            "a record beyond the end leaves the current user as it was");
      continue;
    }
    check(user.slotInUse <= 0 || user.slotInUse == number,
          "an opened user names the side files of its own record");
    check(user.slotInUse <= 0 || session.UserFileNumber == number,
          "an opened user in use takes its record number for its side files");
    check(damage.empty() || user.slotInUse == number, "a damaged slot is set to the record");
  }
}

}  // namespace
}  // namespace quorvel::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > quorvel::fuzz::kMaxInputBytes) return 0;
  quorvel::fuzz::checkRecord(data, size);
  quorvel::fuzz::checkUserFile(data, size);
  return 0;
}
