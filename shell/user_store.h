// The user file: counting, listing, reading, starting, deleting and saving
// users, and the side files that carry a user's number. In demo mode the
// demo file is read and nothing is ever written or deleted.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "records/record_file.h"
#include "records/status.h"
#include "shell/session.h"

namespace quorvel {

// The two records of the demo user file: the average man and the average woman.
inline constexpr int kDemoManRecord = 1;
inline constexpr int kDemoWomanRecord = 2;

// The user file in use: DemoUserFile of the shipped folder in demo mode,
// LifeUserFile of the data folder otherwise.
RecordFile openUserFile(const Session& session);

// Records in a user file of that length; 10 bytes or fewer hold none.
long userRecordCount(std::uintmax_t lengthBytes);

// Reads every record of the open user file; names[n-1] is the list text of
// record n (trimmed first name, a blank, trimmed last name) or empty when the
// record is not in use.
Status readUserNames(const Session& session, std::vector<std::string>& names);

// One entry of the selection list (UTF-8) and the record it stands for.
struct UserListEntry {
  int recordNumber = 0;
  std::string text;
};

// The selection list: in demo mode the two average people at the demo age;
// otherwise every record in use whose name is longer than 2 characters.
std::vector<UserListEntry> userListEntries(const Session& session,
                                           const std::vector<std::string>& names);

// Reads record CurrentUserNumber into CurrentUser when it lies within the file.
// Otherwise, or when the read fails, CurrentUser is left as it was. The side
// files (diets, cholesterol history) always follow the record number: a record
// whose slotInUse names another record (a damaged byte, or a file an older
// version wrote) is taken as damaged, its slotInUse is set to the record
// number, and `damage` (when given) receives a message saying so.
Status OpenUser(Session& session, std::string* damage = nullptr);

// The message for a record `record` whose slotInUse says `stored`.
std::string slotDamageMessage(int record, int stored);

// Reserves number UserCount + 1 for a new user and begins CurrentUser from
// BlankUser. Side files left with that number by nobody's record are moved
// aside first, so the new person never inherits them.
Status startNewUser(Session& session);

// Removes user CurrentUserNumber from the user file (rewritten whole through a
// temporary file), deletes that user's side files and renumbers the side files
// and slotInUse of every later user by one. User mode only.
//
// The steps span several files, so a deletion first writes its intent to
// "quorvel.delete" in the data folder (the deleted number, the old count, the
// step reached and the next user to renumber) and brings it up to date after
// each step. When the user file cannot be rewritten nothing has changed and
// the intent is dropped; once it is rewritten, a deletion stopped half-way (a
// failed rename, a killed program) is finished by finishInterruptedDelete at
// the next start, so nobody is left showing the deleted person's files.
Status deleteCurrentUser(Session& session);

inline constexpr const char* kDeleteIntentFile = "quorvel.delete";

// Finishes a deletion that stopped half-way, when "quorvel.delete" is there;
// `finished` tells whether there was one. Only the program holding the
// folder's lock calls it, at start.
Status finishInterruptedDelete(const std::filesystem::path& folder, bool& finished);

// For tests: a deletion that stops, as a killed program would, after
// `stepsDone` steps (writing the intent counts as none; rewriting the user
// file, deleting the side files and renumbering each later user count one
// each). The intent stays as it was written last.
Status deleteUserStoppingAfter(Session& session, int stepsDone);

// Writes CurrentUser as record CurrentUserNumber of LifeUserFile, unless in
// demo mode, in what-if mode or with no current user.
Status saveCurrentUser(Session& session);

// Moves any side file of `userNumber` aside under a free "<name>.orphaned-<k>" name.
Status moveAsideSideFiles(const std::filesystem::path& folder, int userNumber);

}  // namespace quorvel
